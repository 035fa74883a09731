// The network server's answers, the connection map, the connection types with the bandwidth choke, and the
// scoping of each connection's ghosts.
#include "game/net/server/GameServerNetworkLayer.h"

#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/GamePlayMode.h"
#include "game/api/IEventLogger.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "io/file/System.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

#include <cstdio>
namespace quor::gw {

using namespace quor::tal2;

namespace {

// CTNumTypes means "no change" and anything beyond it is not in the table.
bool isTableType(ConnectionType type) { return type >= CTConnecting && type < CTNumTypes; }

// Without a setup the scoping works with a view distance of zero.
float setupViewDistance() { return setup ? setup->getViewDistance() : 0.0f; }

}  // namespace

// The network server may be absent. Queries then answer with zero, false or an empty string, and
// setters do nothing.
float GameServerNetworkLayer::getPacketDropRatio() { return mNetServer ? mNetServer->getPacketDropRatio() : 0.0f; }

void GameServerNetworkLayer::setPacketDropRatio(float ratio) {
    if (mNetServer)
        mNetServer->setPacketDropRatio(ratio);
}

unsigned int GameServerNetworkLayer::getTime() { return mNetServer ? mNetServer->getTime() : 0; }

// When there is no network server, status is left as the caller passed it, so it should be read
// only after a true result.
bool GameServerNetworkLayer::getConnectionStatus(int connectionId, io::ConnectionStatus& status) {
    return mNetServer && mNetServer->getConnectionStatus(connectionId, status);
}

void GameServerNetworkLayer::setStatsGatheringEnabled(int connectionId, bool on) {
    if (mNetServer)
        mNetServer->setStatsGatheringEnabled(connectionId, on);
}

bool GameServerNetworkLayer::getStatsGatheringEnabled(int connectionId) {
    return mNetServer && mNetServer->getStatsGatheringEnabled(connectionId);
}

InfoBuffer* GameServerNetworkLayer::getGhostManagerInfoBuffer(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    // Null covers both an unknown connection and one without a ghost manager.
    return connection && connection->getGhostManager() ? connection->getGhostManager()->getInfoBuffer() : nullptr;
}

std::string GameServerNetworkLayer::getServerAddress() {
    return mNetServer ? mNetServer->getServerAddress() : std::string();
}

std::string GameServerNetworkLayer::getPlayerIPAndPort(int playerId) {
    world::IPlayer* player = getPlayer(playerId);
    if (!player)
        return std::string();
    if (player->getIsAIPlayer())
        return "bot";
    std::string address;
    int a = 0, b = 0, c = 0, d = 0, port = 0;
    // All five numbers must be read, four for the address and one for the port. Any other form, a
    // local player or a failed lookup falls through to "localhost".
    if (player->getIsRemote() && mNetServer && mNetServer->getConnectionIp(playerId, address) &&
        std::sscanf(address.c_str(), "%d.%d.%d.%d:%d", &a, &b, &c, &d, &port) == 5) {
        char text[64];
        // Writing the parsed numbers out again drops leading zeros and anything after the port.
        // Five ints of at most 11 characters, four separators and the terminator make 60, which
        // fits in the 64 bytes.
        std::snprintf(text, sizeof text, "%d.%d.%d.%d:%d", a, b, c, d, port);
        return text;
    }
    return "localhost";
}

bool GameServerNetworkLayer::isClientReady(int connectionId) {
    ClientConnection* connection = getClient(connectionId);
    return connection && connection->isReady();
}

void GameServerNetworkLayer::getFrameStats(int& first, int& second) const {
    first = 0;
    second = 0;
}

void GameServerNetworkLayer::sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) {
    if (!mNetServer)
        return;
    // With joinedOnly false, clients still in the middle of their join are reached too.
    // Connections without an event manager are passed over.
    for (const auto& [id, connection] : mConnections.all())
        if ((!joinedOnly || connection->isJoined()) && connection->getGameEventManager())
            connection->getGameEventManager()->addEvent(event);
}

