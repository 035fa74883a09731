// The physics and collision tick of a synthetic level (bench/ServerWorld.h) with 16, 64 and 256 soldiers, and
// without any (what the level costs alone): no AI, game server, replication or frame updates. Reported: the time
// of a tick, what a soldier adds to it ((tick - empty tick) / soldiers, the empty tick timed in the same run
// before the measured world is made), and the share of each pass the profiler's timers measured: the object update
// (input and the objects' own updates), the node step, the grid refresh and the response passes, and within them
// the soldiers' animation. Every world is built anew and times the same 300 ticks after 30 of settling, so runs
// and builds compare tick for tick.
// The demo level's whole server tick is bench_demo_server's: its engine starts once a process, and the worlds
// here start the engine's modules afresh for every run.
#include <benchmark/benchmark.h>

#include "bench/ServerWorld.h"

#include <chrono>
#include <string>

using namespace quor::tal2;

namespace {

constexpr int kTicks = 300;

// Milliseconds of a tick of the synthetic level without soldiers, timed on a world of its own.
double emptyTickMs() {
    bench::ServerWorld empty(0);
    if (!empty.ready())
        return -1;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTicks; ++i)
        empty.tick();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kTicks;
}

void BM_SyntheticPhysicsTick(benchmark::State& state) {
    const int soldiers = int(state.range(0));
    // Timed first and gone before the measured world is made: two worlds never share the engine's slots.
    const double empty = soldiers > 0 ? emptyTickMs() : 0;
    bench::ServerWorld world(soldiers);
    if (!world.ready() || empty < 0) {
        state.SkipWithError("the server's world could not be made");
        return;
    }
    world.clearTimers();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.tick();
    const double tick = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                        double(state.iterations());
    // Every run has every counter (the CSV report needs them all): 0 without soldiers.
    state.counters["perSoldier"] =
        soldiers > 0 ? benchmark::Counter(double(soldiers),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert)
                     : benchmark::Counter(0);
    state.counters["emptyTickUs"] = empty * 1000;
    state.counters["soldierAddsUs"] = soldiers > 0 ? (tick - empty) * 1000 / double(soldiers) : 0.0;
    for (const char* pass : bench::ServerWorld::kPasses)
        state.counters[pass] = world.share(pass);
    state.counters["Animation"] = world.share("Animation");
    state.counters["state"] = world.stateHash();
}
BENCHMARK(BM_SyntheticPhysicsTick)
    ->ArgName("soldiers")
    ->Arg(0)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(kTicks)
    ->Unit(benchmark::kMillisecond);

}  // namespace
