// The connection map, the events sent, the queued disconnects, the players the server holds, the link
// classes and the bandwidth choke.
#include "game/net/server/ServerConnections.h"

#include "game/api/IStreamManagers.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerNetwork.h"
#include "io/api/PResult.h"

#include <algorithm>

namespace quor::gw {

namespace {

// Keeps the server's clients in one map keyed by connection id, and everything here works on that
// map or on the lists beside it. Disconnects are only queued; the caller takes the list and closes
// the connections, so no loop here removes an entry from the map it walks. Link class, packet size
// and update rate are set together, and each change of class or limit ends in chokeBandwidth,
// which cuts back the heaviest senders.
constexpr int kMinChokedPacketSize = 260;
constexpr int kMinChokedUpdateRate = 10;
constexpr int kUpdateRateStep = 5;

// The demand in bytes per second: 600-byte packets at 30 a second ask for 18000.
float demandOf(const ClientConnection& c) {
    return static_cast<float>(c.getPacketSize()) * static_cast<float>(c.getUpdateRate());
}

// CTNumTypes means "no change" and anything beyond it is not in the table.
bool isTableType(ConnectionType type) { return type >= CTConnecting && type < CTNumTypes; }

}  // namespace

ServerConnections::ServerConnections(const ServerNetwork& network, GameServerSettings& settings)
    : mNetwork(network), mSettings(settings) {}

// The map owns the connection, so the returned pointer is good only until that id is removed or
// the map cleared. The id is stored as given while getClient looks up its low byte, so ids must
// lie between 0 and 255.
ClientConnection* ServerConnections::add(int connectionId) {
    std::unique_ptr<ClientConnection>& connection = mConnections[connectionId];
    if (!connection) {
        connection = std::make_unique<ClientConnection>(ConnectionEnd::Server);
        connection->setConnectionId(connectionId);
    }
    return connection.get();
}

void ServerConnections::closeClientConnection(int connectionId, unsigned int reason, const std::string& text) {
    // An id that is not in the map ends here, so a repeated close does not reach the network
    // server.
    if (!remove(connectionId))
        return;
    if (quor::tal2::io::INetServer* server = mNetwork.netServer())
        server->closeConnection(connectionId, reason, text);
}

bool ServerConnections::isReady(int connectionId) const {
    ClientConnection* connection = getClient(connectionId);
    return connection && connection->isReady();
}

void ServerConnections::sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) {
    if (!mNetwork.running())
        return;
    for (const auto& [id, connection] : mConnections)
        if ((!joinedOnly || connection->isJoined()) && connection->getGameEventManager())
            connection->getGameEventManager()->addEvent(event);
}

bool ServerConnections::sendTo(int connectionId, const StreamableEvent& event, bool joinedOnly) {
    // This has to come before the lookup, because the low byte of -1 is 255 and would name a real
    // id. The joinedOnly flag matters only for this broadcast; a single connection gets the event
    // whether it has joined or not.
    if (connectionId == -1) {
        sendGameEventToAll(event, joinedOnly);
        return true;
    }
    ClientConnection* connection = getClient(connectionId);
    return connection && connection->getGameEventManager() && connection->getGameEventManager()->addEvent(event);
}

void ServerConnections::forgetDisconnects(int connectionId) {
    std::erase_if(mDisconnects, [&](const Disconnect& record) { return record.connectionId == connectionId; });
}

// The swap leaves an empty queue behind, so a disconnect queued while the caller works through the
// list waits for the next call.
std::vector<ServerConnections::Disconnect> ServerConnections::takeDisconnects() {
    std::vector<Disconnect> taken;
    taken.swap(mDisconnects);
    return taken;
}

// The limit is strict: made at 10 with a timeout of 30, a connection is still spared at 40.
// Calling again before the connection is removed queues it a second time.
void ServerConnections::queueUnjoined(double now, double timeOut) {
    for (const auto& [id, connection] : mConnections)
        if (!connection->isJoined() && now - connection->getMadeTime() > timeOut)
            queueDisconnect(id, quor::tal2::io::PRTimeOut);
}

