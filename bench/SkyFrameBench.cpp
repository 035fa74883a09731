// A headless frame of the Direct3D 8 renderer on the emulated device (clear, the sky's update and draw, present,
// the centre pixel read back so the frame is finished) with the sky box and two cloud layers, against the same
// frame without the sky, and against the frame drawing the same three meshes directly, without the sky's states
// (blending, fog): what the sky's own code costs beside its pixels. The camera looks straight up, so the sky fills
// the view.
#include "core/SmartPtr.h"
#include "fx/sky/client/CloudLayer.h"
#include "fx/sky/client/Sky.h"
#include "geom/api/IGeometry.h"
#include "rend/view/RenderView.h"

// The tests' support names the holder as the test programs' common header does.
namespace tarvos::test {
using quor::tal2::SmartPtr;
}

#include "tests/fx/sky/client/SkySquares.h"
#include "tests/support/ScopedSlot.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quor::tal2;
using tarvos::test::HeadlessRenderer;

enum class Frame { Empty, Sky, MeshesOnly };

void runFrames(benchmark::State& state, Frame kind) {
    HeadlessRenderer headless;
    if (!headless.started()) {
        state.SkipWithError("no renderer");
        return;
    }
    SmartPtr<rend::ITexture2D> box = tarvos::test::solidTexture(headless, rend::Color32(255, 128, 0, 255));
    SmartPtr<rend::ITexture2D> cloud = tarvos::test::solidTexture(headless, rend::Color32(0, 64, 255, 128));
    SmartPtr<tarvos::test::SquareLibrary> meshes(new tarvos::test::SquareLibrary(headless));
    meshes->names = {"SkyBox", "Cloud"};
    meshes->boxTexture = box;
    meshes->cloudTexture = cloud;
    SmartPtr<tarvos::test::FakeStandardMeshRenderer> meshRenderer(new tarvos::test::FakeStandardMeshRenderer());
    tarvos::test::ScopedSlot<geom::IGeometryTemplateManager*> meshSlot(geom::geometryTemplateManager, meshes);
    tarvos::test::ScopedSlot<geom::IStandardMeshRenderer*> rendererSlot(geom::standardMeshRenderer, meshRenderer);
    fx::Sky sky;
    sky.initSky();
    sky.addCloud();
    sky.addCloud();
    sky.currentCloud()->setSpeed(0.01f, 0.02f);
    SmartPtr<rend::RenderView> view(new rend::RenderView());
    view->setTransformation(tarvos::test::lookingStraightUp());
    view->setFieldOfView(1.0f);
    view->setAspect(0.75f);
    int red = 0;
    for (auto _ : state) {
        headless.beginFrame(rend::Color32(10, 20, 30, 255).deviceValue());
        rend::States::setViewMatrix(view->getViewMatrix());
        if (kind == Frame::Sky) {
            sky.update(0.016f);
            sky.draw(view);
        } else if (kind == Frame::MeshesOnly) {
            sky.skyBox()->setTransformation(sky.skyBoxMatrix(view));
            sky.skyBox()->draw(view, nullptr);
            for (fx::CloudLayer* layer = sky.firstCloud(); layer; layer = layer->next()) {
                rend::States::setWorldMatrix(layer->worldMatrix(view));
                layer->getGeometry()->draw(view, nullptr);
            }
        }
        headless.endFrame();
        red += headless.pixel(HeadlessRenderer::kWidth / 2, HeadlessRenderer::kHeight / 2)[0];
    }
    benchmark::DoNotOptimize(red);
}

void BM_FrameWithSky(benchmark::State& state) { runFrames(state, Frame::Sky); }
BENCHMARK(BM_FrameWithSky)->Unit(benchmark::kMillisecond);

void BM_FrameWithoutSky(benchmark::State& state) { runFrames(state, Frame::Empty); }
BENCHMARK(BM_FrameWithoutSky)->Unit(benchmark::kMillisecond);

void BM_FrameWithTheSkysMeshesOnly(benchmark::State& state) { runFrames(state, Frame::MeshesOnly); }
BENCHMARK(BM_FrameWithTheSkysMeshesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
