// The game's frame on the Direct3D 8 renderer headless (bench/HeadlessGameFrame.h: the sky, the terrain and ten
// boxes) with the ten boxes' unmoved shadows (their textures made once, projected again each frame) against the
// same frame with shadows off: at most 1.5, from a player's eye (argument 0). The frame with all ten made again
// every frame (each box nudged) is reported beside it, and the same frames seen from overhead (argument 1), where
// the shadows' cells fill much of the view:
//   bench_shadow_game_frame --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "bench/HeadlessGameFrame.h"

#include <benchmark/benchmark.h>

namespace {

using tarvos::bench::HeadlessGameFrame;

enum class Shadows { Off, Unmoved, MadeAgain };

void runFrames(benchmark::State& state, Shadows kind) {
    HeadlessGameFrame game(state.range(0) ? HeadlessGameFrame::Eye::Overhead : HeadlessGameFrame::Eye::Player);
    if (!game.started()) {
        state.SkipWithError("no renderer");
        return;
    }
    game.frame(true, kind != Shadows::Off);
    if (!game.showsItsParts(true)) {
        state.SkipWithError("the frame does not show its parts");
        return;
    }
    int red = 0, frames = 0;
    for (auto _ : state) {
        if (kind == Shadows::MadeAgain)
            game.nudge(++frames);
        red += game.frame(true, kind != Shadows::Off);
    }
    benchmark::DoNotOptimize(red);
    state.counters["generated"] = game.shadows.getGenerationCount();
}

void BM_FrameWithoutShadows(benchmark::State& state) { runFrames(state, Shadows::Off); }
BENCHMARK(BM_FrameWithoutShadows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameWithTenUnmovedShadows(benchmark::State& state) { runFrames(state, Shadows::Unmoved); }
BENCHMARK(BM_FrameWithTenUnmovedShadows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameWithTenShadowsMadeAgain(benchmark::State& state) { runFrames(state, Shadows::MadeAgain); }
BENCHMARK(BM_FrameWithTenShadowsMadeAgain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
