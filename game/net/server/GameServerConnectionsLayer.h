#pragma once
// The game server's connections: the network server, the connection map, the join and the players made,
// the pace and bandwidth of each connection and the scoping of its ghosts. It owns those parts and answers
// their share of the server's interfaces as one-line forwards; what it needs of the rest of the game it asks
// through the parts' hosts, which the game server implements.
#include "core/SmartPtr.h"
#include "game/api/InfoBuffer.h"
#include "game/net/server/GameServerSettingsAccess.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerJoin.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerScoping.h"
#include "io/api/INetServer.h"

#include <memory>
#include <string>

namespace quor::gw {

class StreamableEvent;

class GameServerConnectionsLayer : public GameServerSettingsAccess,
                                   protected ServerConnections::PaceHost,
                                   private ServerJoin::Host,
                                   private ServerPlayers::Host {
public:
    static constexpr int kDefaultPort = 14567;
    // Disconnect reasons of the server's own.
    static constexpr unsigned int kReasonContentCheck = 27;
    static constexpr unsigned int kReasonConnectionFailed = 28;
    static constexpr unsigned int kReasonStreamRefused = 29;
    // Seconds a new connection has to answer its challenge (a client answers at once): one that does not is
    // dropped, so that connections that never join hold no place at the network server.
    static constexpr double kJoinTimeOut = 30.0;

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
    void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) override;

    // The connections by id.
    const ServerConnectionMap& getConnections() const { return mConnections.all(); }
    quor::tal2::io::INetServer* getNetServer() const { return mNetServer.get(); }
    ClientConnection* getClient(int connectionId) { return mConnections.find(connectionId); }
    // A new connection of that id in the connection map (the one there already, when there is one).
    ClientConnection* addConnection(int connectionId) { return mConnections.add(connectionId); }
    // A disconnect carried out at the next frame's receive pass.
    void queueDisconnect(int connectionId, unsigned int reason) { mConnections.queueDisconnect(connectionId, reason); }
    // The connection of that id goes and the network server closes it; nothing without one.
    void closeClientConnection(int connectionId, unsigned int reason, const std::string& text) override;
    // Queues the end of every connection that has not answered its challenge within kJoinTimeOut.
    void dropUnjoinedConnections();

    // The join (ServerJoin). Admits a client: the level, the map list, the database, the welcome lines and the
    // rules go to it; the result of the last event queued.
    bool authentificationOk(int ignored, int connectionId);
    bool sendMapList(int connectionId);
    bool sendDatabase(int connectionId);
    // The player's vehicle to every joined connection (-1) or to one, unless it is the default vehicle.
    bool sendVehicleStatus(GWPlayer* player, int connectionId) override;
    bool sendSimulationMsg(int connectionId, bool on);
    // The content answer of the connection's AckEvent, judged by the running mod's content check.
    bool checkContent(const ClientConnection& connection, unsigned int answer) {
        return ServerJoin::checkContent(connection, answer, getContentChecksum());
    }

    // The players made (ServerPlayers). The remote player a connection asks for; the connection is closed when
    // none can be made.
    void createRemotePlayer(int connectionId, int team, const std::string& name) {
        ServerPlayers::createRemote(*this, mConnections, playerRules(), connectionId, team, name);
    }
    int createPlayer(const std::string& name, int team, quor::tal2::rend::IRenderView* view, const Pos3& position,
        bool isAI) override;
    // The common part: a player of that id with its free camera, or null.
    GWPlayer* createPlayer(const std::string& name, int team, int id, const Pos3& position, const Vec3& rotation,
        bool isAI) {
        return ServerPlayers::create(*this, mConnections, playerRules(), name, team, id, position, rotation, isAI);
    }
    // The id of the next player the server makes (a bot, the host), so ids come back as players go and a bot
    // never takes a client's; -1 when none is left.
    int freeServerPlayerId() const {
        return ServerPlayers::freeId(mConnections.all(),
            mNetServer ? static_cast<int>(mNetServer->getMaxNumberOfConnections()) : 0);
    }
    int createAIPlayer(const std::string& name, int team, KitType kit, const Pos3& position) override;
    int createUnspawnedAIPlayer(const std::string& name, int team) override;
    void setTeam(GWPlayer* player, int team) override {
        ServerPlayers::setTeam(*this, mSettings, player, team, localHumanPlayer() != nullptr);
    }
    void setTeam(int team) override;
    bool changePlayerName(unsigned char playerId, const std::string& name) {
        return ServerPlayers::rename(*this, getPlayer(playerId), name);
    }
    int getHumanPlayerCount() const { return mConnections.humanPlayers(); }
    int getAllPlayerCount() const { return mConnections.allPlayers(); }

    // The relayed requests and remote commands held back by their pace, handled as it allows; every frame.
    void handlePacedRequests() { mConnections.handlePacedRequests(*this, mNetServer.get()); }
    // A relayed request of the connection, handled now or when its pace allows.
    void offerPacedRequest(int connectionId, const PacedRequest& request) {
        mConnections.offerPacedRequest(*this, connectionId, request);
    }
    void handleRemoteCommand(int connectionId, const RemoteCommand& command) override;
    // A relayed request whose turn has come: a new name, a radio call or a ballot of the connection's player.
    void handleRelayedRequest(int connectionId, const PacedRequest& request) override;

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
    void addStaticGhosts(ClientConnection& connection) override { ServerScoping::addStaticGhosts(connection); }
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
    ~GameServerConnectionsLayer() = default;

    // The frame's scoping steps, which tests record.
    virtual void updateStateMasks() { mScoping.updateStateMasks(mConnections.all()); }
    virtual void updatePlayerControlObject(ClientConnection& connection);
    virtual void updateGhostManager(ClientConnection& connection);
    // A new connection is greeted; one under an id still held starts afresh.
    virtual void acceptClientConnection(int connectionId);

    // What the connections ask of the game: the tick number, which the frame advances; the checks of the
    // level's scripts and content; what a client leaves behind goes (the player's name, empty for none).
    virtual int getTickNumber() const = 0;
    virtual unsigned char getScriptCheck() const = 0;
    virtual unsigned int getContentChecksum() const = 0;
    virtual std::string releaseClient(int connectionId) = 0;
    // The round's countdown to the next spawn wave.
    virtual float waveCountdown() const = 0;
    // A relayed radio call on this machine's display, and a relayed ballot.
    virtual void showHostRadio(GWPlayer* sender, int messageId, bool teamRadio) = 0;
    virtual bool castVote(int type, int voter, int subject, int option, int team) = 0;
    // The world time in whole seconds (0 before it starts).
    static unsigned int worldSeconds();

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
    // The event to every connection (-1), or to the one of that id: false without it.
    bool sendEventTo(int connectionId, const StreamableEvent& event, bool joinedOnly);
    ServerPlayers::Rules playerRules() { return {mSettings, mRound, waveCountdown(), getMaxNrOfPlayers()}; }

    ServerScoping mScoping;
};

}  // namespace quor::gw
