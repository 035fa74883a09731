// The score board's paint of 64 players (32 a team) against writing the same 64 x 15 cells into its two lists
// directly: the paint's own work (sorting into teams, colours, pictures, row table, totals) should stay within
// three times the cells' writes.
#include "game/api/IScoreManager.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/menu/RecordingSystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kPlayers = 64;

struct Board {
    Board() {
        board.init(&system);
        board.registerMenuData();
        board.setShowSpawnScoreboard(true);
        for (int n = 0; n < kPlayers; ++n) {
            players.push_back(new quor::gw::GWPlayer);
            quor::gw::GWPlayer& player = *players.back();
            player.setId(n);
            player.setName("Player" + std::to_string(n));
            player.setTeam(n % 2 ? 1 : 2);
            player.setIsAlive(n % 3 != 0);
            player.setRoundCounter(quor::gw::GWPlayer::kScore, kPlayers - n);
            player.setPing(40 + n);
            manager.players.push_back(&player);
            manager.sorted.push_back(&player);
        }
        manager.localHuman = players.front();
    }
    ~Board() {
        for (quor::gw::GWPlayer* player : players)
            player->release();
    }

    quor::vyne::test::RecordingSystem system;
    tarvos::test::FakePlayerManager manager;
    tarvos::test::ScopedSlot<quor::tal2::world::IPlayerManager*> players_{quor::tal2::world::playerManager, &manager};
    tarvos::test::FakeScoreManager scores;
    tarvos::test::ScopedSlot<quor::tal2::world::IScoreManager*> scores_{quor::tal2::world::scoreManager, &scores};
    // Reference counted: each starts with the one reference the board gives back.
    std::vector<quor::gw::GWPlayer*> players;
    // The board reaches no root or pages, and a HUD with no debriefing shown.
    const quor::gw::menu::HudReach reach;
    tarvos::test::CallLog log;
    tarvos::test::FakeHud hud{log};
    quor::gw::menu::Scoreboard board{reach, hud};
};

void BM_PaintScoreboard(benchmark::State& state) {
    Board b;
    for (auto _ : state)
        b.board.paintScoreboard(nullptr);
    state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_PaintScoreboard);

void BM_WriteCellsDirectly(benchmark::State& state) {
    Board b;
    b.board.paintScoreboard(nullptr);
    quor::vyne::GwListBoxData* lists[] = {b.board.alliedList(), b.board.axisList()};
    for (auto _ : state)
        for (int n = 0; n < kPlayers; ++n) {
            quor::vyne::GwListBoxData& list = *lists[n % 2];
            const int row = n / 2;
            for (int column = 0; column < quor::gw::menu::Scoreboard::kColumns; ++column)
                list.replaceCellData(column, row, std::to_string(n + column), 1, 1, 1, 1);
        }
    state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_WriteCellsDirectly);

}  // namespace
