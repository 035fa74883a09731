// Spatial queries over 10,000 objects: the sphere tree (static objects), the quad tree (moving ones) and a
// scan of the same centres and radii kept in one flat array (what a culler must beat), for sphere, frustum
// and line queries and for moving entries. Ratios are read from one run with both sides interleaved:
//   bench_culler --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"

#include "core/ClassManager.h"
#include "core/MemoryPool.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"
#include "rend/math/Frustum.h"
#include "world/object/BinTreeCuller.h"
#include "world/object/Object.h"
#include "world/object/ObjectManager.h"
#include "world/object/QuadTreeCuller.h"

#include <cmath>
#include <random>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::world;

namespace {

constexpr int kObjects = 10000;

class BallGeometry final : public RefCounted<geom::IGeometry> {
public:
    explicit BallGeometry(float radius) : mRadius(radius) {}
    void draw(rend::IRenderView*, rend::IRenderContext*) override {}
    int getSortMode() override { return 0; }
    geom::IGeometryTemplate* getTemplate() override { return nullptr; }
    const LocalBoundingBox& getBoundingBox() override { return mBox; }
    float getRadius() override { return mRadius; }
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}

private:
    float mRadius;
    LocalBoundingBox mBox;
};

// The argument "kind" of every benchmark: 0 the flat-array scan, 1 the sphere tree, 2 the quad tree.
enum Kind { Scan, SphereTree, QuadTree };

// One object as the scan sees it: where it is and how large, side by side with the others.
struct FlatEntry {
    Vec3 centre;
    float radius;
    IObject* object;
};

// The core and object modules and the object manager, started once for every field.
void startWorld() {
    static const bool started = [] {
        registerWorldModules();
        objectManager = static_cast<IObjectManager*>(
            classManager->createInstance(CID_ObjectManager, IID_IObjectManager, nullptr));
        return true;
    }();
    (void)started;
}

// A world of objects scattered over a 2048 square, entered into both cullers.
class Field {
public:
    Field() : mRandom(7) {
        startWorld();
        mBinTree.reset(static_cast<ICuller*>(BinTreeCuller::create(IID_ICuller, nullptr)));
        mQuadTree.reset(static_cast<ICuller*>(QuadTreeCuller::create(IID_ICuller, nullptr)));
        mQuadTree->initQuadTree(Vec3(1024, 0, 1024), 512, 32, 2448.15f);
        for (int i = 0; i < kObjects; ++i) {
            const float radius = uniform(0) < 0.05f ? uniform(20, 60) : uniform(0.3f, 5);
            mGeometries.emplace_back(new BallGeometry(radius));
            auto* object = new PlayerObject(nullptr);
            object->setComponent(geom::IID_IGeometry, mGeometries.back().get());
            object->setAbsolutePosition(Pos3(randomPoint()));
            object->updateFlags(OFIsVisible, 0);
            mObjects.push_back(object);
            const Vec3 position = object->getAbsolutePosition();
            mFlat.push_back({position, object->getBoundingRadius(), object});
            mBinHandles.push_back(mBinTree->createObject(position, object->getBoundingRadius(), object));
            mQuadHandles.push_back(mQuadTree->createObject(position, object->getBoundingRadius(), object));
        }
        mBinTree->optimize();
    }

    float uniform(float low, float high = 1) { return std::uniform_real_distribution<float>(low, high)(mRandom); }
    Vec3 randomPoint() { return Vec3(uniform(50, 1998), uniform(1, 40), uniform(50, 1998)); }
    Vec3 randomDirection() {
        const float yaw = uniform(0, 6.2831853f);
        return Vec3(std::sin(yaw), 0, std::cos(yaw));
    }
    ICuller* culler(Kind kind) { return kind == SphereTree ? mBinTree : mQuadTree; }

    std::mt19937 mRandom;
    SmartPtr<ICuller> mBinTree;
    SmartPtr<ICuller> mQuadTree;
    std::vector<SmartPtr<BallGeometry>> mGeometries;
    std::vector<IObject*> mObjects;
    std::vector<FlatEntry> mFlat;
    std::vector<CullerHandle> mBinHandles;
    std::vector<CullerHandle> mQuadHandles;
};

// The queries' field. It never changes: a sphere tree that entries move in is not the balanced one.
Field& field() {
    static Field* instance = new Field();  // lives until the program ends
    return *instance;
}

