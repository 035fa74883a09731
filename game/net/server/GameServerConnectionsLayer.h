#pragma once
// The game server's connections: the join, the players made and the pace of each connection's relayed requests,
// over the network layer's connection map. It owns those parts and answers their share of the server's interfaces
// as one-line forwards; what it needs of the rest of the game it asks through the parts' hosts, which the game
// server implements.
#include "game/net/server/GameServerNetworkLayer.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerJoin.h"
#include "game/net/server/ServerPlayers.h"

#include <string>

namespace quor::gw {

class StreamableEvent;

class GameServerConnectionsLayer : public GameServerNetworkLayer,
                                   protected ServerConnections::PaceHost,
                                   private ServerJoin::Host,
                                   private ServerPlayers::Host {
public:
    // Disconnect reasons of the server's own.
    static constexpr unsigned int kReasonContentCheck = 27;
    static constexpr unsigned int kReasonConnectionFailed = 28;
    static constexpr unsigned int kReasonStreamRefused = 29;
    // Seconds a new connection has to answer its challenge (a client answers at once): one that does not is
    // dropped, so that connections that never join hold no place at the network server.
    static constexpr double kJoinTimeOut = 30.0;

    // What the join's and the players' hosts ask that the network layer answers.
    void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) override {
        GameServerNetworkLayer::sendGameEventToAll(event, joinedOnly);
    }
    void closeClientConnection(int connectionId, unsigned int reason, const std::string& text) override {
        GameServerNetworkLayer::closeClientConnection(connectionId, reason, text);
    }
    void addStaticGhosts(ClientConnection& connection) override { GameServerNetworkLayer::addStaticGhosts(connection); }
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


protected:
    ~GameServerConnectionsLayer() = default;

    // A new connection is greeted; one under an id still held starts afresh.
    virtual void acceptClientConnection(int connectionId);

    // What the connections ask of the game: the checks of the level's scripts and content; what a client leaves
    // behind goes (the player's name, empty for none).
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


private:
    // The event to every connection (-1), or to the one of that id: false without it.
    bool sendEventTo(int connectionId, const StreamableEvent& event, bool joinedOnly);
    ServerPlayers::Rules playerRules() { return {mSettings, mRound, waveCountdown(), getMaxNrOfPlayers()}; }

};

}  // namespace quor::gw
