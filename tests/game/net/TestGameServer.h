#pragma once
// The game server with the steps of its later parts recorded instead of done: each writes a line to the log
// ("simulateFrame", "event 26 on 3", "killPlayer Anna", "destroyObject 700" ...). The tick advances the tick
// number as the real one does; a destroyed player leaves the player manager; a new connection is entered
// as the real admission enters it.
#include "game/net/GameEvent.h"
#include "game/net/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/CallLog.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

#include <functional>
#include <string>

namespace tarvos::test {

class TestGameServer : public quor::gw::GameServer {
public:
    using GameServer::destroyObject;
    using GameServer::destroyPlayer;
    using quor::gw::IGameNetworked::setTeam;
    using GameServer::killPlayer;
    using GameServer::mTickNumber;
    using GameServer::spawnPlayer;

    void handleExplosion(const quor::tal2::Pos3&, float, int, float, int, quor::tal2::world::IArmor*, int, int, float,
        quor::tal2::world::IObject*, float, bool, bool) override {}
    bool changePlayerName(const std::string&) override { return false; }
    void handleChatMessage(const quor::gw::ChatMessage&) override {}
    void addTextToChatWindow(const char*) override {}
    void setTeam(quor::gw::GWPlayer* player, int team) override {
        if (realRules)
            note("setTeam " + player->getName() + " " + std::to_string(team));
    }
    void giveDamage(quor::tal2::world::IObject* target, float damage, int attacker, int team, int weapon,
        const quor::tal2::Pos3& position, int detail, bool kickBack, bool canTeamKill) override {
        note("giveDamage " + std::to_string(damage));
        if (realRules)
            GameServer::giveDamage(target, damage, attacker, team, weapon, position, detail, kickBack, canTeamKill);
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
        addConnection(connectionId);
    }
    bool destroyPlayer(quor::gw::GWPlayer* player) override {
        note("destroyPlayer " + player->getName());
        if (quor::tal2::world::playerManager)
            quor::tal2::world::playerManager->removePlayer(player);
        return true;
    }
    bool handleGameEventManagerEvent(int connectionId, quor::gw::GameEvent* event) override {
        note("event " + std::to_string(static_cast<int>(event->getType())) + " on " +
                      std::to_string(connectionId));
        if (onEvent)
            onEvent(connectionId);
        return true;
    }
    void killPlayer(quor::gw::GWPlayer* player, bool noMessage) override {
        note("killPlayer " + player->getName() + (noMessage ? " 1" : " 0"));
        if (realRules)
            return GameServer::killPlayer(player, noMessage);
        player->setIsAlive(false);
    }
    bool exitVehicle(quor::gw::GWPlayer* player, bool flag) override {
        note("exitVehicle " + player->getName() + (flag ? " 1" : " 0"));
        return realRules ? GameServer::exitVehicle(player, flag) : true;
    }
    void updateVoteSystem(float) override { note("updateVoteSystem"); }
    // The map restart's own steps are recorded; its timers are reset as the real one resets them.
    void restartMap() override {
        note("restartMap");
        resetTimers();
    }
    void clearWorld() override { note("clearWorld"); }
    void _giveDamage(quor::tal2::world::IObject* target, float damage, int attacker, int team, int weapon,
        const quor::tal2::Pos3& position, int detail, bool splash, bool kickBack, bool canTeamKill) override {
        note("_giveDamage " + std::to_string(static_cast<int>(damage)) + " by " + std::to_string(attacker));
        if (realRules)
            GameServer::_giveDamage(
                target, damage, attacker, team, weapon, position, detail, splash, kickBack, canTeamKill);
    }
    void kickPlayers() override {}
    // A spawn makes the player alive unless the test keeps it dead.
    bool spawnPlayer(quor::gw::GWPlayer* player) override {
        note("spawnPlayer " + player->getName());
        if (realRules)
            return GameServer::spawnPlayer(player);
        if (!spawnFails)
            player->setIsAlive(true);
        return !spawnFails;
    }
    // A bot of the next free id joins the player manager; onCreateBot gives the test the player made.
    int createUnspawnedAIPlayer(const std::string& name, int team) override {
        note("createUnspawnedAIPlayer " + name + " " + std::to_string(team));
        return onCreateBot ? onCreateBot(name, team) : -1;
    }

    // Objects made on all clients come from the template manager here; the kick queue only counts.
    quor::tal2::world::IObject* createObjectOnAllClients(const std::string& name, const quor::tal2::Pos3& position,
        const quor::tal2::Vec3& rotation) override {
        note("createObjectOnAllClients " + name);
        if (makeObject)
            return makeObject(name, position);
        auto* kind = quor::tal2::world::objectTemplateManager
                         ? quor::tal2::world::objectTemplateManager->getTemplate(name)
                         : nullptr;
        return kind ? Game::spawnObject(kind, position, rotation) : nullptr;
    }
    void queueBotRemoval(quor::gw::GWPlayer* player) override { note("queueBotRemoval " + player->getName()); }
    int queuedBotRemovals() override { return 0; }

    // The local players' input queue of the player.
    void addLocalQueue(int playerId) { mInputQueues[playerId]; }

    // The log the steps write to: its own until the test gives it another.
    CallLog ownLog;
    CallLog* log = &ownLog;
    std::function<void(int connectionId)> onEvent;
    std::function<int(const std::string& name, int team)> onCreateBot;
    bool spawnFails = false;
    // The real spawning, death, damage and vehicle rules run after their records.
    bool realRules = false;
    // Makes the objects spawned on all clients instead of the template manager, when set.
    std::function<quor::tal2::world::IObject*(const std::string& name, const quor::tal2::Pos3& at)> makeObject;


private:
    void note(const std::string& line) { log->push_back(line); }
};

}  // namespace tarvos::test