// The field whose entries BM_MoveEntry moves.
Field& movingField() {
    static Field* instance = new Field();
    return *instance;
}

void BM_SphereQuery(benchmark::State& state) {
    Field& f = field();
    const Kind kind = Kind(state.range(0));
    const float reach = float(state.range(1));
    ICuller::Objects found;
    for (auto _ : state) {
        const Vec3 centre = f.randomPoint();
        found.clear();
        if (kind == Scan) {
            for (const FlatEntry& e : f.mFlat) {
                const float touch = e.radius + reach;
                if ((e.centre - centre).getMagnitudeSqr() < touch * touch)
                    found.push_back(e.object);
            }
        } else {
            f.culler(kind)->getObjects(centre, reach, found, nullptr);
        }
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SphereQuery)->ArgsProduct({{Scan, SphereTree, QuadTree}, {10, 100}})->ArgNames({"kind", "radius"});

void BM_FrustumQuery(benchmark::State& state) {
    Field& f = field();
    const Kind kind = Kind(state.range(0));
    Frustum frustum;
    frustum.setupFrustum(1.0f, 0.75f, 1.0f, 500.0f);
    ICuller::Objects inside, border;
    for (auto _ : state) {
        const Vec3 forward = f.randomDirection();
        Vec3 right;
        right.cross(Vec3(0, 1, 0), forward);
        Mat4 view;
        view.set(right, Vec3(0, 1, 0), forward, f.randomPoint());
        frustum.transform(view);
        inside.clear();
        border.clear();
        if (kind == Scan) {
            for (const FlatEntry& e : f.mFlat) {
                bool outside = false;
                for (int plane = 0; plane < 6 && !outside; ++plane)
                    outside = frustum.getPlane(plane).distanceToPoint(e.centre) > e.radius;
                if (!outside)
                    inside.push_back(e.object);
            }
        } else {
            f.culler(kind)->getObjects(frustum, inside, border, nullptr);
        }
        benchmark::DoNotOptimize(inside.data());
    }
}
BENCHMARK(BM_FrustumQuery)->Arg(Scan)->Arg(SphereTree)->Arg(QuadTree)->ArgName("kind");

void BM_LineQuery(benchmark::State& state) {
    Field& f = field();
    const Kind kind = Kind(state.range(0));
    ICuller::Hits hits;
    for (auto _ : state) {
        const Vec3 start = f.randomPoint();
        const Vec3 ray = f.randomDirection() * 200.0f;
        hits.clear();
        if (kind == Scan) {
            const Vec3 rayScaled = ray * (1.0f / ray.getMagnitudeSqr());
            for (const FlatEntry& e : f.mFlat) {
                const Vec3 v = e.centre - start;
                const float along = v.dot(rayScaled);
                const float t = along > 1.0f ? 1.0f : (along > 0.0f ? along : 0.0f);
                if ((v - ray * t).getMagnitudeSqr() < e.radius * e.radius)
                    hits.emplace_back(t, e.object);
            }
        } else {
            f.culler(kind)->getObjects(Pos3(start), ray, hits);
        }
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_LineQuery)->Arg(Scan)->Arg(SphereTree)->Arg(QuadTree)->ArgName("kind");

// One object moved by a few units and its entry brought up to date.
void BM_MoveEntry(benchmark::State& state) {
    Field& f = movingField();
    const Kind kind = Kind(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        i = (i + 1) % f.mObjects.size();
        IObject* object = f.mObjects[i];
        Vec3 p = Vec3(object->getAbsolutePosition()) + f.randomDirection() * 3.0f;
        p = Vec3(std::clamp(p.x, 50.0f, 1998.0f), p.y, std::clamp(p.z, 50.0f, 1998.0f));
        object->setAbsolutePosition(Pos3(p));
        std::vector<CullerHandle>& handles = kind == SphereTree ? f.mBinHandles : f.mQuadHandles;
        const CullerHandle handle = f.culler(kind)->updateObject(handles[i], p, object->getBoundingRadius());
        if (handle != kCullerEntryKept)
            handles[i] = handle;
    }
}
BENCHMARK(BM_MoveEntry)->Arg(SphereTree)->Arg(QuadTree)->ArgName("kind");

}  // namespace
