// The link classes of the clients and the share of the total bandwidth each connection may use.
#include "game/net/server/GameServer.h"

#include "game/api/IStreamManagers.h"
#include "game/net/events/SessionEvents.h"

namespace quor::gw {

namespace {

// CTNumTypes means "no change" and anything beyond it is not in the table.
bool isTableType(ConnectionType type) { return type >= CTConnecting && type < CTNumTypes; }

constexpr int kMinChokedPacketSize = 260;
constexpr int kMinChokedUpdateRate = 10;
constexpr int kUpdateRateStep = 5;

}  // namespace

bool GameServer::setConnectionType(int connectionId, ConnectionType type) {
    ClientConnection* connection = getClient(connectionId);
    if (!isTableType(type) || !connection)
        return false;
    if (type > mSettings.maxAllowedConnectionType)
        return setConnectionType(connectionId, mSettings.maxAllowedConnectionType);
    connection->setConnectionType(type);
    changeUpdateFrequency(*connection, connection->getConnectionSettings().updateRate);
    connection->setPacketSize(connection->getConnectionSettings().serverPacketSize);
    chokeBandwidth();
    return true;
}

void GameServer::setMaxAllowedConnectionType(ConnectionType type) {
    if (!isTableType(type))
        return;
    mSettings.maxAllowedConnectionType = type;
    for (const auto& [id, connection] : mConnections)
        if (connection->getConnectionType() > type)
            setConnectionType(id, type);
}

bool GameServer::changeUpdateFrequency(ClientConnection& connection, int rate) {
    connection.setUpdateRate(rate);
    return true;
}

void GameServer::setBandwidthChokeLimit(int bytesPerSecond) {
    mSettings.bandwidthChokeLimit = bytesPerSecond;
    chokeBandwidth();
}

void GameServer::chokeBandwidth() {
    const int limit = mSettings.bandwidthChokeLimit;
    if (limit == 0 || mConnections.empty())
        return;
    auto demand = [](const ClientConnection& c) {
        return static_cast<float>(c.getPacketSize()) * static_cast<float>(c.getUpdateRate());
    };
    int total = 0;
    for (const auto& [id, connection] : mConnections)
        total += static_cast<int>(demand(*connection));
    if (total <= limit)
        return;
    const unsigned int share = static_cast<unsigned int>(limit) / static_cast<unsigned int>(mConnections.size());
    for (const auto& [id, connection] : mConnections) {
        ClientConnection& c = *connection;
        if (!(demand(c) > static_cast<float>(share)) || c.getUpdateRate() <= 0)
            continue;
        const int newSize = static_cast<int>(static_cast<float>(share) / static_cast<float>(c.getUpdateRate()));
        if (newSize > kMinChokedPacketSize) {
            c.setPacketSize(newSize);
        } else if (c.getUpdateRate() > kMinChokedUpdateRate) {
            const int rate = c.getUpdateRate() - kUpdateRateStep;
            changeUpdateFrequency(c, rate < kMinChokedUpdateRate ? kMinChokedUpdateRate : rate);
            if (IGameEventManager* events = c.getGameEventManager())
                events->addEvent(UpdateRateEvent(c.getUpdateRate()));
        }
    }
}

}  // namespace quor::gw
