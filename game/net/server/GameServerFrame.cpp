// The game server's frame: the local players' input, the datagrams received, the due ticks (the bots, every
// player's input, the objects, physics and collision, the death cameras and the rules, in that order), the
// changed state, and each connection's packet at the connection's rate.
#include "game/net/server/GameServer.h"

#include "core/Debug.h"
#include "core/Profiler.h"
#include "game/ai/api/IAIMain.h"
#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/PlayerWalk.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/ghosts/GhostRecords.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "io/file/System.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/WorldPref.h"
#include "world/template/FreeCamera.h"

#include <cmath>

namespace quor::gw {

using namespace quor::tal2;

using io::PResult;

namespace {

// The stream ids a client may write: player actions and game events. A genuine client's ghost and download
// streams write nothing, and the server must never read ghost state or files from a client.
constexpr unsigned int kClientStreams = 0x3;

}  // namespace

void GameServer::update(int ticks, float tickLength) {
    int run = ticks;
    if (ticks > kMaxTicksPerFrame)
        run = 1;
    display().countFrameTicks(ticks, run);
    shareServerName();
    processLocalPlayersInputs(run);
    processReceivedPackets();
    handlePacedRequests();
    for (int i = 0; i < run; ++i)
        simulateFrame(tickLength);
    updateStateMasks();
    updateVoteSystem(tickLength);
    updateVoteHelper(tickLength);
    updateBanList(tickLength);
    const double now = io::exactTime();
    const auto elapsed = static_cast<float>(now - sPreviousSendTime);
    updateConnections(elapsed);
    processGameStateAndSendPackets(elapsed);
    sPreviousSendTime = now;
    clearPlayerActions();
    for (auto& [id, queue] : mInputQueues)
        queue.clear();
    destroyPendingPlayers();
}

void GameServer::processLocalPlayersInputs(int ticks) {
    for (auto entry = mInputQueues.begin(); entry != mInputQueues.end();) {
        GWPlayer* player = asGWPlayer(getPlayer(entry->first));
        if (!player) {
            mInputQueues.erase(entry);
            entry = mInputQueues.begin();
            continue;
        }
        ActionBuffer* buffer = player->getActionBuffer();
        if (!player->getIsAIPlayer() && buffer) {
            auto input = entry->second.begin();
            const io::PlayerInput none;
            for (int tick = 0; tick < ticks; ++tick) {
                const bool queued = input != entry->second.end();
                PlayerAction action(queued ? *input : none);
                action.actionIndex = mTickNumber;
                buffer->pushBack(action);
                if (queued)
                    ++input;
            }
        }
        ++entry;
    }
}

PResult GameServer::receive(int& connectionId) {
    if (!mNetServer)
        return io::PROk;
    unsigned int length = mReceiveBufferSize;
    const PResult result = mNetServer->receive(&connectionId, mReceiveBuffer.get(), &length);
    if (result != io::PROk)
        return result;
    ClientConnection* connection = getClient(connectionId);
    if (!connection || getConnections().find(connectionId) == getConnections().end()) {
        connectionId = -1;
        return io::PROk;
    }
    io::BitStream& stream = connection->getReceiveStream();
    stream.clear();
    stream.setByteSizeLimit(0);
    if (!stream.set(mReceiveBuffer.get(), length)) {
        connectionId = -1;
        return io::PRFailed;
    }
    stream.seekBits(io::SEEK_ORIGIN_BEGIN);
    stream.setMode(io::BS_READ);
    return io::PROk;
}

void GameServer::processReceivedPackets() {
    if (!mNetServer)
        return;
    for (;;) {
        int connectionId = -1;
        const PResult result = receive(connectionId);
        if (result == io::PRNoPacket)
            break;
        switch (result) {
        case io::PROk:
            if (connectionId >= 0)
                readPacket(connectionId);
            break;
        case io::PRNewConnection:
            acceptClientConnection(connectionId);
            break;
        case io::PRTimeOut:
        case io::PRDisconnect:
            queueDisconnect(connectionId, static_cast<unsigned int>(result));
            break;
        default:
            break;
        }
    }
    dropUnjoinedConnections();
    carryOutDisconnects();
}

void GameServer::readPacket(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    if (!connection || !connection->processReceivedPacket())
        return;
    const unsigned int mask = connection->getReceivedMask();
    if (mask & ~kClientStreams) {
        queueDisconnect(connectionId, kReasonStreamRefused);
        return;
    }
    io::BitStream& stream = connection->getReceiveStream();
    IPlayerActionManager* actions = connection->getPlayerActionManager();
    if (mask & 1u << 0 && actions && !actions->processReceivedPacket(&stream))
        queueDisconnect(connectionId, kReasonStreamRefused);
    IGameEventManager* events = connection->getGameEventManager();
    if (mask & 1u << 1 && events) {
        if (!events->processReceivedPacket(&stream))
            queueDisconnect(connectionId, kReasonStreamRefused);
        handleReceivedEvents(connectionId, *connection);
    }
}

void GameServer::handleReceivedEvents(int connectionId, ClientConnection& connection) {
    while (GameEvent* event = connection.getGameEventManager()->getNextRcvdEvent()) {
        handleGameEventManagerEvent(connectionId, event);
        delete event;
        // The handling may have closed the connection, with its streams.
        if (getClient(connectionId) != &connection)
            return;
    }
}

void GameServer::carryOutDisconnects() {
    const std::vector<ServerConnections::Disconnect> records = mConnections.takeDisconnects();
    for (const ServerConnections::Disconnect& record : records)
        closeClientConnection(record.connectionId, record.reason, releaseClient(record.connectionId));
    const bool someLeave = !records.empty();
    if (someLeave && mConnections.empty())
        reportClientless();
}

std::string GameServer::releaseClient(int connectionId) {
    GWPlayer* player = asGWPlayer(getPlayer(connectionId));
    if (!player)
        return std::string();
    SmartPtr<GWPlayer> held;
    held.share(player);
    const std::string name = player->getName();
    if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
        logger->beginEvent("disconnectPlayer", player);
        logger->endEvent();
    }
    if (player->getIsAlive())
        killPlayer(player, false);
    exitVehicle(player, false);
    if (world::IPlayerObject* camera = player->getDefaultCamera())
        if (camera->mNetworkable)
            destroyObject(camera->mNetworkable->mNetworkId);
    destroyPlayer(player);
    return name;
}

