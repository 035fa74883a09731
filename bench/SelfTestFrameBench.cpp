// The Direct3D self-test frame at 256 x 256 on a headless device (software OpenGL, no display), against the
// same frame with every draw call left out: what the draws themselves cost of a frame.
#include "tests/support/gl/HeadlessDevice.h"
#include "tools/d3d8-selftest/SelfTestScene.h"

#include <benchmark/benchmark.h>

namespace {

// range(0): 1 for the frame without its draw calls.
void BM_SelfTestFrame(benchmark::State& state) {
    tarvos::test::HeadlessDevice headless;
    if (headless.create(256, 256) != D3D_OK) {
        state.SkipWithError("no device");
        return;
    }
    tarvos::selftest::SelfTestScene scene(headless.device(), 256);
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    const bool empty = state.range(0) != 0;
    for (auto _ : state) {
        scene.draw(empty);
        headless.device().gl().Finish();
    }
}
BENCHMARK(BM_SelfTestFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
