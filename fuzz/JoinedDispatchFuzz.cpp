// Any packet on a joined connection, through the server's receive step with the real streams and the real
// join and dispatch: nothing crashes or hangs, and nothing changes outside the sender's own player (the
// other joined client's player keeps its name, team, kit and spawn group; no console command runs; no
// player appears beyond the two). A connection the packet ends is joined afresh for the next input.
#include "fuzz/FuzzSupport.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakeTransport.h"
#include "tests/game/net/server/JoinClasses.h"
#include "game/net/server/GameServer.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedSlot.h"

#include "io/file/System.h"

#include "game/api/IStreamManagers.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/streams/StreamManagerMakers.h"
#include "world/services/PlayerManager.h"
#include "world/template/ObjectTemplateManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

using tarvos::fuzz::require;
using namespace quor::tal2;

namespace {

// The game's exact clock, moving on by a millisecond each read (the program's timer is not started here).
double sNow = 0.0;
double readClock() { return sNow += 0.001; }

struct Fixture {
    Fixture() {
        quor::tal2::classManager->registerServer(classes.get());
        quor::gw::installStreamManagers(quor::gw::streamManagerMakers);
        players->registerPlayerClass(quor::gw::CID_GWPlayer, "GWPlayer");
        templates->createTemplate(world::CID_SimpleObjectTemplate, "MultiPlayerFreeCamera");
        server->init();
        require(server->startServer("127.0.0.1", 15000, "", 0), "the server starts");
        join(1, "Anna");
        join(2, "Bert");
    }
    void send(int id, quor::gw::GameEvent&& event) { server->parts().dispatch.handle(id, &event); }
    void join(int id, const std::string& name) {
        server->parts().join.accept(id);
        send(id, quor::gw::CreatePlayerEvent(name, id));
        send(id, quor::gw::ChallengeResponseEvent());
        send(id, quor::gw::AckEvent(0));
        send(id, quor::gw::DatabaseCompleteAckEvent());
        require(server->isClientReady(id), "the fixture's client joins");
    }

    tarvos::test::ScopedSlot<double (*)()> clockSlot{io::exactTime, &readClock};
    tarvos::test::EventPool pool;
    quor::tal2::SmartPtr<tarvos::test::JoinClasses> classes{new tarvos::test::JoinClasses()};
    quor::tal2::SmartPtr<tarvos::test::FakeNetServer> net{new tarvos::test::FakeNetServer()};
    tarvos::test::FakeNetServerClass netClass{net};
    tarvos::test::CallLog log;
    tarvos::test::FakeSetup setup;
    tarvos::test::ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    tarvos::test::FakeConsole console;
    tarvos::test::ScopedSlot<io::Console*> consoleSlot{io::mainConsole, &console};
    tarvos::test::FakeNetworkManager network{log};
    tarvos::test::ScopedSlot<io::INetworkManager*> networkSlot{io::networkManager, &network};
    SmartPtr<world::PlayerManager> players{new world::PlayerManager()};
    tarvos::test::ScopedSlot<world::IPlayerManager*> playersSlot{world::playerManager, players.get()};
    SmartPtr<world::ObjectTemplateManager> templates{new world::ObjectTemplateManager()};
    tarvos::test::ScopedSlot<world::IObjectTemplateManager*> templatesSlot{world::objectTemplateManager, templates.get()};
    quor::tal2::SmartPtr<quor::gw::GameServer> server{new quor::gw::GameServer()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size > 1400)
        return 0;
    fixture.log.clear();
    quor::gw::GWPlayer* other = quor::gw::asGWPlayer(fixture.players->getPlayerFromId(2));
    require(other != nullptr, "the other client's player exists");
    const std::string name = other->getName();
    const int team = other->getTeam();
    const int kit = other->getKit();
    const int group = other->getSpawnGroup();

    fixture.net->queue(1, std::vector<unsigned char>(data, data + size));
    fixture.server->update(1, 1.0f / 30.0f);
    // What waits for its pace is handed on too, later.
    sNow += 5.0;
    fixture.server->update(0, 1.0f / 30.0f);

    require(fixture.players->getPlayerFromId(2) == other, "the other client's player stays");
    require(other->getName() == name && other->getTeam() == team && other->getKit() == kit &&
                other->getSpawnGroup() == group,
        "nothing of the other client's player changes");
    require(fixture.console.executed.empty(), "no console command runs");
    require(fixture.players->getNumberOfPlayers() <= 2, "no player appears");
    require(fixture.server->isClientReady(2), "the other client stays joined");
    if (!fixture.server->isClientReady(1)) {
        if (fixture.server->parts().connections.getClient(1))
            fixture.server->parts().connections.closeClientConnection(1, 13, "");
        if (quor::gw::GWPlayer* own = quor::gw::asGWPlayer(fixture.players->getPlayerFromId(1)))
            fixture.server->destroyPlayer(own);
        fixture.join(1, "Anna");
    }
    return 0;
}