void GameServer::reportClientless() {
    const std::size_t players = world::playerManager ? world::playerManager->getPlayers().size() : 0;
    Debug(DebugType::Info) << "No client connected: " << players << " players, " << GhostObject::sAlive << " ghosts, "
                           << GhostSaveBufferEntry::sAlive << " ghost updates, " << SaveListEntry::sAlive
                           << " packet records, " << GameEvent::alive() << " events";
}

void GameServer::updateConnections(float elapsed) {
    if (!mNetServer)
        return;
    sTimerSyncCountdown -= elapsed;
    if (sTimerSyncCountdown <= 0.0f) {
        sendGameEventToAll(TimerSyncEvent(getTimeLimit(), worldSeconds()), true);
        sTimerSyncCountdown = kTimerSyncPeriod;
        chokeBandwidth();
    }
    for (const auto& [id, connection] : mConnections.all()) {
        connection->setSendTimer(connection->getSendTimer() - elapsed);
        connection->setGhostTimer(connection->getGhostTimer() - elapsed);
        int ping = 0;
        if (mNetServer->getPing(id, &ping))
            connection->setLatestPing(ping);
        bool delivered = false;
        while (mNetServer->getPacketDeliveryStatus(id, delivered))
            if (!connection->handlePacketStatusNotification(delivered))
                queueDisconnect(id, kReasonConnectionFailed);
    }
}

void GameServer::processGameStateAndSendPackets(float) {
    if (!mNetServer)
        return;
    for (const auto& [id, connection] : mConnections.all())
        if (connection->getSendTimer() <= 0.0f)
            sendPacket(id, *connection);
}

void GameServer::sendPacket(int connectionId, ClientConnection& connection) {
    const float period = 1.0f / static_cast<float>(connection.getUpdateRate() > 0 ? connection.getUpdateRate() : 1);
    const float overshoot = std::fabs(connection.getSendTimer()) / period;
    connection.setSendTimer(period * (1.0f - (overshoot - std::floor(overshoot))));
    if (connection.isReady() && connection.isResetConfirmed()) {
        updatePlayerControlObject(connection);
        if (connection.getGhostTimer() <= 0.0f) {
            updateGhostManager(connection);
            connection.setGhostTimer(kScopingPeriod);
        }
        if (IGhostManager* ghosts = connection.getGhostManager())
            ghosts->update(WorldPref::mTickCount);
    }
    io::BitStream& stream = connection.getSendStream();
    if (!connection.transmitMsgs()) {
        // A half-built packet would put the notices out of step with the packets kept.
        queueDisconnect(connectionId, kReasonConnectionFailed);
        connection.newPacket(connection.getPacketSize());
        return;
    }
    if (stream.getByteSize() < 1)
        return;
    const PResult result = mNetServer->bufferPacket(connectionId, &stream, 0);
    if (result == io::PROk)
        connection.setSendingPaused(false);
    else if (result == io::PRSendBufferOverflow)
        connection.setSendingPaused(true);
    else
        debugError() << "Error buffering packet. Reason " << result;
    mNetServer->send(connectionId);
}

void GameServer::clearPlayerActions() {
    for (const auto& [id, connection] : mConnections.all()) {
        GWPlayer* player = connection->getPlayer();
        ActionBuffer* buffer = player ? player->getActionBuffer() : nullptr;
        // The skipped actions' presses go on with the next: the player's machine has fired those shots.
        while (buffer && buffer->size() > static_cast<std::size_t>(kMaxQueuedActions))
            buffer->skipOldest();
    }
}

void GameServer::updateAI(float tickLength) {
    if (ai::aiMain && ai::aiMain->isInitialised()) {
        // Under the profiler's "AI" timer, the bots' share of the tick. The id is looked up by name each tick:
        // a profiler made anew numbers its timers anew.
        unsigned timer = Profiler::kNoId;
        if (profiler)
            profiler->startTimer(timer, "AI");
        ai::aiMain->tick(tickLength);
        ai::aiMain->action();
        if (profiler)
            profiler->stopTimer(timer);
    }
}

bool GameServer::simulateFrame(float dt) {
    const bool paused = getGameStatus() == GSPaused;
    if (getGameStatus() == GSPlaying)
        updateAI(dt);
    simulatePlayersUpdate(dt);
    if (paused) {
        if (world::objectManager)
            world::objectManager->destroyObjects();
    } else {
        updateWorldObjects(dt);
        simulatePlayersPhysics(dt);
        if (world::physicsNodeManager)
            world::physicsNodeManager->update(dt, 0, nullptr);
        updateWorldCollisionUncached(dt);
        simulatePlayersCollisions(dt);
        forEachPlayer([](GWPlayer& player) {
            if (player.getIsAlive() || player.getIsAIPlayer())
                return;
            if (auto* camera = dynamic_cast<world::FreeCamera*>(player.getDefaultCamera()))
                camera->updateDeathCamera();
        });
        updateGameLogic(dt);
        updatePortals(dt);
    }
    ++mTickNumber;
    return true;
}

}  // namespace quor::gw
