// A headless frame of the Direct3D 8 renderer on the emulated device (clear, the sky's update and draw, present,
// the centre pixel read back so the frame is finished) with the sky box and two cloud layers, against the same
// frame without the sky, and against the frame drawing the same three meshes directly, without the sky's states
// (blending, fog), and against the sky's frame with the camera looking straight down, where no pixel of the sky is
// drawn: what the sky's pixels, its states and its own code cost. The camera looks straight up, so the sky fills
// the view. The game's frame (bench/HeadlessGameFrame.h: terrain, ten objects and their shadows, seen from a
// player's eye) with the sky against the same frame without it gives the goal's figure (at most 1.5).
#include "bench/HeadlessGameFrame.h"
#include "bench/HeadlessSky.h"
#include "core/SmartPtr.h"
#include "fx/sky/client/CloudLayer.h"
#include "fx/sky/client/Sky.h"
#include "geom/api/IGeometry.h"
#include "rend/view/RenderView.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quor::tal2;
using tarvos::test::HeadlessRenderer;

enum class Frame { Empty, Sky, MeshesOnly, SkyOutOfView };

void runFrames(benchmark::State& state, Frame kind) {
    HeadlessRenderer headless;
    if (!headless.started()) {
        state.SkipWithError("no renderer");
        return;
    }
    tarvos::bench::HeadlessSky drawn(headless);
    fx::Sky& sky = drawn.sky;
    SmartPtr<rend::RenderView> view(new rend::RenderView());
    if (kind == Frame::SkyOutOfView) {
        Mat4 down;  // right x, up z, forward -y: the sky's squares lie behind the camera
        down.set(Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, -1, 0), Vec3(0, 0, 0));
        view->setTransformation(down);
    } else {
        view->setTransformation(tarvos::test::lookingStraightUp());
    }
    view->setFieldOfView(1.0f);
    view->setAspect(0.75f);
    // The sky view takes the camera's field of view at the first draw.
    sky.draw(view);
    int red = 0;
    for (auto _ : state) {
        headless.beginFrame(rend::Color32(10, 20, 30, 255).deviceValue());
        rend::States::setViewMatrix(view->getViewMatrix());
        if (kind == Frame::Sky || kind == Frame::SkyOutOfView) {
            sky.update(0.016f);
            sky.draw(view);
        } else if (kind == Frame::MeshesOnly) {
            // As the sky draws them (its projection, no depth, so every layer is filled), without its states.
            rend::States::push();
            rend::States::setProjectionMatrix(sky.skyView()->getProjectionMatrix());
            rend::States::setDepthBufferMode(rend::DBMOff);
            rend::States::setDepthWriteEnable(false);
            sky.skyBox()->setTransformation(sky.skyBoxMatrix(view));
            sky.skyBox()->draw(view, nullptr);
            for (fx::CloudLayer* layer = sky.firstCloud(); layer; layer = layer->next()) {
                rend::States::setWorldMatrix(layer->worldMatrix(view));
                layer->getGeometry()->draw(view, nullptr);
            }
            rend::States::pop();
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

void BM_FrameWithTheSkyOutOfView(benchmark::State& state) { runFrames(state, Frame::SkyOutOfView); }
BENCHMARK(BM_FrameWithTheSkyOutOfView)->Unit(benchmark::kMillisecond);

void runGameFrames(benchmark::State& state, bool withSky) {
    tarvos::bench::HeadlessGameFrame game;
    if (!game.started()) {
        state.SkipWithError("no renderer");
        return;
    }
    game.frame(withSky, true);  // the shadows are made once
    if (!game.showsItsParts(withSky)) {
        state.SkipWithError("the frame does not show its parts");
        return;
    }
    int red = 0;
    for (auto _ : state)
        red += game.frame(withSky, true);
    benchmark::DoNotOptimize(red);
}

void BM_GameFrameWithSky(benchmark::State& state) { runGameFrames(state, true); }
BENCHMARK(BM_GameFrameWithSky)->Unit(benchmark::kMillisecond);

void BM_GameFrameWithoutSky(benchmark::State& state) { runGameFrames(state, false); }
BENCHMARK(BM_GameFrameWithoutSky)->Unit(benchmark::kMillisecond);

}  // namespace
