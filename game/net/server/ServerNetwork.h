#pragma once
// ServerNetwork: the game server's network server (made at the start, gone at the disconnect) with its port,
// its receive buffer for one datagram and its start time, and the network server's answers the server gives
// on: the time, the drop ratio, each connection's status, statistics and address.
#include "core/SmartPtr.h"
#include "io/api/INetServer.h"

#include <memory>
#include <string>

namespace quor::gw {

class ServerNetwork {
public:
    static constexpr int kDefaultPort = 14567;

    // A new network server of the version with the join password, the connection limit and the reconnect
    // password for its slots; false without one (reported) or when it refuses the password (reported, and
    // none is kept), or when no receive buffer of its packet size can be had.
    bool make(unsigned int version, const std::string& password, unsigned int maxConnections,
        const std::string& reconnectPassword, int reconnectSlots);
    // Opens the socket on the address and port; false (and the network server goes) when it cannot.
    bool open(const std::string& address, int port);
    // The network server shuts down and goes, with the receive buffer; false when there was none.
    bool shutDown();

    quor::tal2::io::INetServer* netServer() const { return mNetServer.get(); }
    bool running() const { return mNetServer != nullptr; }
    int port() const { return mPort; }
    unsigned int startTime() const { return mStartTime; }
    // The next datagram into the receive buffer, as the network server answers it.
    quor::tal2::io::PResult receive(int& connectionId, unsigned int& length);
    const unsigned char* received() const { return mReceiveBuffer.get(); }
    // The settings' server name for the information answer, when it differs from the one given last.
    void shareName(const std::string& name);

    // The network server's answers; neutral without one.
    unsigned int time() const { return mNetServer ? mNetServer->getTime() : 0; }
    float packetDropRatio() const { return mNetServer ? mNetServer->getPacketDropRatio() : 0.0f; }
    void setPacketDropRatio(float ratio);
    bool connectionStatus(int connectionId, quor::tal2::io::ConnectionStatus& status) const;
    void setStatsGathering(int connectionId, bool on);
    bool statsGathering(int connectionId) const;
    std::string address() const { return mNetServer ? mNetServer->getServerAddress() : std::string(); }
    int maxConnections() const;
    void setMaxConnections(int count);
    // "bot", the address of a remote human's connection, or "localhost"; empty without such a player.
    std::string playerAddress(int playerId) const;

private:
    quor::tal2::SmartPtr<quor::tal2::io::INetServer> mNetServer;
    int mPort = kDefaultPort;
    std::unique_ptr<unsigned char[]> mReceiveBuffer;
    unsigned int mReceiveBufferSize = 0;
    unsigned int mStartTime = 0;
    std::string mSharedName;
};

}  // namespace quor::gw
