// A packet from a hostile server, any bytes, through the game client's received-packet pass: the mask, the
// game events (the tests' stream, whose block is a count and events read through the makers), each handled
// before the ghosts; a mask naming the player actions, the downloads or an unknown stream is dropped. Names
// the server sends reach no path outside the game's folders and no relaunch with another address; the
// client is either still connected or cleanly disconnected.
#include "fuzz/FuzzSupport.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGamePlayers.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeNetClient.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakeStreamManagers.h"
#include "tests/game/net/client/TestGameClient.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedSlot.h"

#include "game/api/ISetup.h"
#include "menu/api/IMenuManager.h"

#include <cstddef>
#include <cstdint>

using tarvos::fuzz::require;

namespace {

struct Client {
    Client() {
        setup.log = &log;
        setup.customGames = {"tarvos", "Desert"};
        setup.modPaths = {"mods/tarvos/"};
        client->init();
    }
    tarvos::test::EventPool pool;
    tarvos::test::CallLog log;
    quor::tal2::SmartPtr<tarvos::test::FakeNetClient> net{new tarvos::test::FakeNetClient()};
    tarvos::test::FakeNetClientClass netClass{net.get()};
    tarvos::test::GamePlayerManager players;
    tarvos::test::ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
    tarvos::test::FakeSetup setup;
    tarvos::test::ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    tarvos::test::FakeMenuManager menus;
    tarvos::test::ScopedSlot<quor::tal2::menu::IMenuManager*> menusSlot{quor::tal2::menu::menuManager, &menus};
    tarvos::test::FakeNetworkManager network{log};
    tarvos::test::ScopedSlot<quor::tal2::io::INetworkManager*> networkSlot{quor::tal2::io::networkManager, &network};
    tarvos::test::FakeStreams streams;
    quor::tal2::SmartPtr<tarvos::test::TestGameClient> client{new tarvos::test::TestGameClient()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Client fixture;
    if (size > 1400)
        return 0;
    quor::gw::GameClient& client = *fixture.client;
    if (!client.getConnection()) {
        // The streams of the connections gone (the chat streams went with them).
        fixture.streams.playerActions.clear();
        fixture.streams.gameEvents.clear();
        fixture.streams.ghosts.clear();
        fixture.streams.downloads.clear();
        fixture.streams.strings.clear();
        require(client.connectToServer("10.0.0.5", 14567, "pw", 10.0f) == 1, "the client connects");
    }
    fixture.log.clear();
    fixture.net->script.push_back({quor::tal2::io::PROk, std::vector<unsigned char>(data, data + size)});
    client.update(1, 1.0f / 30.0f);
    require(fixture.net->script.empty(), "the pass reads every packet");
    const std::string& level = client.getGameLevelPath();
    require(level.find("..") == std::string::npos && level.find(':') == std::string::npos &&
                (level.empty() || (level[0] != '/' && level[0] != '\\')),
        "a level path stays below the game's folder");
    for (const std::string& line : fixture.log)
        if (line.starts_with("setup.restartTarvosexe"))
            require(line.starts_with("setup.restartTarvosexe +joinServer 10.0.0.5:14567 +isInternet 1 | "),
                "a relaunch joins the same server with nothing else on its line");
    require(!client.getConnection() || !client.getConnection()->getReceiveStream().getError(),
        "a read leaves no error on the stream");
    // A fresh connection for the next input now and then, so that every join step is reachable again.
    if (size % 7 == 0)
        client.disconnect(1);
    return 0;
}
