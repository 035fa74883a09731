#pragma once
// The game server with its join and dispatch running for real among the fakes of ServerFixture: the player
// manager is the real one making game players, the template manager knows "MultiPlayerFreeCamera" (unless
// the test drops it), and the event logger writes to the fixture's log. Helpers open connections and hand
// events to the dispatch as the receive pass does.
#include "tests/fakes/FakeEventLogger.h"
#include "tests/game/net/server/JoinClasses.h"
#include "tests/game/net/server/ServerFixture.h"
#include "tests/support/DebugCapture.h"

#include "core/ClassManager.h"
#include "game/net/events/GameEvent.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/services/PlayerManager.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/SimpleObjectTemplate.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {

class JoinFixture : public ServerFixture {
protected:
    JoinFixture() {
        quor::tal2::classManager->registerServer(classes.get());
        realPlayers->registerPlayerClass(quor::gw::CID_GWPlayer, "GWPlayer");
        templates->createTemplate(quor::tal2::world::CID_SimpleObjectTemplate, "MultiPlayerFreeCamera");
        setup.eventLogger = &eventLogger;
        server->init();
        start();
    }
    ~JoinFixture() override {
        server.reset();
        for (quor::tal2::world::IPlayer* player : std::vector<quor::tal2::world::IPlayer*>(
                 realPlayers->getPlayers().begin(), realPlayers->getPlayers().end()))
            realPlayers->removePlayer(player);
        templates->deleteAll();
        quor::tal2::classManager->unregisterServer(classes.get());
    }

    // A new connection of that id, as the receive pass hands it on; its streams are the fakes made last.
    FakeGameEventManager& connect(int id) {
        server->parts().join.accept(id);
        return events();
    }
    // The event handed to the dispatch as received on the connection.
    void send(int id, quor::gw::GameEvent&& event) { server->parts().dispatch.handle(id, &event); }
    void send(int id, quor::gw::GameEvent& event) { server->parts().dispatch.handle(id, &event); }
    // A connection through the join up to ready, with a player of that name.
    FakeGameEventManager& join(int id, const std::string& name, int team = 1);

    quor::gw::GWPlayer* player(int id) { return quor::gw::asGWPlayer(realPlayers->getPlayerFromId(id)); }
    int logged(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    quor::tal2::SmartPtr<JoinClasses> classes{new JoinClasses()};
    quor::tal2::SmartPtr<quor::tal2::world::PlayerManager> realPlayers{new quor::tal2::world::PlayerManager()};
    ScopedSlot<quor::tal2::world::IPlayerManager*> realPlayersSlot{quor::tal2::world::playerManager, realPlayers.get()};
    quor::tal2::SmartPtr<quor::tal2::world::ObjectTemplateManager> templates{
        new quor::tal2::world::ObjectTemplateManager()};
    ScopedSlot<quor::tal2::world::IObjectTemplateManager*> templatesSlot{
        quor::tal2::world::objectTemplateManager, templates.get()};
    FakeEventLogger eventLogger{log};
};

}  // namespace tarvos::test
