// The link classes of the clients; the bandwidth choke runs after each change.
#include "game/net/server/GameServer.h"

namespace quor::gw {

namespace {

// CTNumTypes means "no change" and anything beyond it is not in the table.
bool isTableType(ConnectionType type) { return type >= CTConnecting && type < CTNumTypes; }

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
    for (const auto& [id, connection] : mConnections.all())
        if (connection->getConnectionType() > type)
            setConnectionType(id, type);
}

void GameServer::setBandwidthChokeLimit(int bytesPerSecond) {
    mSettings.bandwidthChokeLimit = bytesPerSecond;
    chokeBandwidth();
}

void GameServer::chokeBandwidth() { mConnections.chokeBandwidth(mSettings.bandwidthChokeLimit); }

}  // namespace quor::gw
