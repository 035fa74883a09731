#pragma once
// The game server as it runs, with its own steps reachable by the tests; nothing of it is recorded or replaced.
#include "game/net/server/GameServer.h"

namespace tarvos::test {

class TestGameServer : public quor::gw::GameServer {
public:
    using GameServer::_giveDamage;
    using GameServer::acceptClientConnection;
    using GameServer::chooseSpawnPoint;
    using GameServer::destroyObject;
    using GameServer::destroyPlayer;
    using GameServer::handleGameEventManagerEvent;
    using GameServer::kickPlayer;
    using GameServer::kickPlayers;
    using GameServer::killPlayer;
    using GameServer::queuedBotRemovals;
    using GameServer::setConnectionType;
    using GameServer::setTickNumber;
    using GameServer::simulateFrame;
    using GameServer::spawnPlayer;
    using GameServer::toggleScoutCamera;
    using GameServer::updateGhostManager;
    using GameServer::updatePlayerControlObject;
    using GameServer::updateStateMasks;
    using GameServer::updateVoteSystem;

    // The local players' input queue of the player.
    void addLocalQueue(int playerId) { mInputQueues[playerId]; }
};

}  // namespace tarvos::test
