// The internet browser's complete output of 3,000 favourites (each added to the matchmaking layer with its
// key/value text, and its row written through the lobby after the filters, in its colour) against the lobby's
// server-found callback for the same 3,000 servers (record, filters, colour, row): the output should cost at
// most 1.5 times the callbacks.
#include "bench/ReportedServers.h"
#include "game/api/IMatchmakingFactory.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/InternetMenu.h"
#include "game/menu/frontend/LanMenu.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/frontend/ServerListColumns.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeMatchmaking.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tarvos::test;
using quor::gw::menu::MenuServer;

constexpr int kServers = 3000;

std::vector<std::unique_ptr<FakeServerData>> reported() { return tarvos::bench::reportedServers(kServers); }

// The real internet page with the list it would register (the bench has no menu system).
class ListedInternetMenu : public quor::gw::menu::InternetMenu {
public:
    ListedInternetMenu(quor::gw::menu::ServerInfo& info, Neighbours neighbours)
        : InternetMenu(info, std::move(neighbours)) {
        quor::gw::menu::addServerListColumns(list);
    }
    quor::vyne::GwListBoxData* getServerList() override { return &list; }
    quor::vyne::GwListBoxData list{"InternetServerList"};
};

// The real browsers and lobby over the fake matchmaking layer, whose call log is emptied after each pass.
struct Browsers : tarvos::bench::LobbyServices {
    Browsers() { lobby.join(); }
    quor::vyne::GwListBoxData& list() { return *internet.getServerList(); }

    quor::gw::menu::GwLoadMenu load;
    quor::gw::menu::ServerInfo info{quor::gw::menu::ServerInfo::Neighbours{&internet, &lan, [] { return nullptr; },
        [] { return true; }}};
    ListedInternetMenu internet{info, quor::gw::menu::InternetMenu::Neighbours{&lobby, &filter, &lan, &load,
        [] { return std::string("Bench"); }, [] { return 2; }, [](const std::string&) {}}};
    quor::gw::menu::LanMenu lan{info, quor::gw::menu::LanMenu::Neighbours{&lobby, &load}};
    quor::gw::menu::Filter filter;
    quor::gw::GwMultiplayerLobby lobby{{&root, nullptr, &internet, &lan, &info, &filter, [] { return 2; }}};
};

void BM_FavoritesCompleteOutput(benchmark::State& state) {
    const std::vector<std::unique_ptr<FakeServerData>> servers = reported();
    Browsers made;
    // The favourites as the lobby would have made them from the same servers.
    for (const auto& data : servers)
        quor::gw::gwNewServerData(data.get(), 100, true, &made.lobby);
    made.internet.favorites().swap(made.internet.servers());
    for (auto _ : state) {
        made.internet.serverRows().clear();
        made.internet.outputServersToMatchmakingAndListbox(made.internet.favorites(), true, false, true);
        if (made.list().getNumberOfRows() != kServers)
            state.SkipWithError("every favourite should have its row");
        made.log.clear();
    }
}

void BM_LobbyServerFound(benchmark::State& state) {
    const std::vector<std::unique_ptr<FakeServerData>> servers = reported();
    Browsers made;
    for (auto _ : state) {
        made.internet.serverRows().clear();
        made.internet.servers().clear();
        for (const auto& data : servers)
            quor::gw::gwNewServerData(data.get(), 100, true, &made.lobby);
        if (made.list().getNumberOfRows() != kServers)
            state.SkipWithError("every server should have its row");
        made.log.clear();
    }
}

BENCHMARK(BM_FavoritesCompleteOutput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LobbyServerFound)->Unit(benchmark::kMillisecond);

}  // namespace
