#pragma once
// The game server with the steps of its later parts recorded instead of done: each writes a line to the log
// ("simulateFrame", "event 26 on 3", "killPlayer Anna", "destroyObject 700" ...). The tick advances the tick
// number as the real one does; a destroyed player leaves the player manager; a new connection is entered
// as the real admission enters it.
#include "game/net/events/GameEvent.h"
#include "game/net/server/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/CallLog.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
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
    using GameServer::kickPlayer;
    using GameServer::kickPlayers;
    using GameServer::setTickNumber;
    using GameServer::spawnPlayer;

    void setTeam(quor::gw::GWPlayer* player, int team) override {
        if (realRules)
            note("setTeam " + player->getName() + " " + std::to_string(team));
        if (realJoin)
            GameServer::setTeam(player, team);
    }
    void giveDamage(quor::tal2::world::IObject* target, float damage, int attacker, int attackerTeam, int weapon,
        const quor::tal2::Pos3& position, int killDetail, bool kickBack, bool canTeamKill) override {
        note("giveDamage " + std::to_string(damage));
        hits.push_back({target, damage, attacker, attackerTeam, weapon, position, killDetail});
        if (realRules)
            GameServer::giveDamage(
                target, damage, attacker, attackerTeam, weapon, position, killDetail, kickBack, canTeamKill);
    }
    // Every giveDamage, in order.
    struct Hit {
        quor::tal2::world::IObject* target;
        float damage;
        int attacker, attackerTeam, weapon;
        quor::tal2::Pos3 position;
        int killDetail;
    };
    std::vector<Hit> hits;

    // These steps are recorded; with realSteps set they run as the server's own after the record.
    bool simulateFrame(float dt) override {
        note("simulateFrame");
        if (realSteps)
            return GameServer::simulateFrame(dt);
        setTickNumber(getTickNumber() + 1);
        return true;
    }
    void updateStateMasks() override {
        note("updateStateMasks");
        if (realSteps)
            GameServer::updateStateMasks();
    }
    void updatePlayerControlObject(quor::gw::ClientConnection& connection) override {
        note("updatePlayerControlObject " + std::to_string(connection.getConnectionId()));
        if (realSteps)
            GameServer::updatePlayerControlObject(connection);
    }
    void updateGhostManager(quor::gw::ClientConnection& connection) override {
        note("updateGhostManager " + std::to_string(connection.getConnectionId()));
        if (realSteps)
            GameServer::updateGhostManager(connection);
    }
    bool destroyObject(unsigned short networkId) override {
        note("destroyObject " + std::to_string(networkId));
        return realSteps ? GameServer::destroyObject(networkId) : true;
    }
    void chokeBandwidth() override {
        note("chokeBandwidth");
        if (realSteps)
            GameServer::chokeBandwidth();
    }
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
        if (realRules)
            return GameServer::killPlayer(player, noMessage);
        player->setIsAlive(false);
    }
    bool exitVehicle(quor::gw::GWPlayer* player, bool flag) override {
        note("exitVehicle " + player->getName() + (flag ? " 1" : " 0"));
        return realRules ? GameServer::exitVehicle(player, flag) : true;
    }
    void checkPlayerTriggers(quor::gw::GWPlayer* player, const quor::tal2::io::PlayerInput& input) override {
        note("checkPlayerTriggers " + player->getName());
        if (realRules)
            GameServer::checkPlayerTriggers(player, input);
    }
    // The map restart's own steps are recorded; its timers are reset as the real one resets them.
    void restartMap() override {
        note("restartMap");
        GameServer::restartMap();
    }
    void clearWorld() override {
        note("clearWorld");
        GameServer::clearWorld();
    }
    // With the hooks set, destroying an object and kicking a player go to them instead.
    void destroyObject(quor::tal2::world::IObject* object) override {
        if (onDestroyObject)
            onDestroyObject(object);
        else
            GameServer::destroyObject(object);
    }
    void kickPlayer(int id, bool flag) override {
        if (onKickPlayer)
            onKickPlayer(id, flag);
        else
            GameServer::kickPlayer(id, flag);
    }
    // With onCreateObject set: "createObjectOnAllClients <template>", and the hook makes the object.
    quor::tal2::world::IObject* createObjectOnAllClients(const quor::tal2::world::IObjectTemplate* objectTemplate,
        const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation, bool joinedOnly, int networkId) override {
        if (!onCreateObject)
            return GameServer::createObjectOnAllClients(objectTemplate, position, rotation, joinedOnly, networkId);
        note("createObjectOnAllClients " + (objectTemplate ? objectTemplate->getName() : std::string("null")));
        return onCreateObject(objectTemplate);
    }
    void _giveDamage(quor::tal2::world::IObject* target, float damage, int attacker, int team, int weapon,
        const quor::tal2::Pos3& position, int detail, bool splash, bool kickBack, bool canTeamKill) override {
        note("_giveDamage " + std::to_string(static_cast<int>(damage)) + " by " + std::to_string(attacker));
        if (realRules)
            GameServer::_giveDamage(
                target, damage, attacker, team, weapon, position, detail, splash, kickBack, canTeamKill);
    }
    void updateVoteSystem(float seconds) override {
        note("updateVoteSystem");
        GameServer::updateVoteSystem(seconds);
    }
    // Lines said to everybody are recorded, then said.
    bool say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) override {
        note("say " + text);
        return GameServer::say(playerId, text, teamOnly, serverMessage);
    }
    // A message to one client is recorded, then sent; the damage an explosion deals is the nominal one.
    void sayClient(int playerId, const std::string& text, bool teamOnly, bool serverMessage) override {
        note("sayClient " + std::to_string(playerId) + " " + text);
        GameServer::sayClient(playerId, text, teamOnly, serverMessage);
    }
    float calcDamage(quor::tal2::world::IObject* target, float damage, int team, bool splash) override {
        return realRules ? GameServer::calcDamage(target, damage, team, splash) : damage;
    }
    // A spawn makes the player alive unless the test keeps it dead.
    bool spawnPlayer(quor::gw::GWPlayer* player) override {
        note("spawnPlayer " + player->getName());
        if (realRules)
            return GameServer::spawnPlayer(player);
        if (!spawnFails)
            player->setIsAlive(true);
        return !spawnFails;
    }
    // With onChooseSpawnPoint set, the spawn point is the hook's.
    quor::tal2::world::ISpawnPoint* chooseSpawnPoint(quor::gw::GWPlayer& player, bool ai) override {
        return onChooseSpawnPoint ? onChooseSpawnPoint() : GameServer::chooseSpawnPoint(player, ai);
    }
    // A bot of the next free id joins the player manager; onCreateBot gives the test the player made. With the
    // real join the server makes it.
    int createUnspawnedAIPlayer(const std::string& name, int team) override {
        note("createUnspawnedAIPlayer " + name + " " + std::to_string(team));
        if (onCreateBot)
            return onCreateBot(name, team);
        return realJoin ? GameServer::createUnspawnedAIPlayer(name, team) : -1;
    }

    // Objects made on all clients come from the template manager here.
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
    void queueBotRemoval(quor::gw::GWPlayer* player) override {
        note("queueBotRemoval " + player->getName());
        if (realBotRemoval)
            GameServer::queueBotRemoval(player);
    }
    int queuedBotRemovals() override { return realBotRemoval ? GameServer::queuedBotRemovals() : 0; }
    // What the dispatch and the join hand on to other code: recorded, then done.
    void addStaticGhosts(quor::gw::ClientConnection& connection) override {
        note("addStaticGhosts " + std::to_string(connection.getConnectionId()));
        GameServer::addStaticGhosts(connection);
    }
    void cancelVotesAgainst(int playerId) override {
        note("cancelVotesAgainst " + std::to_string(playerId));
        GameServer::cancelVotesAgainst(playerId);
    }
    void toggleScoutCamera(unsigned short networkId, unsigned char playerId) override {
        note("toggleScoutCamera " + std::to_string(networkId) + " " + std::to_string(playerId));
        GameServer::toggleScoutCamera(networkId, playerId);
    }
    using GameServer::toggleScoutCamera;
    using GameServer::TKForgive;
    using GameServer::TKPunish;
    bool setConnectionType(int connectionId, quor::gw::ConnectionType type) override {
        note("setConnectionType " + std::to_string(connectionId) + " " + std::to_string(static_cast<int>(type)));
        return GameServer::setConnectionType(connectionId, type);
    }
    bool castVote(int type, int voter, int subject, int option, int team) override {
        note("castVote " + std::to_string(type) + " " + std::to_string(voter) + " " + std::to_string(subject));
        return GameServer::castVote(type, voter, subject, option, team);
    }
    void TKPunish(int playerId) override {
        note("TKPunish " + std::to_string(playerId));
        GameServer::TKPunish(playerId);
    }
    void TKForgive(int playerId) override {
        note("TKForgive " + std::to_string(playerId));
        GameServer::TKForgive(playerId);
    }
    void radioMessage(int sender, int message, bool teamRadio) override {
        note("radioMessage " + std::to_string(sender) + " " + std::to_string(message) + (teamRadio ? " 1" : " 0"));
        GameServer::radioMessage(sender, message, teamRadio);
    }
    bool suicide(int id) override {
        note("suicide " + std::to_string(id));
        return GameServer::suicide(id);
    }
    void changeKit(quor::gw::GWPlayer* player, unsigned char kit) override {
        note("changeKit " + player->getName() + " " + std::to_string(kit));
        GameServer::changeKit(player, kit);
    }

    // The local players' input queue of the player.
    void addLocalQueue(int playerId) { mInputQueues[playerId]; }

    // The log the steps write to: its own until the test gives it another.
    CallLog ownLog;
    CallLog* log = &ownLog;
    std::function<void(int connectionId)> onEvent;
    std::function<int(const std::string& name, int team)> onCreateBot;
    std::function<quor::tal2::world::IObject*(const quor::tal2::world::IObjectTemplate*)> onCreateObject;
    std::function<void(quor::tal2::world::IObject*)> onDestroyObject;
    std::function<void(int id, bool flag)> onKickPlayer;
    std::function<quor::tal2::world::ISpawnPoint*()> onChooseSpawnPoint;
    bool spawnFails = false;
    // The frame's steps (tick, scoping ...) run as the server's own after their records.
    bool realSteps = false;
    // The real spawning, death, damage and vehicle rules run after their records.
    bool realRules = false;
    // Makes the objects spawned on all clients instead of the template manager, when set.
    std::function<quor::tal2::world::IObject*(const std::string& name, const quor::tal2::Pos3& at)> makeObject;
    // The join's and the dispatch's own steps run instead of being recorded only.
    bool realJoin = false;
    // Retired bots are queued for the next kick pass instead of being recorded only.
    bool realBotRemoval = false;

private:
    void note(const std::string& line) { log->push_back(line); }
};

}  // namespace tarvos::test
