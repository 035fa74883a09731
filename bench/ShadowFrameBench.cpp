// A frame of ten moving objects on the flat terrain on the recording device through the game's render-state
// stack: the objects and both terrain passes, with shadows off, with the shadows of the ten unmoved (their textures
// made once and projected again), and with all ten made again every frame (each object nudged): the engine's own
// work, as the recording device draws no pixel. The goal's figure (at most 1.5) is the frame with pixels,
// bench_shadow_game_frame:
//   bench_shadow_frame --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"
#include "bench/StackOnDevice.h"

#include "fx/shadow/client/ShadowManager.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeTerrain.h"
#include "world/object/Object.h"

#include <memory>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::world;
using namespace tarvos::test;

namespace {

constexpr int kCasters = 10;

class ShadowScene {
public:
    ShadowScene() {
        startWorldWithViews();
        objectManager = grid.get();
        camera->look(Vec3(0, 10, -10), Vec3(0, -1, 1));
        shadows.init(kCasters);
        shadows.setShadowColor(Vec4(1, 1, 1, 1));
        shadows.setLightDirection(Vec3(0.3f, 0.954f, 0));
        for (int i = 0; i < kCasters; ++i) {
            geometries.emplace_back(new FakeBoxGeometry(Vec3(1, 2, 1)));
            auto* object = new CompositeObject(nullptr);
            object->setComponent(geom::IID_IGeometry, geometries.back()->asBase());
            object->mFlags |= OFIsVisible | OFHasDynamicShadow;
            object->setAbsolutePosition(Pos3(float(i % 5) * 3 - 6, 0, float(i / 5) * 3));
            grid->near.push_back(object);
        }
    }
    ~ShadowScene() {
        for (IObject* object : grid->near)
            object->immediateDestroy();
        objectManager = nullptr;
    }

    // One frame: the objects, the first terrain pass, the shadows when asked, the second terrain pass.
    void frame(bool withShadows) {
        on.fake->beginFrame();
        for (IObject* object : grid->near) {
            object->getGeometry()->setTransformation(object->getAbsoluteTransformation());
            object->getGeometry()->draw(camera.get(), nullptr);
        }
        terrain->drawCell(terrain->ground);
        if (withShadows)
            shadows.drawVisible(terrain.get(), camera.get());
        terrain->drawCell(terrain->ground);
        on.fake->endFrame();
        shadows.getApplyCount();
        on.fake->calls.clear();
    }
    // Moves each object back or forth by more than a shadow's texture allows.
    void nudge(int frame) {
        const float step = frame % 2 ? 0.05f : -0.05f;
        for (IObject* object : grid->near) {
            Pos3 at = object->getAbsolutePosition();
            at.x += step;
            object->setAbsolutePosition(at);
        }
    }

    bench::StackOnDevice<> on;
    SmartPtr<FakeNearObjectManager> grid{new FakeNearObjectManager()};
    SmartPtr<FakeFlatTerrain> terrain{new FakeFlatTerrain()};
    SmartPtr<FakeRenderView> camera{new FakeRenderView()};
    std::vector<SmartPtr<FakeBoxGeometry>> geometries;
    fx::ShadowManager shadows;
};

void BM_FrameWithoutShadows(benchmark::State& state) {
    ShadowScene scene;
    for (auto _ : state)
        scene.frame(false);
}

void BM_FrameWithTenUnmovedShadows(benchmark::State& state) {
    ShadowScene scene;
    scene.frame(true);  // the textures are made once
    for (auto _ : state)
        scene.frame(true);
    state.counters["generated"] = scene.shadows.getGenerationCount();
}

void BM_FrameWithTenShadowsMadeAgain(benchmark::State& state) {
    ShadowScene scene;
    int frames = 0;
    for (auto _ : state) {
        scene.nudge(++frames);
        scene.frame(true);
    }
    state.counters["generated"] = scene.shadows.getGenerationCount();
}

}  // namespace

BENCHMARK(BM_FrameWithoutShadows);
BENCHMARK(BM_FrameWithTenUnmovedShadows);
BENCHMARK(BM_FrameWithTenShadowsMadeAgain);
