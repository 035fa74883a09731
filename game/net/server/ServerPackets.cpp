// The game server's datagrams: the receive pass with its disconnects, the connections' clocks and notices,
// and each connection's packet at its rate.
#include "game/net/server/ServerPackets.h"

#include "core/Debug.h"
#include "game/net/ClientConnection.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/ghosts/GhostRecords.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDispatch.h"
#include "game/net/server/ServerJoin.h"
#include "game/net/server/ServerNetwork.h"
#include "game/net/server/ServerPlayerTicks.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerReasons.h"
#include "game/net/server/ServerScoping.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "game/rules/WorldClock.h"
#include "io/file/System.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

#include <cmath>

namespace quor::gw {

using namespace quor::tal2;

using io::PResult;

namespace {

// The stream ids a client may write: player actions and game events. A genuine client's ghost and download
// streams write nothing, and the server must never read ghost state or files from a client.
constexpr unsigned int kClientStreams = 0x3;

}  // namespace

// Runs the server's traffic in two passes over the connections. processReceived drains the network
// server, hands each packet to its connection's action and event streams, and closes connections
// only at its end; sendPass counts down the timers, then builds and sends a packet for each
// connection that is due. Trouble found in either pass only queues a disconnect, so a connection
// is not removed while the connections are being walked. The two clock values are static and so
// shared by all instances.
float ServerPackets::sTimerSyncCountdown = 0.0f;
double ServerPackets::sPreviousSendTime = 0.0;

// A countdown of 0 or less makes the next updateConnections send the timer event at once.
void ServerPackets::setFrameClock(float timerSyncCountdown, double previousSendTime) {
    sTimerSyncCountdown = timerSyncCountdown;
    sPreviousSendTime = previousSendTime;
}

PResult ServerPackets::receive(int& connectionId) {
    if (!mParts.network.running())
        return io::PROk;
    unsigned int length = 0;
    const PResult result = mParts.network.receive(connectionId, length);
    if (result != io::PROk)
        return result;
    ClientConnection* connection = mParts.connections.getClient(connectionId);
    // A datagram from an unknown connection is reported as PROk with id -1, which tells
    // processReceived to skip it and go on with the next.
    if (!connection || mParts.connections.all().find(connectionId) == mParts.connections.all().end()) {
        connectionId = -1;
        return io::PROk;
    }
    io::BitStream& stream = connection->getReceiveStream();
    stream.clear();
    stream.setByteSizeLimit(0);
    if (!stream.set(mParts.network.received(), length)) {
        connectionId = -1;
        return io::PRFailed;
    }
    // The stream has just been filled, so it is rewound and switched to reading before the
    // connection parses it.
    stream.seekBits(io::SEEK_ORIGIN_BEGIN);
    stream.setMode(io::BS_READ);
    return io::PROk;
}

void ServerPackets::processReceived() {
    if (!mParts.network.running())
        return;
    // The frame drains the socket itself: its receive thread then wakes for no datagram while frames run.
    mParts.network.netServer()->update(nullptr);
    for (;;) {
        int connectionId = -1;
        const PResult result = receive(connectionId);
        // Tested outside the switch, where a break would leave only the switch and not the loop.
        if (result == io::PRNoPacket)
            break;
        switch (result) {
        case io::PROk:
            if (connectionId >= 0)
                readPacket(connectionId);
            break;
        case io::PRNewConnection:
            mParts.join.accept(connectionId);
            break;
        case io::PRTimeOut:
        case io::PRDisconnect:
            // The network result itself serves as the reason, so a timeout and a disconnect stay
            // distinguishable.
            mParts.connections.queueDisconnect(connectionId, static_cast<unsigned int>(result));
            break;
        default:
            break;
        }
    }
    // Runs once the queue is empty, so packets that arrived this frame have been handled first.
    // Disconnects queued up to here are carried out in this same pass.
    mParts.join.dropUnjoined();
    carryOutDisconnects();
}

void ServerPackets::readPacket(int connectionId) {
    ClientConnection* connection = mParts.connections.getClient(connectionId);
    if (!connection || !connection->processReceivedPacket())
        return;
    const unsigned int mask = connection->getReceivedMask();
    // Any bit outside the two allowed refuses the whole packet before a stream is read: a mask of
    // 0x3 passes, while 0x5 leaves 0x4 and is refused.
    if (mask & ~kClientStreams) {
        mParts.connections.queueDisconnect(connectionId, serverReason::kStreamRefused);
        return;
    }
    io::BitStream& stream = connection->getReceiveStream();
    IPlayerActionManager* actions = connection->getPlayerActionManager();
    // The shift binds tighter than the &, so this tests bit 0. Actions and events share one bit
    // stream and are read in this order, the events starting where the actions stopped.
    if (mask & 1u << 0 && actions && !actions->processReceivedPacket(&stream))
        mParts.connections.queueDisconnect(connectionId, serverReason::kStreamRefused);
    IGameEventManager* events = connection->getGameEventManager();
    if (mask & 1u << 1 && events) {
        if (!events->processReceivedPacket(&stream))
            mParts.connections.queueDisconnect(connectionId, serverReason::kStreamRefused);
        handleReceivedEvents(connectionId, *connection);
    }
}

void ServerPackets::handleReceivedEvents(int connectionId, ClientConnection& connection) {
    while (GameEvent* event = connection.getGameEventManager()->getNextRcvdEvent()) {
        mParts.dispatch.handle(connectionId, event);
        // The loop owns each event it takes, so handlers must not keep the pointer. Deleting
        // before the check below frees it on the early return too.
        delete event;
        // The handling may have closed the connection, with its streams.
        if (mParts.connections.getClient(connectionId) != &connection)
            return;
    }
}

void ServerPackets::carryOutDisconnects() {
    const std::vector<ServerConnections::Disconnect> records = mParts.connections.takeDisconnects();
    // The player is released before the close begins, because release is evaluated as an argument
    // of that call.
    for (const ServerConnections::Disconnect& record : records)
        mParts.connections.closeClientConnection(record.connectionId, record.reason, mParts.players.release(record.connectionId));
    // Reports only when the last client leaves, not on every pass of an empty server.
    const bool someLeave = !records.empty();
    if (someLeave && mParts.connections.empty())
        reportClientless();
}

void ServerPackets::reportClientless() {
    const std::size_t players = world::playerManager ? world::playerManager->getPlayers().size() : 0;
    Debug(DebugType::Info) << "No client connected: " << players << " players, " << GhostObject::sAlive << " ghosts, "
                           << GhostSaveBufferEntry::sAlive << " ghost updates, " << SaveListEntry::sAlive
                           << " packet records, " << GameEvent::alive() << " events";
}

void ServerPackets::sendPass() {
    // Taken once, before the work, so the time spent sending counts towards the next pass and the
    // timers do not fall behind. The subtraction stays in double; only the small difference is
    // narrowed.
    const double now = io::exactTime();
    const auto elapsed = static_cast<float>(now - sPreviousSendTime);
    updateConnections(elapsed);
    processGameStateAndSendPackets();
    sPreviousSendTime = now;
}

void ServerPackets::updateConnections(float elapsed) {
    io::INetServer* server = mParts.network.netServer();
    if (!server)
        return;
    sTimerSyncCountdown -= elapsed;
    if (sTimerSyncCountdown <= 0.0f) {
        mParts.connections.sendGameEventToAll(TimerSyncEvent(mParts.game.timeLimit, worldSeconds()), true);
        // Restarted at the full period without carrying the overshoot, so a long frame causes one
        // event and not several.
        sTimerSyncCountdown = kTimerSyncPeriod;
        mParts.connections.chokeBandwidth();
    }
    for (const auto& [id, connection] : mParts.connections.all()) {
        connection->setSendTimer(connection->getSendTimer() - elapsed);
        connection->setGhostTimer(connection->getGhostTimer() - elapsed);
        int ping = 0;
        // When no ping can be had, the connection keeps its last one.
        if (server->getPing(id, &ping))
            connection->setLatestPing(ping);
        bool delivered = false;
        // Takes every notice waiting for this connection, in the order the network server gives
        // them, so that they stay matched with the packets kept.
        while (server->getPacketDeliveryStatus(id, delivered))
            if (!connection->handlePacketStatusNotification(delivered))
                mParts.connections.queueDisconnect(id, serverReason::kConnectionFailed);
    }
}

void ServerPackets::processGameStateAndSendPackets() {
    io::INetServer* server = mParts.network.netServer();
    if (!server)
        return;
    // The frame's datagrams leave together.
    server->beginSendBatch();
    for (const auto& [id, connection] : mParts.connections.all())
        if (connection->getSendTimer() <= 0.0f)
            sendPacket(id, *connection);
    server->endSendBatch();
}

void ServerPackets::sendPacket(int connectionId, ClientConnection& connection) {
    // A rate of 0 or less counts as one packet a second, which also avoids a division by zero.
    const float period = 1.0f / static_cast<float>(connection.getUpdateRate() > 0 ? connection.getUpdateRate() : 1);
    const float overshoot = std::fabs(connection.getSendTimer()) / period;
    // Keeps sends on a steady beat in spite of uneven frames. At 20 a second the period is 0.05; a
    // timer at -0.02 is 0.4 of a period late, so the next send is due in 0.03. At -0.12 the
    // lateness is 2.4 periods, and the result is again 0.03: missed sends are skipped, not caught
    // up.
    connection.setSendTimer(period * (1.0f - (overshoot - std::floor(overshoot))));
    // Until both hold, packets still go out, but without any scoping or ghost update.
    if (connection.isReady() && connection.isResetConfirmed()) {
        ServerScoping::followControlObject(connection, mParts.ticks.tickNumber());
        // Scoping has its own, separate timer, but it is looked at only when a packet is due, so
        // it never runs more often than the connection sends.
        if (connection.getGhostTimer() <= 0.0f) {
            mParts.scoping.updateGhostManager(connection);
            connection.setGhostTimer(kScopingPeriod);
        }
        if (IGhostManager* ghosts = connection.getGhostManager())
            ghosts->update(WorldPref::mTickCount);
    }
    io::BitStream& stream = connection.getSendStream();
    if (!connection.transmitMsgs()) {
        // A half-built packet would put the notices out of step with the packets kept.
        mParts.connections.queueDisconnect(connectionId, serverReason::kConnectionFailed);
        connection.newPacket(connection.getPacketSize());
        return;
    }
    // Nothing to send; the timer has already been set for the next period.
    if (stream.getByteSize() < 1)
        return;
    io::INetServer* server = mParts.network.netServer();
    const PResult result = server->bufferPacket(connectionId, &stream, 0);
    // An overflow only pauses sending, and the next packet accepted lifts the pause. Other
    // failures are logged and do not disconnect.
    if (result == io::PROk)
        connection.setSendingPaused(false);
    else if (result == io::PRSendBufferOverflow)
        connection.setSendingPaused(true);
    else
        debugError() << "Error buffering packet. Reason " << result;
    server->send(connectionId);
}

// Trims rather than empties: the oldest actions go until kMaxQueuedActions remain, so a burst from
// a client cannot leave an ever longer backlog.
void ServerPackets::clearPlayerActions() {
    for (const auto& [id, connection] : mParts.connections.all()) {
        GWPlayer* player = connection->getPlayer();
        ActionBuffer* buffer = player ? player->getActionBuffer() : nullptr;
        // The skipped actions' presses go on with the next: the player's machine has fired those shots.
        while (buffer && buffer->size() > static_cast<std::size_t>(kMaxQueuedActions))
            buffer->skipOldest();
    }
}

}  // namespace quor::gw
