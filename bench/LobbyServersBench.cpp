// 5,000 servers found by the join matchmaking, each through the lobby's server-found callback (the record in the
// browser's map, the flag and local filters, the colour, the pictures and the row's thirteen cells), against
// writing the same thirteen cells of each row straight into the list data: the lobby should cost at most twice
// the writes.
#include "bench/ReportedServers.h"
#include "game/api/IMatchmakingFactory.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/fakes/FakeServerBrowsers.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tarvos::test;

constexpr int kServers = 5000;

// Both cases draw their servers from here, so they work through the same number of records.
std::vector<std::unique_ptr<FakeServerData>> reported() { return tarvos::bench::reportedServers(kServers); }

// Member order matters: info is built first and only stores the addresses of the two browsers,
// which in turn take info in their constructors. The lobby comes last because it points at all of
// them, and so it is destroyed first.
struct Lobby : tarvos::bench::LobbyServices {
    Lobby() { lobby.join(); }
    quor::gw::menu::ServerInfo info{quor::gw::menu::ServerInfo::Neighbours{&internet, &lan, [] { return nullptr; },
        [] { return true; }}};
    FakeInternetBrowser internet{log, info};
    FakeLanBrowser lan{log, info};
    quor::gw::menu::Filter filter;
    quor::gw::GwMultiplayerLobby lobby{{&root, nullptr, &internet, &lan, &info, &filter, [] { return 2; }}};
};

void BM_LobbyServerFound(benchmark::State& state) {
    // Made before the lobby and outside the timing. The vector keeps ownership while the callback
    // gets bare pointers, so it must outlive the lobby.
    const std::vector<std::unique_ptr<FakeServerData>> servers = reported();
    Lobby made;
    for (auto _ : state) {
        // Rows and records are both emptied, or the second pass would meet the first one's
        // servers. This clearing is timed, as clearAll is in the other case.
        made.internet.serverRows().clear();
        made.internet.servers.clear();
        for (const auto& data : servers)
            quor::gw::gwNewServerData(data.get(), 100, true, &made.lobby);
        // A server dropped by a filter would skip the cell work and make the pass look cheaper, so
        // anything but 5,000 rows is an error.
        if (made.internet.list.getNumberOfRows() != kServers)
            state.SkipWithError("every server should have its row");
    }
}

void BM_CellsStraight(benchmark::State& state) {
    const std::vector<std::unique_ptr<FakeServerData>> servers = reported();
    quor::vyne::GwListBoxData list("InternetServerList");
    addServerListColumns(list);
    // One fixed colour for every row, so choosing a colour costs nothing here.
    const float r = 0.6796f, g = 0.7109f, b = 0.5195f;
    for (auto _ : state) {
        list.clearAll();
        for (const auto& data : servers) {
            // The nine lookups by key for each server are inside the timing, so this case pays for
            // fetching the strings too.
            const auto value = [&](const char* key) { return data->getStringData(quor::matchmaking::KeyTypeServer, key); };
            // Columns 0 to 3, 6 to 10 and 12 to 15 are filled, which makes the thirteen cells; 4,
            // 5 and 11 get none.
            list.addCellData(0, -1, 16, 16, -8, 12);
            list.addCellData(1, -1, 16, 16, 4, 11);
            list.addCellData(2, -1, 16, 16, 15, 11);
            list.addCellData(3, -1, 16, 16, 29, 11);
            list.addCellData(6, "> " + value("hostname"), r, g, b, 1);
            // With 12 players, 64 places and 2 reserved the cell reads "12/64(2)".
            list.addCellData(7, value("numplayers") + "/" + value("maxplayers") + "(" + value("reservedslots") + ")", r, g, b, 1);
            list.addCellData(8, value("ping"), r, g, b, 1);
            list.addCellData(9, value("gametype"), r, g, b, 1);
            list.addCellData(10, value("mapname"), r, g, b, 1);
            list.addCellData(12, data->getAddress(), 1, 1, 1, 1);
            list.addCellData(13, value("hostport"), 1, 1, 1, 1);
            list.addCellData(14, "Found", 1, 1, 1, 1);
            list.addCellData(15, value("gameId"), 1, 1, 1, 1);
        }
        benchmark::DoNotOptimize(list.getNumberOfRows());
    }
}

// A time covers one pass over all the servers: 10 ms would be 2 microseconds a server.
BENCHMARK(BM_LobbyServerFound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellsStraight)->Unit(benchmark::kMillisecond);

}  // namespace