void GameServerNetworkLayer::closeClientConnection(int connectionId, unsigned int reason, const std::string& text) {
    // The removal comes first and guards the rest: a second close of the same id ends here, and by
    // the time the network server closes the link, getClient no longer finds it.
    if (!mConnections.remove(connectionId))
        return;
    if (mNetServer)
        mNetServer->closeConnection(connectionId, reason, text);
}

bool GameServerNetworkLayer::setConnectionType(int connectionId, ConnectionType type) {
    ClientConnection* connection = getClient(connectionId);
    // CTNumTypes means "no change" and is refused here like any value outside the table, before it
    // can be compared with the maximum.
    if (!isTableType(type) || !connection)
        return false;
    // The second call passes the maximum itself, which is not above the maximum, so the lowering
    // goes one level deep and no further.
    if (type > mSettings.maxAllowedConnectionType)
        return setConnectionType(connectionId, mSettings.maxAllowedConnectionType);
    ServerConnections::applyConnectionType(*connection, type);
    // The share of the bandwidth depends on all connections, so a change to one runs the choke
    // over the whole map.
    chokeBandwidth();
    return true;
}

void GameServerNetworkLayer::setMaxAllowedConnectionType(ConnectionType type) {
    if (!isTableType(type))
        return;
    // Later calls to setConnectionType are held to this value. Raising it leaves existing
    // connections at their present type; only those above the new maximum are changed below, each
    // running the choke as it is lowered.
    mSettings.maxAllowedConnectionType = type;
    for (const auto& [id, connection] : mConnections.all())
        if (connection->getConnectionType() > type)
            setConnectionType(id, type);
}

void GameServerNetworkLayer::setBandwidthChokeLimit(int bytesPerSecond) {
    mSettings.bandwidthChokeLimit = bytesPerSecond;
    // The new limit takes effect at once instead of waiting for the next change of a connection
    // type.
    chokeBandwidth();
}

void GameServerNetworkLayer::addScopableGhost(io::NetworkableDescriptor* descriptor) {
    ServerScoping::addScopableGhost(mConnections.all(), descriptor, setupViewDistance());
}

// A confirmation can arrive after its object has been destroyed; the lookup then finds nothing and
// the result is false. Otherwise the object is added to what this connection can be sent as
// ghosts.
bool GameServerNetworkLayer::confirmGhost(int connectionId, unsigned int networkId) {
    ClientConnection* connection = getClient(connectionId);
    world::IObject* object = connection && io::networkManager
                                 ? io::networkManager->getObject(static_cast<unsigned short>(networkId))
                                 : nullptr;
    if (!object)
        return false;
    updateGhostable(*connection, object, true);
    return true;
}

void GameServerNetworkLayer::confirmReset(int connectionId) {
    // Sets the same flag that sendDatabase sets at the end of a join. An id without a connection
    // is ignored.
    if (ClientConnection* connection = getClient(connectionId))
        connection->setResetConfirmed(true);
}

void GameServerNetworkLayer::drawGhostPriorities(fx::IFont* font, int connectionId) {
    if (ClientConnection* connection = getClient(connectionId))
        ServerScoping::drawPriorities(*connection, font);
}

void GameServerNetworkLayer::updatePlayerControlObject(ClientConnection& connection) {
    const int tick = getTickNumber();
    // Nothing is updated before tick 1, nor for a connection that has no player or no ghost
    // manager yet.
    if (connection.getPlayer() && tick > 0 && connection.getGhostManager())
        connection.getGhostManager()->updatePlayerControlObject(connection.getPlayer(), tick);
}

void GameServerNetworkLayer::updateGhostManager(ClientConnection& connection) {
    // The view distance is read afresh for each call, so a change in the setup counts from the
    // next scoping on.
    if (mNetServer)
        mScoping.scope(connection, setupViewDistance());
}

}  // namespace quor::gw
