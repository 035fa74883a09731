// One server tick of the server's shape (bench/ServerWorld.h) with 16, 64 and 256 soldiers, and without any
// (what the level costs alone): the time of a tick, the time per soldier, and the share of each pass the
// profiler's timers measured: the object update (input and the objects' own updates), the node step, the
// grid refresh and the response passes, and within them the soldiers' animation. Every run builds its world
// anew and times the same 300 ticks after 30 of settling, so runs and builds compare tick for tick.
#include <benchmark/benchmark.h>

#include "bench/ServerWorld.h"

using namespace quor::tal2;

namespace {

void BM_ServerTick(benchmark::State& state) {
    const int soldiers = int(state.range(0));
    bench::ServerWorld world(soldiers);
    if (!world.ready()) {
        state.SkipWithError("the server's world could not be made");
        return;
    }
    world.clearTimers();
    for (auto _ : state)
        world.tick();
    // Every run has every counter (the CSV report needs them all): 0 without soldiers.
    state.counters["perSoldier"] =
        soldiers > 0 ? benchmark::Counter(double(soldiers),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert)
                     : benchmark::Counter(0);
    for (const char* pass : bench::ServerWorld::kPasses)
        state.counters[pass] = world.share(pass);
    state.counters["Animation"] = world.share("Animation");
}
BENCHMARK(BM_ServerTick)
    ->ArgName("soldiers")
    ->Arg(0)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
