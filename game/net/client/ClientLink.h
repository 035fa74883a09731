#pragma once
// The game client's link to its server: the engine's UDP client and the one ClientConnection with its streams,
// the connection's state and type, and the passes of a frame. The received-packet pass reads one packet at a
// time and leaves its game events to the caller; a reason to disconnect found during the pass waits for its end.
#include "core/SmartPtr.h"
#include "game/api/ConnectionType.h"
#include "game/net/ClientConnection.h"
#include "io/api/INetClient.h"

#include <memory>
#include <optional>
#include <string>

namespace quor::gw {

class ClientRejoin;
class GWPlayer;
class InfoBuffer;

class ClientLink {
public:
    enum ConnectionState {
        Connected = 0,
        ConnectionProblem = 1,
        SendBufferOverflow = 2,
        Connecting = 3,
        NotConnected = 4
    };
    // What one read of the pass found: the link gone, no packet left, a packet with nothing for the game, or a
    // game packet whose events are read.
    enum class Received { Closed, None, Skipped, Game };

    static constexpr unsigned int kProtocolVersion = 1610;
    static constexpr int kDefaultPort = 14567;

    ClientLink();
    ~ClientLink();
    ClientLink(const ClientLink&) = delete;
    ClientLink& operator=(const ClientLink&) = delete;

    // The connect answer of IGameClient; 1 with the connection made.
    int connect(const std::string& host, int port, const std::string& password, float timeout,
        const std::string& reconnectPassword, InfoBuffer& info);
    // The network client closed and let go, its kick message kept; false when there was none.
    bool close();
    // After close: the connection goes and the state is back to unconnected.
    void dropConnection();

    bool isOpen() const { return mNetClient.get() != nullptr; }
    ClientConnection* connection() const { return mConnection.get(); }
    // The connection's game-event manager; null unconnected.
    IGameEventManager* events() const { return mConnection ? mConnection->getGameEventManager() : nullptr; }
    const std::string& serverAddress() const { return mServerAddress; }
    const std::string& password() const { return mPassword; }
    const std::string& lastKickMessage() const { return mLastKickMessage; }
    int state() const { return mConnectionState; }
    const std::string& stateString() const { return mStateString; }
    void updateStateString();

    void setConnectionType(ConnectionType type);
    ConnectionType connectionType() const { return mConnectionType; }
    void setCommandRate(float rate);
    float commandRate() const;
    void setPacketSize(int bytes);
    void setStatsGatheringEnabled(bool on);
    bool statsGatheringEnabled() const;
    float packetDropRatio() const;
    void setPacketDropRatio(float ratio);
    unsigned int time() const;
    bool connectionStatus(quor::tal2::io::ConnectionStatus& status) const;

    // The time of the last packet from the server, for createPlayer's wait.
    void notePacket();
    bool silentFor(double seconds) const;

    // The received-packet pass: begin, read until None or Closed (dispatching the received events of each Game
    // packet, then its ghosts), end. The end answers the reason to disconnect with, if any.
    void beginPass();
    Received receive(ClientRejoin& rejoin);
    // The game-event manager when the packet just read carried events; else null.
    IGameEventManager* receivedEvents() const;
    void readGhosts(GWPlayer* localPlayer);
    std::optional<int> endPass(bool reconnecting);
    // The pass's reason to disconnect, kept for its end; and one that wins over the server's code.
    void disconnectPending(int reason);
    void disconnectAfterPass(int reason);
    bool disconnectIsPending() const { return mDisconnectPending; }

    // The send pass: ping, delivery notices, and the connection's streams at its rate.
    void sendPass(int ticks, float elapsed);

private:
    quor::tal2::SmartPtr<quor::tal2::io::INetClient> mNetClient;
    std::unique_ptr<ClientConnection> mConnection;
    int mConnectionState = NotConnected;
    int mShownConnectionState = NotConnected;
    std::string mStateString;
    ConnectionType mConnectionType = CTConnecting;
    int mServerPort = kDefaultPort;
    std::string mServerAddress;
    std::string mPassword;
    std::string mLastKickMessage;
    // Exact time of the last packet from the server.
    double mLastPacketTime = 0.0;
    unsigned int mReceivedMask = 0;
    bool mDisconnectPending = false;
    int mPassReason = 0;
    int mPendingDisconnectReason = 0;
};

}  // namespace quor::gw
