#pragma once
// The game server's network: the network server and its answers, the connection map, the connection types with
// the bandwidth choke, and the scoping of each connection's ghosts. It owns those parts and answers their share of
// the server's interfaces as one-line forwards.
#include "core/SmartPtr.h"
#include "game/api/InfoBuffer.h"
#include "game/net/server/GameServerSettingsAccess.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerScoping.h"
#include "io/api/INetServer.h"

#include <memory>
#include <string>

namespace quor::gw {

class StreamableEvent;

class GameServerNetworkLayer : public GameServerSettingsAccess {
public:
    static constexpr int kDefaultPort = 14567;

    // IGameNetworked: the server's link is the fastest kind; the rest asks the network server.
    void setConnectionType(ConnectionType) override {}
    ConnectionType getConnectionType() override { return CTLanT1; }
    float getPacketDropRatio() override;
    void setPacketDropRatio(float ratio) override;
    unsigned int getTime() override;
    InfoBuffer* getInfoBuffer() override { return &mInfoBuffer; }
    bool getConnectionStatus(int connectionId, quor::tal2::io::ConnectionStatus& status) override;
    InfoBuffer* getGhostManagerInfoBuffer(int connectionId) override;
    void setStatsGatheringEnabled(int connectionId, bool on) override;
    bool getStatsGatheringEnabled(int connectionId) override;
    std::string getServerAddress() override;
    std::string getIP() override { return getServerAddress(); }
    int getPort() override { return mPort; }
    // "bot", the address of a remote human's connection, or "localhost"; empty without such a player.
    std::string getPlayerIPAndPort(int playerId) override;
    bool isClientReady(int connectionId) override;
    void getFrameStats(int& first, int& second) const override;
    // The event to every connection, or only to those that have joined.
    virtual void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly);

    // The connections by id.
    const ServerConnectionMap& getConnections() const { return mConnections.all(); }
    quor::tal2::io::INetServer* getNetServer() const { return mNetServer.get(); }
    ClientConnection* getClient(int connectionId) { return mConnections.find(connectionId); }
    // A new connection of that id in the connection map (the one there already, when there is one).
    ClientConnection* addConnection(int connectionId) { return mConnections.add(connectionId); }
    // A disconnect carried out at the next frame's receive pass.
    void queueDisconnect(int connectionId, unsigned int reason) { mConnections.queueDisconnect(connectionId, reason); }
    // The connection of that id goes and the network server closes it; nothing without one.
    virtual void closeClientConnection(int connectionId, unsigned int reason, const std::string& text);

    // Connection types and the bandwidth choke (GameServerConnectionsLayer.cpp). A type outside CTConnecting to
    // CTLanT1 is refused; one above the maximum allowed is lowered to it. The choke runs after each change.
    virtual bool setConnectionType(int connectionId, ConnectionType type);
    void setMaxAllowedConnectionType(ConnectionType type) override;
    bool changeUpdateFrequency(ClientConnection& connection, int rate) {
        return ServerConnections::changeUpdateFrequency(connection, rate);
    }
    void setBandwidthChokeLimit(int bytesPerSecond) override;
    virtual void chokeBandwidth() { mConnections.chokeBandwidth(mSettings.bandwidthChokeLimit); }

    // Scoping of ghosts and the frame's state masks (ServerScoping). Team mates' and flag carriers' vehicles
    // always go out (0.03, forced).
    float calculateObjectPriority(quor::tal2::io::NetworkableDescriptor* descriptor, float viewThreshold,
        GWPlayer* player, const quor::tal2::Mat4& camera, const quor::tal2::Vec3& speed, float range,
        float rangeSquared) {
        return ServerScoping::objectPriority(descriptor, viewThreshold, player, camera, speed, range, rangeSquared);
    }
    bool getRelevantObjects(ClientConnection& connection, const quor::tal2::Mat4& camera, float range) {
        return mScoping.relevantObjects(connection, camera, range);
    }
    void addScopableGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override;
    void addStaticGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override {
        ServerScoping::addStaticGhost(mConnections.all(), descriptor);
    }
    void removeGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override {
        mScoping.removeGhost(mConnections.all(), descriptor);
    }
    virtual void addStaticGhosts(ClientConnection& connection) { ServerScoping::addStaticGhosts(connection); }
    bool confirmGhost(int connectionId, unsigned int networkId) override;
    void confirmReset(int connectionId) override;
    void updateGhostable(ClientConnection& connection, quor::tal2::world::IObject* object, bool add) {
        ServerScoping::updateGhostable(connection, object, add);
    }
    void drawGhostPriorities(quor::tal2::fx::IFont* font, int connectionId) override;
    const IGhostManager::ChangedMasks& getStateMasks() const { return mScoping.stateMasks(); }
    const std::vector<quor::tal2::io::NetworkableDescriptor*>& getRelevantScopables() const {
        return mScoping.relevantScopables();
    }

protected:
    ~GameServerNetworkLayer() = default;

    // The frame's scoping steps, which tests record.
    virtual void updateStateMasks() { mScoping.updateStateMasks(mConnections.all()); }
    virtual void updatePlayerControlObject(ClientConnection& connection);
    virtual void updateGhostManager(ClientConnection& connection);
    // The tick number, which the frame advances.
    virtual int getTickNumber() const = 0;

    // For the layers above: the connections with their pace and players made, and the network server.
    ServerConnections& connections() { return mConnections; }
    quor::tal2::io::INetServer* netServer() const { return mNetServer.get(); }

    // The network server with its port and receive buffer, as the start makes them, and the server's
    // information buffer. The frame's own code uses them by name.
    quor::tal2::SmartPtr<quor::tal2::io::INetServer> mNetServer;
    int mPort = kDefaultPort;
    std::unique_ptr<unsigned char[]> mReceiveBuffer;
    unsigned int mReceiveBufferSize = 0;
    InfoBuffer mInfoBuffer;
    // The connections, their disconnects and pace, the players the server made and the join's counts.
    ServerConnections mConnections;

private:
    ServerScoping mScoping;
};

}  // namespace quor::gw
