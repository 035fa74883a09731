// The editors' picking of the object under the pointer among 10,000 boxes of which 100 lie in the view: the
// picking over the view's objects from the grid against the same picking over an unfiltered list of all 10,000
// (what the frustum query must beat; the goal is at most 0.2 of its time). Ratios are read from one run with both
// sides interleaved:
//   bench_picking --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"

#include "core/RefCounted.h"
#include "geom/api/IGeometry.h"
#include "tests/fakes/FakeRenderView.h"
#include "tools/editors/Picking.h"
#include "world/object/Object.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::world;

namespace {

constexpr int kObjects = 10000;
constexpr int kInView = 100;

// A box from -1 to 1 on each axis that is its own line test (slabs).
class BoxGeometry final : public RefCounted<geom::IGeometry, geom::IVectorCollider> {
public:
    void draw(rend::IRenderView*, rend::IRenderContext*) override {}
    int getSortMode() override { return 0; }
    geom::IGeometryTemplate* getTemplate() override { return nullptr; }
    const LocalBoundingBox& getBoundingBox() override { return mBox; }
    float getRadius() override { return 1.7320508f; }
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}
    bool getDistanceToGeometry(bool, const Mat4&, const Vec3& start, const Vec3& vector, Vec3& normal, Vec3& point,
        float&, float&, float&, int*) override {
        float enter = 0.0f, leave = 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            if (vector[axis] == 0.0f) {
                if (std::abs(start[axis]) > 1.0f)
                    return false;
                continue;
            }
            float a = (-1.0f - start[axis]) / vector[axis], b = (1.0f - start[axis]) / vector[axis];
            if (a > b)
                std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
            if (enter > leave)
                return false;
        }
        point = start + vector * enter;
        normal = Vec3(0, 1, 0);
        return true;
    }

private:
    LocalBoundingBox mBox;
};

// 100 boxes ahead of the camera at (1024, 10, 100) looking along +z, the others behind it.
class Boxes {
public:
    Boxes() : mRandom(11) {
        registerWorldModules();
        objectManager = static_cast<IObjectManager*>(
            classManager->createInstance(CID_ObjectManager, IID_IObjectManager, nullptr));
        objectManager->initGrid(Vec2(0, 0), Vec2(2048, 2048), 16, Vec3(0, 0, 1000));
        IObjectManagerForImpl* manager = getObjectManagerForImpl();
        for (int i = 0; i < kObjects; ++i) {
            mGeometries.emplace_back(new BoxGeometry());
            auto* object = new PlayerObject(nullptr);
            object->mId = manager->getNewID();
            object->setComponent(geom::IID_IGeometry, static_cast<geom::IGeometry*>(mGeometries.back().get()));
            const Vec3 at = i < kInView ? Vec3(uniform(1004, 1044), uniform(0, 20), uniform(150, 400))
                                        : Vec3(uniform(50, 1998), uniform(0, 40), uniform(50, 95));
            object->setAbsolutePosition(Pos3(at));
            object->updateFlags(OFIsVisible | OFHasCollision | OFIsInGrid, 0);
            manager->addObjectToGrid(object);
            mAll.push_back(object);
        }
        objectManager->updateObjectsInGrid();
        mView->look(mEye, Vec3(0, 0, 1));
    }

    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(mRandom); }
    // A segment from the eye towards one of the boxes in view.
    Vec3 pointerEnd() {
        const Vec3 target = mAll[std::size_t(mNext++ % kInView)]->getAbsolutePosition();
        return mEye + tool::segmentDirection(mEye, target) * 11.0f;
    }

    std::mt19937 mRandom;
    std::vector<SmartPtr<BoxGeometry>> mGeometries;
    ObjectVector mAll;
    SmartPtr<tarvos::test::FakeRenderView> mView{new tarvos::test::FakeRenderView(1.0f, 500.0f, 0.75f)};
    const Vec3 mEye{1024, 10, 100};
    int mNext = 0;
};

Boxes& boxes() {
    static Boxes* instance = new Boxes();  // lives until the program ends
    return *instance;
}

void BM_PickInView(benchmark::State& state) {
    Boxes& b = boxes();
    ObjectVector inView;
    objectManager->getObjectsFromGrid(b.mView->getFrustum(), inView, nullptr, false, 0.0f);
    state.counters["candidates"] = double(inView.size());
    if (!tool::rayObjectIntersection2(b.mEye, b.pointerEnd(), b.mView.get()))
        state.SkipWithError("the view's picking finds no box");
    for (auto _ : state) {
        const Vec3 end = b.pointerEnd();
        benchmark::DoNotOptimize(tool::rayObjectIntersection2(b.mEye, end, b.mView.get()));
    }
}
BENCHMARK(BM_PickInView);

void BM_PickAmongAll(benchmark::State& state) {
    Boxes& b = boxes();
    state.counters["candidates"] = double(b.mAll.size());
    for (auto _ : state) {
        const Vec3 end = b.pointerEnd();
        benchmark::DoNotOptimize(tool::rayObjectIntersectionAmong(b.mAll, b.mEye, end, true));
    }
}
BENCHMARK(BM_PickAmongAll);

}  // namespace
