#pragma once
// The game server with the steps of its later parts recorded instead of done: each writes a line to the log
// ("simulateFrame", "event 26 on 3", "killPlayer Anna", "destroyObject 700" ...). The tick advances the tick
// number as the real one does; a destroyed player leaves the player manager; a new connection is entered
// as the real admission enters it.
#include "game/net/GameEvent.h"
#include "game/net/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/CallLog.h"
#include "world/api/IPlayer.h"

#include <functional>
#include <string>

namespace tarvos::test {

class TestGameServer : public quor::gw::GameServer {
public:
    using GameServer::destroyObject;
    using GameServer::setConnectionType;
    using GameServer::destroyPlayer;
    using quor::gw::IGameNetworked::setTeam;
    using GameServer::killPlayer;
    using GameServer::mTickNumber;
    using GameServer::spawnPlayer;

    void handleExplosion(const quor::tal2::Pos3&, float, int, float, int, quor::tal2::world::IArmor*, int, int, float,
        quor::tal2::world::IObject*, float, bool, bool) override {}
    void handleChatMessage(const quor::gw::ChatMessage&) override {}
    void addTextToChatWindow(const char*) override {}
    void giveDamage(quor::tal2::world::IObject*, float damage, int, int, int, const quor::tal2::Pos3&, int, bool,
        bool) override {
        note("giveDamage " + std::to_string(damage));
    }

    bool simulateFrame(float) override {
        note("simulateFrame");
        ++mTickNumber;
        return true;
    }
    void updateStateMasks() override { note("updateStateMasks"); }
    void updatePlayerControlObject(quor::gw::ClientConnection& connection) override {
        note("updatePlayerControlObject " + std::to_string(connection.getConnectionId()));
    }
    void updateGhostManager(quor::gw::ClientConnection& connection) override {
        note("updateGhostManager " + std::to_string(connection.getConnectionId()));
    }
    bool destroyObject(unsigned short networkId) override {
        note("destroyObject " + std::to_string(networkId));
        return true;
    }
    void chokeBandwidth() override { note("chokeBandwidth"); }
    void acceptClientConnection(int connectionId) override {
        note("accept " + std::to_string(connectionId));
        if (realJoin)
            return GameServer::acceptClientConnection(connectionId);
        addConnection(connectionId);
    }
    bool destroyPlayer(quor::gw::GWPlayer* player) override {
        note("destroyPlayer " + (player ? player->getName() : std::string("null")));
        if (realJoin)
            return GameServer::destroyPlayer(player);
        if (quor::tal2::world::playerManager)
            quor::tal2::world::playerManager->removePlayer(player);
        return true;
    }
    bool handleGameEventManagerEvent(int connectionId, quor::gw::GameEvent* event) override {
        note("event " + std::to_string(static_cast<int>(event->getType())) + " on " +
                      std::to_string(connectionId));
        if (onEvent)
            onEvent(connectionId);
        return realJoin ? GameServer::handleGameEventManagerEvent(connectionId, event) : true;
    }
    void killPlayer(quor::gw::GWPlayer* player, bool noMessage) override {
        note("killPlayer " + player->getName() + (noMessage ? " 1" : " 0"));
        player->setIsAlive(false);
    }
    bool exitVehicle(quor::gw::GWPlayer* player, bool flag) override {
        note("exitVehicle " + player->getName() + (flag ? " 1" : " 0"));
        return true;
    }
    void updateVoteSystem(float) override { note("updateVoteSystem"); }
    // The map restart's own steps are recorded; its timers are reset as the real one resets them.
    void restartMap() override {
        note("restartMap");
        resetTimers();
    }
    void clearWorld() override { note("clearWorld"); }
    void _giveDamage(quor::tal2::world::IObject*, float damage, int attacker, int, int, const quor::tal2::Pos3&, int,
        bool, bool, bool) override {
        note("_giveDamage " + std::to_string(static_cast<int>(damage)) + " by " + std::to_string(attacker));
    }
    void kickPlayers() override {}
    // A spawn makes the player alive unless the test keeps it dead.
    bool spawnPlayer(quor::gw::GWPlayer* player) override {
        note("spawnPlayer " + player->getName());
        if (!spawnFails)
            player->setIsAlive(true);
        return !spawnFails;
    }
    // A bot of the next free id joins the player manager; onCreateBot gives the test the player made.
    int createUnspawnedAIPlayer(const std::string& name, int team) override {
        note("createUnspawnedAIPlayer " + name + " " + std::to_string(team));
        return onCreateBot ? onCreateBot(name, team) : -1;
    }

    // What the dispatch and the join hand on to other code, recorded.
    quor::tal2::world::IObject* createObjectOnAllClients(const quor::tal2::world::IObjectTemplate* objectTemplate,
        const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation, bool, int networkId) override {
        note("createObjectOnAllClients " + std::to_string(networkId));
        return onCreateObject ? onCreateObject(objectTemplate, position, rotation) : nullptr;
    }
    bool setConnectionType(int connectionId, quor::gw::ConnectionType type) override {
        note("setConnectionType " + std::to_string(connectionId) + " " + std::to_string(static_cast<int>(type)));
        return true;
    }
    void addStaticGhosts(int connectionId) override { note("addStaticGhosts " + std::to_string(connectionId)); }
    bool castVote(int type, int voter, int subject, int, int) override {
        note("castVote " + std::to_string(type) + " " + std::to_string(voter) + " " + std::to_string(subject));
        return true;
    }
    void cancelKickVotesOn(quor::gw::GWPlayer* player) override { note("cancelKickVotesOn " + player->getName()); }
    void TKPunish(int playerId) override { note("TKPunish " + std::to_string(playerId)); }
    void TKForgive(int playerId) override { note("TKForgive " + std::to_string(playerId)); }
    void toggleScoutCamera(unsigned int networkId, int playerId) override {
        note("toggleScoutCamera " + std::to_string(networkId) + " " + std::to_string(playerId));
    }
    void say(int playerId, const std::string& text, bool, bool) override {
        note("say " + std::to_string(playerId) + " " + text);
    }
    void radioMessage(int sender, int message, bool teamRadio) override {
        note("radioMessage " + std::to_string(sender) + " " + std::to_string(message) + (teamRadio ? " 1" : " 0"));
    }
    bool suicide(int id) override {
        note("suicide " + std::to_string(id));
        return true;
    }
    bool addAddressToBanList(const std::string& address) override {
        note("ban " + address);
        return true;
    }
    void changeKit(quor::gw::GWPlayer* player, unsigned char kit) override {
        note("changeKit " + player->getName() + " " + std::to_string(kit));
    }

    // The local players' input queue of the player.
    void addLocalQueue(int playerId) { mInputQueues[playerId]; }

    // The log the steps write to: its own until the test gives it another.
    CallLog ownLog;
    CallLog* log = &ownLog;
    std::function<void(int connectionId)> onEvent;
    std::function<int(const std::string& name, int team)> onCreateBot;
    bool spawnFails = false;
    // The join's and the dispatch's own steps run instead of being recorded only.
    bool realJoin = false;
    std::function<quor::tal2::world::IObject*(const quor::tal2::world::IObjectTemplate*, const quor::tal2::Pos3&,
        const quor::tal2::Vec3&)>
        onCreateObject;

private:
    void note(const std::string& line) { log->push_back(line); }
};

}  // namespace tarvos::test
