// One server tick of the server's shape (bench/ServerWorld.h) with 16, 64 and 256 soldiers, and without any
// (what the level costs alone): the time of a tick, the time per soldier, and the share of each pass the
// profiler's timers measured: the object update (input and the objects' own updates), the node step, the
// grid refresh and the response passes, and within them the soldiers' animation. Every run builds its world
// anew and times the same 300 ticks after 30 of settling, so runs and builds compare tick for tick.
// Then the game server's whole tick on the demo level hosted as the server program hosts it (bench/DemoServer.h)
// with 1, 8 and 32 players in their soldiers on scripted input: the time of a tick and per player per tick.
#include <benchmark/benchmark.h>

#include "bench/DemoServer.h"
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
    state.counters["state"] = world.stateHash();
}
BENCHMARK(BM_ServerTick)
    ->ArgName("soldiers")
    ->Arg(0)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

void BM_DemoServerTick(benchmark::State& state) {
    const int players = int(state.range(0));
    // One hosted server for every run (the engine starts once a process); a run asking for more players joins them.
    static bench::DemoServer server;
    if (!server.join(players)) {
        state.SkipWithError(("the demo server is not playing: " + server.status()).c_str());
        return;
    }
    const std::vector<Pos3> before = server.positions();
    const int rounds = server.rounds();
    for (auto _ : state)
        server.tick();
    const std::vector<Pos3> after = server.positions();
    const int shots = rounds - server.rounds();
    double travel = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        travel += (Vec3(after[i]) - Vec3(before[i])).getMagnitude();
    state.counters["perPlayer"] =
        benchmark::Counter(double(players), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Whether every player stayed in its soldier and the round kept playing through the run.
    state.counters["seated"] = server.seated();
    state.counters["playing"] = server.playing() ? 1 : 0;
    // Metres each soldier ended away from where it began, and the rounds each fired.
    state.counters["travel"] = travel / double(players);
    state.counters["shots"] = double(shots) / double(players);
}
BENCHMARK(BM_DemoServerTick)
    ->ArgName("players")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
