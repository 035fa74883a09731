#pragma once
// A game server among fakes: a class registry whose network server class hands out the fake network server,
// a player manager, the setup, a console, the network manager, the connection's streams and the exact clock,
// all in their slots. Helpers add game players and connections and feed packets.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeStreamManagers.h"
#include "tests/fakes/FakeTransport.h"
#include "game/net/server/GameServer.h"
#include "tests/support/BitText.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedServerClock.h"
#include "tests/support/ScopedSlot.h"

#include "game/api/ISetup.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "io/api/INetworkManager.h"
#include "world/api/IPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

class ServerFixture : public ::testing::Test {
protected:
    ServerFixture() {
        setup.log = &log;
        players.log = &log;
    }
    ~ServerFixture() override {
        server.reset();
        for (auto& player : mPlayers)
            players.removePlayer(player);
    }

    // Started on the fake network server.
    void start() { ASSERT_TRUE(server->startServer("127.0.0.1", 15000, "", 0)); }

    // A game player of that id in the player manager.
    quor::gw::GWPlayer* addPlayer(const std::string& name, int id, bool remote = false, bool alive = false) {
        quor::tal2::SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
        player->setId(id);
        player->setName(name);
        player->setIsRemote(remote);
        player->setIsAlive(alive);
        players.addPlayer(player);
        mPlayers.push_back(player);
        return player;
    }

    // The streams of the connection made last.
    FakePlayerActionManager& actions() { return *streams.playerActions.back(); }
    FakeGameEventManager& events() { return *streams.gameEvents.back(); }
    FakeGhostManager& ghosts() { return *streams.ghosts.back(); }

    // A datagram of the bit text for the connection.
    void receive(int id, const std::string& bits) {
        quor::tal2::io::BitStream stream(1024);
        writeBitText(stream, bits);
        net->queue(id, std::vector<unsigned char>(stream.getBuffer(), stream.getBuffer() + stream.getByteSize()));
    }

    std::vector<int> closedIds() const {
        std::vector<int> ids;
        for (const FakeNetServer::Closed& closed : net->closed)
            ids.push_back(closed.id);
        return ids;
    }

    FakeClock clock;
    EventPool pool;
    CallLog log;
    quor::tal2::SmartPtr<FakeNetServer> net{new FakeNetServer()};
    FakeNetServerClass netClass{net};
    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    FakeConsole console;
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    FakeNetworkManager network{log};
    ScopedSlot<quor::tal2::io::INetworkManager*> networkSlot{quor::tal2::io::networkManager, &network};
    FakeStreams streams;
    ScopedServerClock frameClock{5.0f, 0.0};
    quor::tal2::SmartPtr<quor::gw::GameServer> server{new quor::gw::GameServer()};

private:
    std::vector<quor::tal2::SmartPtr<quor::gw::GWPlayer>> mPlayers;
};

}  // namespace tarvos::test
