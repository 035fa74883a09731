// The hosted game's info, players (64 of them) and rules replies into the advertised server's record, against
// formatting the same keys and values alone (one snprintf each into a buffer): a reply should cost at most twice
// that.
#include "game/api/ServerData.h"
#include "game/matchmaking/HostReplies.h"
#include "game/matchmaking/LobbyHost.h"
#include "game/matchmaking/MatchmakingFactory.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ScopedSlot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace mm = quor::matchmaking;
using tarvos::test::ScopedSlot;

class ServingGame : public tarvos::test::FakeGame {
public:
    using FakeGame::FakeGame;
    int getPort() override { return 14567; }
    std::string getPassword() override { return "secret"; }
    float getSpawnDelay() override { return 3.0f; }
};

// A hosted conquest game of 64 players on 64, its record advertised through the program's own matchmaking.
struct Hosted {
    // The members below are already built when this body runs, so it only fills in the settings
    // and players, and hosts last, once the 64 players are in the manager.
    Hosted() {
        setup.serverSettings.serverName = "Benchmark host";
        setup.serverSettings.maxPlayers = 64;
        setup.currentLevel = "Channel_Skies";
        setup.activeMods = {"tarvos", "extra"};
        game->timeLimit = 1800;
        for (int i = 0; i < 64; ++i) {
            // The last argument alternates 1, 2, 1, 2, which gives 32 players each; the vector
            // keeps the pointer for the release in the destructor.
            players.push_back(new tarvos::test::TeamPlayer("Player number " + std::to_string(i), i, 1 + i % 2));
            manager->addPlayer(players.back());
        }
        lobby.host("127.0.0.1");
    }
    // This body runs before the members are destroyed, so the players are released while the
    // manager and the lobby still exist.
    ~Hosted() {
        for (tarvos::test::TeamPlayer* player : players)
            player->release();
    }
    mm::ServerData& record() { return lobby.getHostMatchmaking()->getServerData(); }

    // The order of the members matters: they are built from top to bottom, so each fake exists
    // before the slot that takes its address, and the lobby, last, is built with all the slots
    // filled. Destruction runs in reverse, and the lobby goes first.
    tarvos::test::CallLog log;
    ScopedSlot<mm::IMatchmakingFactory*> factorySlot{mm::matchmakingFactory, &mm::matchmakingServices()};
    tarvos::test::FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    quor::tal2::SmartPtr<ServingGame> game{new ServingGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game.get()};
    quor::tal2::SmartPtr<tarvos::test::FakePlayerManager> manager{new tarvos::test::FakePlayerManager()};
    ScopedSlot<quor::tal2::world::IPlayerManager*> managerSlot{quor::tal2::world::playerManager, manager.get()};
    tarvos::test::FakeScoreManager scores;
    ScopedSlot<quor::tal2::world::IScoreManager*> scoresSlot{quor::tal2::world::scoreManager, &scores};
    std::vector<tarvos::test::TeamPlayer*> players;
    quor::gw::LobbyHost lobby;
};

void (*const kReplies[])(void*, void*) = {quor::gw::gwInfoCallback, quor::gw::gwPlayersCallback,
    quor::gw::gwRulesCallback};
// Runs parallel to kReplies: index 1 pairs the players callback with KeyTypePlayer. A reply added
// to one array needs its key type at the same index here, and an Arg in both benchmarks.
const int kKeyTypes[] = {mm::KeyTypeServer, mm::KeyTypePlayer, mm::KeyTypeRules};

void Reply(benchmark::State& state) {
    Hosted hosted;
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) {
        kReplies[which](&hosted.lobby, nullptr);
        benchmark::ClobberMemory();
    }
    // Counted after the timed loop. FormattingAlone reports the same counter, so a difference
    // between the two shows that they did not handle the same number of values.
    state.counters["values"] = static_cast<double>(hosted.record().getMapFromKey(kKeyTypes[which]).size());
}
BENCHMARK(Reply)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"info0_players1_rules2"});

// The keys and values the reply wrote, each formatted alone.
void FormattingAlone(benchmark::State& state) {
    Hosted hosted;
    const int which = static_cast<int>(state.range(0));
    // One untimed reply fills the record that the strings are copied from.
    kReplies[which](&hosted.lobby, nullptr);
    // Copying into a flat vector keeps the walk over the record out of the timed loop; of each key
    // only the second part is kept.
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [key, value] : hosted.record().getMapFromKey(kKeyTypes[which]))
        values.emplace_back(key.second, value);
    // Each pair overwrites the one before. A pair longer than 255 characters would be cut to fit,
    // though snprintf still works through its full length.
    char out[256];
    for (auto _ : state) {
        for (const auto& [key, value] : values)
            benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%s\\%s", key.c_str(), value.c_str()));
        benchmark::ClobberMemory();
    }
    state.counters["values"] = static_cast<double>(values.size());
}
BENCHMARK(FormattingAlone)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"info0_players1_rules2"});

}  // namespace