void ServerConnections::releaseAll() {
    mOwnedPlayers.removeAll();
    mConnections.clear();
}

// The human flag must be the same here and in releasePlayer, or the human count drifts.
void ServerConnections::holdPlayer(GWPlayer* player, bool human) {
    mOwnedPlayers.hold(player);
    if (human)
        ++mHumanPlayers;
    ++mAllPlayers;
}

void ServerConnections::releasePlayer(GWPlayer* player, bool human) {
    if (human)
        --mHumanPlayers;
    --mAllPlayers;
    mOwnedPlayers.remove(player);
}

bool ServerConnections::setConnectionType(int connectionId, ConnectionType type) {
    ClientConnection* connection = getClient(connectionId);
    if (!isTableType(type) || !connection)
        return false;
    // The second call passes exactly the maximum, so the recursion stops after one step.
    if (type > mSettings.maxAllowedConnectionType)
        return setConnectionType(connectionId, mSettings.maxAllowedConnectionType);
    connection->setConnectionType(type);
    // The class is set first because the settings read here and below belong to it. Both values
    // start again from the class's own, undoing earlier choking, and are then choked afresh.
    changeUpdateFrequency(*connection, connection->getConnectionSettings().updateRate);
    connection->setPacketSize(connection->getConnectionSettings().serverPacketSize);
    chokeBandwidth();
    return true;
}

void ServerConnections::setMaxAllowedConnectionType(ConnectionType type) {
    if (!isTableType(type))
        return;
    mSettings.maxAllowedConnectionType = type;
    // Lowering a connection changes it in place and leaves the map's entries alone, so the loop
    // stays valid.
    for (const auto& [id, connection] : mConnections)
        if (connection->getConnectionType() > type)
            setConnectionType(id, type);
}

void ServerConnections::setBandwidthChokeLimit(int bytesPerSecond) {
    mSettings.bandwidthChokeLimit = bytesPerSecond;
    chokeBandwidth();
}

// With a limit of 30000 and three clients, each share is 10000. A client sending 1000 bytes 20
// times a second is cut to 500-byte packets. One sending 600 bytes 50 times a second would need
// 200-byte packets, too small, so it keeps its size and drops to 45 updates. A call takes one such
// step per client, so the demand can still exceed the share afterwards.
void ServerConnections::chokeBandwidth() {
    const int limit = mSettings.bandwidthChokeLimit;
    if (limit == 0 || mConnections.empty())
        return;
    int total = 0;
    for (const auto& [id, connection] : mConnections)
        total += static_cast<int>(demandOf(*connection));
    if (total <= limit)
        return;
    const unsigned int share = static_cast<unsigned int>(limit) / static_cast<unsigned int>(mConnections.size());
    for (const auto& [id, connection] : mConnections) {
        ClientConnection& c = *connection;
        // The rate is a divisor below, so a connection without one is passed over.
        if (!(demandOf(c) > static_cast<float>(share)) || c.getUpdateRate() <= 0)
            continue;
        const int newSize = static_cast<int>(static_cast<float>(share) / static_cast<float>(c.getUpdateRate()));
        if (newSize > kMinChokedPacketSize) {
            c.setPacketSize(newSize);
        } else if (c.getUpdateRate() > kMinChokedUpdateRate) {
            const int rate = c.getUpdateRate() - kUpdateRateStep;
            // The rate stops at 10: from 12 a step would give 7, which is raised to 10.
            changeUpdateFrequency(c, rate < kMinChokedUpdateRate ? kMinChokedUpdateRate : rate);
            if (IGameEventManager* events = c.getGameEventManager())
                events->addEvent(UpdateRateEvent(c.getUpdateRate()));
        }
    }
}

}  // namespace quor::gw
