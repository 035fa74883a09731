#pragma once
// The lobby on an in-memory menu system over the fake matchmaking layer (no socket): the two browsers as fakes
// holding their lists and maps, the real server information page and filter page registered on the system,
// the root menu's internet-join flag and the setup's icons and compatible mods as fakes.
#include "game/api/IMatchmakingFactory.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/rules/LevelLoader.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/fakes/FakeServerBrowsers.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

#include <string>
#include <utility>

namespace tarvos::test {

// The values a service reports of a server of this game (name, port 14567, this version, the mod) at the address,
// held by the fake service under query port 23000.
inline FakeServerData& reportedServer(FakeJoinMatchmaking& join, const std::string& address, const std::string& name,
    const std::string& service, const std::string& gameId) {
    static const std::string version = quor::gw::LevelLoader::getVersionNumber();
    FakeServerData& data = join.hold(FakeServerData(service, address, 23000));
    data.server({{"hostname", name.c_str()}, {"hostport", "14567"}, {"numplayers", "12"}, {"maxplayers", "32"},
        {"version", version.c_str()}, {"gameId", gameId.c_str()}, {"ping", "40"}, {"mapname", "desert_run"},
        {"gametype", "conquest"}, {"dedicated", "1"}});
    return data;
}

// The lobby's neighbours over the fake matchmaking layer, the lobby drawing its pictures from the system.
struct LobbyParts {
    explicit LobbyParts(quor::vyne::System* system)
        : lobby{quor::gw::GwMultiplayerLobby::Neighbours{&root, system, &internet, &lan, &info, &filter,
              [this] { return lineSpeed; }, &host}} {
        root.log = &log;
        root.internetJoin = true;
    }
    CallLog take() { return std::exchange(log, {}); }

    CallLog log;
    FakeMatchmakingFactory factory{log};
    ScopedSlot<quor::matchmaking::IMatchmakingFactory*> factorySlot{quor::matchmaking::matchmakingFactory, &factory};
    FakeGwMenu root;
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, &root};
    FakeSetup setupFake;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setupFake};
    quor::gw::SetupFrontEndHost host{setupFake};
    quor::gw::menu::ServerInfo info{quor::gw::menu::ServerInfo::Neighbours{&internet, &lan,
                                        [this] { return lobby.getJoinMatchmaking(); },
                                        [this] { return root.internetJoin; }},
        quor::gw::menu::PageParts{&host, &root}};
    FakeInternetBrowser internet{log, info};
    FakeLanBrowser lan{log, info};
    quor::gw::menu::Filter filter{quor::gw::menu::PageParts{&host, &root}};
    int lineSpeed = 2;
    quor::gw::GwMultiplayerLobby lobby;
};

class LobbyFixture : public quor::vyne::test::WidgetTest, public LobbyParts {
protected:
    LobbyFixture() : LobbyParts(&system) {
        info.init(&system);
        EXPECT_TRUE(info.registerMenuData());
        EXPECT_TRUE(info.registerMenuFunctions());
        info.done();
        filter.init(&system);
        EXPECT_TRUE(filter.registerMenuData());
        setupFake.compatibleGames = {"TARVOS"};
    }

    // The server's values as the service reports them, with a name, port and version of this game.
    FakeServerData& reported(const std::string& address, const std::string& name, const std::string& service = "matchnet") {
        return reportedServer(join(), address, name, service, "TARVOS");
    }
    FakeJoinMatchmaking& join() {
        lobby.join();
        return *factory.join;
    }
    // The server found by the service for the first time, with the count K.
    void found(FakeServerData& data, unsigned count = 100) { join().deliver(data, count, true); }
    std::string cell(quor::vyne::GwListBoxData& list, int column, int row) { return list.getCellData(column, row); }
    std::string pictureAt(quor::vyne::GwListBoxData& list, int column, int row) {
        const char* name = system.pictureName(list.getPicture(column, row));
        return name ? name : "";
    }
    std::array<float, 4> colour(quor::vyne::GwListBoxData& list, int column, int row) {
        std::array<float, 4> c{};
        list.getColor(column, row, &c[0], &c[1], &c[2], &c[3]);
        return c;
    }

    const std::string version = quor::gw::LevelLoader::getVersionNumber();
};

}  // namespace tarvos::test
