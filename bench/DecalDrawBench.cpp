// The decal manager's draw of 8 emitters of 128 marks each (1,024 one-triangle draws, each transformed on its
// owner) against the same 1,024 triangles, transformed into one buffer and handed over in one draw. Both reach
// a recording device through a renderer that passes each draw on as the Direct3D 8 renderer does.
#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "core/MemoryPool.h"
#include "fx/effects/DecalEmitter.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderer.h"
#include "rend/api/VertexFormat.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/ScopedSlot.h"
#include "world/object/Object.h"
#include "world/object/ObjectPools.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace quor::tal2;

constexpr int kEmitters = 8;
constexpr int kDecals = 128;

// Draws reach the device as user-pointer primitives, nothing recorded on the way; or, to see the engine's
// side alone, stop at the renderer.
class PassOnRenderer : public tarvos::test::FakeRenderer {
public:
    explicit PassOnRenderer(tarvos::test::RecordingDevice& device) : mDevice(device) {}
    void draw(rend::BlockPrimitive kind, unsigned int count, unsigned long format, const void* vertices) override {
        if (passOn)
            mDevice.DrawPrimitiveUP(D3DPRIMITIVETYPE(kind), count, vertices, rend::getVertexStride(unsigned(format)));
        benchmark::DoNotOptimize(vertices);
    }
    bool passOn = true;

private:
    tarvos::test::RecordingDevice& mDevice;
};

struct DecalScene {
    DecalScene() {
        // The owners live in the object pool, made by the core module's memory pool class.
        static const bool poolClass = [] {
            SmartPtr<IModule> core(newCoreModule());
            classManager->registerServer(core);
            classManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
            return true;
        }();
        (void)poolClass;
        world::createObjectPools();
        // The device keeps every call's effect but writes no log line: what is timed is the draws, not the test
        // device's text.
        device.logCalls = false;
        manager.reset(
            static_cast<world::IDecalManager*>(world::DecalManager::create(world::IID_IDecalManager, nullptr)));
        for (int e = 0; e < kEmitters; ++e) {
            owners.emplace_back(new world::Object(nullptr));
            Mat4 placed;
            placed.setIdentity();
            placed.at(3) = Vec3(float(e), 0.0f, 0.0f);
            owners.back()->setAbsoluteTransformation(placed);
            emitters.emplace_back(manager->createEmitter());
            owners.back()->setComponent(world::IID_IDecalEmitter, emitters.back().get());
            for (int d = 0; d < kDecals; ++d)
                emitters.back()->addDecal(Vec3(float(d), 1.0f, 2.0f), Vec3(1.0f, 0.0f, 0.0f), 0);
        }
    }
    ~DecalScene() {
        emitters.clear();
        owners.clear();
        manager.reset();
        world::releaseObjectPools();
    }

    tarvos::test::RecordingDevice device;
    SmartPtr<tarvos::test::FakeRenderStates> states{new tarvos::test::FakeRenderStates(device)};
    tarvos::test::ScopedSlot<rend::IRenderStates*> statesSlot{rend::renderStates, states.get()};
    SmartPtr<PassOnRenderer> renderer{new PassOnRenderer(device)};
    tarvos::test::ScopedSlot<rend::IRenderer*> rendererSlot{rend::renderer, renderer.get()};
    SmartPtr<world::IDecalManager> manager;
    std::vector<SmartPtr<world::IObject>> owners;
    std::vector<SmartPtr<world::IDecalEmitter>> emitters;
};

// range(0): 1 the draws reach the recording device, 0 they stop at the renderer.
void BM_DecalManagerDraw(benchmark::State& state) {
    DecalScene scene;
    scene.renderer->passOn = state.range(0) != 0;
    for (auto _ : state)
        scene.manager->draw(nullptr);
    state.SetItemsProcessed(state.iterations() * kEmitters * kDecals);
}
BENCHMARK(BM_DecalManagerDraw)->Arg(1)->Arg(0);

// The same triangles, transformed into one buffer and drawn in one call; range(0) as above.
void BM_OneDrawOfTheSameTriangles(benchmark::State& state) {
    DecalScene scene;
    scene.renderer->passOn = state.range(0) != 0;
    std::vector<fx::DecalVertex> buffer(std::size_t(kEmitters) * kDecals * 3);
    for (auto _ : state) {
        fx::DecalVertex* out = buffer.data();
        for (int e = 0; e < kEmitters; ++e) {
            const auto& emitter = static_cast<world::DecalEmitter&>(*scene.emitters[std::size_t(e)]);
            const Mat4& placed = scene.owners[std::size_t(e)]->getAbsoluteTransformation();
            for (const world::Decal& decal : emitter.getDecals())
                for (int i = 0; i < 3; ++i, ++out) {
                    *out = decal.corners[i];
                    Vec3 at(out->x, out->y, out->z);
                    placed.transformVec(at);
                    out->x = at.x, out->y = at.y, out->z = at.z;
                }
        }
        scene.renderer->draw(rend::BP_TRIANGLELIST, kEmitters * kDecals, rend::VertexDif1SetTex2D, buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kEmitters * kDecals);
}
BENCHMARK(BM_OneDrawOfTheSameTriangles)->Arg(1)->Arg(0);

}  // namespace
