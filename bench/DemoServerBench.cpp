// The game server's whole tick on the demo level hosted as the server program hosts it (bench/DemoServer.h)
// with 1, 8, 32 and 64 (a full server) players in their soldiers on scripted input: the time of a tick and per
// player per tick. One player count a process (bench/per-process-runs runs each in its own); a run whose seated
// players differ from its count fails.
#include <benchmark/benchmark.h>

#include "bench/DemoServer.h"

#include <string>
#include <vector>

using namespace quor::tal2;

namespace {

constexpr int kTicks = 300;

void BM_DemoServerTick(benchmark::State& state) {
    const int players = int(state.range(0));
    // Never destroyed, and one player count a process: the engine starts once a process, and a hosted game
    // neither sheds its players nor hosts again after an unload.
    static bench::DemoServer* server = nullptr;
    static int made = 0;
    if (made != 0 && made != players) {
        state.SkipWithError(
            ("one player count per process: run with --benchmark_filter=players:" + std::to_string(players) + "/")
                .c_str());
        return;
    }
    if (!server) {
        server = new bench::DemoServer();
        made = players;
    }
    if (!server->join(players)) {
        state.SkipWithError(("the demo server is not playing: " + server->status()).c_str());
        return;
    }
    const std::vector<Pos3> before = server->positions();
    const int rounds = server->rounds();
    for (auto _ : state)
        server->tick();
    const std::vector<Pos3> after = server->positions();
    if (server->seated() != players) {
        state.SkipWithError(
            (std::to_string(server->seated()) + " players seated at the end, not " + std::to_string(players)).c_str());
        return;
    }
    const int shots = rounds - server->rounds();
    double travel = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        travel += (Vec3(after[i]) - Vec3(before[i])).getMagnitude();
    state.counters["perPlayer"] = benchmark::Counter(double(players),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Whether every player stayed in its soldier and the round kept playing through the run.
    state.counters["seated"] = server->seated();
    state.counters["playing"] = server->playing() ? 1 : 0;
    // Metres each soldier ended away from where it began, and the rounds each fired.
    state.counters["travel"] = travel / double(players);
    state.counters["shots"] = double(shots) / double(players);
}
BENCHMARK(BM_DemoServerTick)
    ->ArgName("players")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Arg(64)
    ->Iterations(kTicks)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
