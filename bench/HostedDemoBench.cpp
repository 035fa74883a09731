// The whole server tick of the hosted demo: the level in its co-operative game with the AI's bot maximum raised
// (tests/milestone/CoopGame.h), and clients joined over 127.0.0.1 (bench/LoopbackClient.h) that stay in their
// cameras while the server replicates the bots to them: they never spawn, as the benchmark's name and argument
// say, so the cost of players who spawn and play is bench/ded-clients' (the shipped server, whole). Bots and clients
// stay within the server's players: one more retires a bot at its death. A tick is what the server program's tick runs:
// the game's update (receive, the AI, the game server's passes, the ghosts and the connections' packets) and the
// objects' frame updates; the clients' answers between ticks are not timed. Reported: the time of a tick and the bots
// and the joined clients present at the end (a run with fewer clients ready than asked fails). One game a process
// (bench/per-process-runs runs each in its own).
#include <benchmark/benchmark.h>

#include "bench/LoopbackClient.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/net/ClientConnection.h"
#include "game/net/server/GameServer.h"
#include "tests/milestone/CoopGame.h"

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using quor::tal2::bench::LoopbackClient;
using tarvos::test::CoopGame;

// The bots' spawn and the AI's first plans before the clients join.
constexpr float kSettleSeconds = 20;
constexpr int kJoinTicks = 30 * 60;

int readyClients() {
    auto* server = static_cast<quor::gw::GameServer*>(quor::gw::getGameServer());
    int ready = 0;
    if (server)
        for (const auto& [id, connection] : server->parts().connections.all())
            ready += connection->isReady() ? 1 : 0;
    return ready;
}

struct HostedDemo {
    CoopGame game;
    std::vector<LoopbackClient> clients;
    std::string status;

    HostedDemo(int bots, int joining) : game(options(bots)) {
        if (!game.hosted()) {
            status = "not hosted: " + game.status();
            return;
        }
        game.runUntil([] { return false; }, kSettleSeconds);
        clients.reserve(std::size_t(joining));
        for (int i = 0; i < joining; ++i) {
            LoopbackClient& client = clients.emplace_back();
            if (!client.connect(game.port(), [this] {
                    game.tick();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                })) {
                status = "client " + std::to_string(i) + " could not connect";
                return;
            }
            game.tick();
            client.askToJoin("Client" + std::to_string(i), 1 + i % 2);
        }
        for (int t = 0; t < kJoinTicks && readyClients() < joining; ++t) {
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (readyClients() < joining)
            status = std::to_string(readyClients()) + " of " + std::to_string(joining) + " clients ready";
    }
    static CoopGame::Options options(int bots) {
        CoopGame::Options made;
        made.maxBots = bots;
        return made;
    }
    void tick() {
        game.tick();
        answer();
    }
    void answer() {
        for (LoopbackClient& client : clients)
            client.step();
    }
};

void BM_HostedDemoTickUnspawnedClients(benchmark::State& state) {
    const int bots = int(state.range(0)), joining = int(state.range(1));
    // Never destroyed: the engine starts once a process, and at the process's end its own statics may be gone.
    static HostedDemo* demo = nullptr;
    static std::pair<int, int> made;
    const std::pair<int, int> asked{bots, joining};
    if (!demo) {
        demo = new HostedDemo(bots, joining);
        made = asked;
    } else if (made != asked) {
        state.SkipWithError(("one game per process: run with --benchmark_filter=bots:" + std::to_string(bots) +
                             "/unspawned_clients:" + std::to_string(joining) + "/")
                                .c_str());
        return;
    }
    if (!demo->status.empty()) {
        state.SkipWithError(demo->status.c_str());
        return;
    }
    for (auto _ : state) {
        demo->game.tick();
        state.PauseTiming();
        demo->answer();
        state.ResumeTiming();
    }
    const int ready = readyClients();
    if (ready != joining) {
        state.SkipWithError(
            (std::to_string(ready) + " clients ready at the end, not " + std::to_string(joining)).c_str());
        return;
    }
    state.counters["bots"] = double(demo->game.bots().size());
    state.counters["clients"] = ready;
}
BENCHMARK(BM_HostedDemoTickUnspawnedClients)
    ->ArgNames({"bots", "unspawned_clients"})
    ->Args({63, 0})
    ->Args({8, 8})
    ->Args({24, 16})
    ->Args({32, 32})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
