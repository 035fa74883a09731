// The game server's network server and its answers.
#include "game/net/server/ServerNetwork.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "world/api/IPlayer.h"

#include <cstdio>
#include <new>

namespace quor::gw {

using namespace quor::tal2;

// Wraps one network server object through its life: make creates and configures it, open starts it
// on a port, receive fills a buffer that the next datagram overwrites, and shutDown ends it. The
// pointer doubles as the running state: a refused password or a failed open clears it, and the
// forwarding methods then do nothing or give a neutral answer. receive uses the pointer unchecked,
// so its caller asks running() first.
bool ServerNetwork::make(unsigned int version, const std::string& password, unsigned int maxConnections,
    const std::string& reconnectPassword, int reconnectSlots) {
    if (classManager)
        mNetServer.reset(
            static_cast<io::INetServer*>(classManager->createInstance(io::CID_NetServer, io::IID_INetServer, nullptr)));
    if (!mNetServer) {
        debugError() << "Failed to create server instance";
        return false;
    }
    mNetServer->setVersion(version);
    // A password no client could send would leave the server open to everybody: refuse to start.
    if (!mNetServer->setPassword(password)) {
        debugError() << "The server password was refused (it has " << password.size()
                     << " characters, at most 31 are allowed): the server does not start";
        mNetServer.reset();
        return false;
    }
    mNetServer->setMaxNumberOfConnections(maxConnections);
    mNetServer->setReconnectPassword(reconnectPassword, reconnectSlots);
    mReceiveBufferSize = mNetServer->getMaxPacketSize();
    mReceiveBuffer.reset(new (std::nothrow) unsigned char[mReceiveBufferSize]);
    return mReceiveBuffer != nullptr;
}

bool ServerNetwork::open(const std::string& address, int port) {
    if (!mNetServer || mNetServer->init(address, static_cast<unsigned int>(port), true) != io::PROk) {
        mNetServer.reset();
        return false;
    }
    mPort = port;
    // Cleared so that shareName passes the name on to this network server even when the one before
    // had the same name.
    mSharedName.clear();
    mStartTime = mNetServer->getTime();
    return true;
}

bool ServerNetwork::shutDown() {
    // Freed before the check below, because a failed open drops the network server but leaves the
    // buffer.
    mReceiveBuffer.reset();
    mReceiveBufferSize = 0;
    if (!mNetServer)
        return false;
    mNetServer->shutDown();
    mNetServer.reset();
    return true;
}

io::PResult ServerNetwork::receive(int& connectionId, unsigned int& length) {
    // The length goes in as the buffer's capacity and is overwritten by the call, so it is set
    // anew each time.
    length = mReceiveBufferSize;
    return mNetServer->receive(&connectionId, mReceiveBuffer.get(), &length);
}

void ServerNetwork::shareName(const std::string& name) {
    if (!mNetServer || name == mSharedName)
        return;
    mNetServer->setServerName(name);
    mSharedName = name;
}

void ServerNetwork::setPacketDropRatio(float ratio) {
    if (mNetServer)
        mNetServer->setPacketDropRatio(ratio);
}

bool ServerNetwork::connectionStatus(int connectionId, io::ConnectionStatus& status) const {
    return mNetServer && mNetServer->getConnectionStatus(connectionId, status);
}

void ServerNetwork::setStatsGathering(int connectionId, bool on) {
    if (mNetServer)
        mNetServer->setStatsGatheringEnabled(connectionId, on);
}

bool ServerNetwork::statsGathering(int connectionId) const {
    return mNetServer && mNetServer->getStatsGatheringEnabled(connectionId);
}

int ServerNetwork::maxConnections() const {
    return mNetServer ? static_cast<int>(mNetServer->getMaxNumberOfConnections()) : 0;
}

void ServerNetwork::setMaxConnections(int count) {
    // Without the clamp, the cast would turn -1 into the largest unsigned value.
    if (mNetServer)
        mNetServer->setMaxNumberOfConnections(static_cast<unsigned int>(count < 0 ? 0 : count));
}

std::string ServerNetwork::playerAddress(int playerId) const {
    world::IPlayer* player = world::playerManager ? world::playerManager->getPlayerFromId(playerId) : nullptr;
    if (!player)
        return std::string();
    if (player->getIsAIPlayer())
        return "bot";
    std::string address;
    int a = 0, b = 0, c = 0, d = 0, port = 0;
    // The player id serves as the connection id. All five numbers must be read: an address without
    // a port yields four, and the answer falls through to "localhost", as it does for a remote
    // player whose address cannot be had.
    if (player->getIsRemote() && mNetServer && mNetServer->getConnectionIp(playerId, address) &&
        std::sscanf(address.c_str(), "%d.%d.%d.%d:%d", &a, &b, &c, &d, &port) == 5) {
        char text[64];
        // Five ints take at most 11 characters each; with four separators and the terminator that
        // makes 60, within the 64.
        std::snprintf(text, sizeof text, "%d.%d.%d.%d:%d", a, b, c, d, port);
        return text;
    }
    return "localhost";
}

}  // namespace quor::gw
