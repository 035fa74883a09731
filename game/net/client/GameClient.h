#pragma once
// GameClient: the client side of a network game while the player is on a server, a set of parts it owns: the
// link to the server, the wait for a restarting server, the session, the frame clock, the messages, the
// requests, the prediction, the vehicles, the effects and the players. Each frame it reads what the server
// sent (game events first, each handled by the row of its type, then ghosts), runs the due ticks while the
// server lets it simulate, and sends the local player's actions at the connection's rate.
#include "core/RefCounted.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/net/client/ClientEffects.h"
#include "game/net/client/ClientLink.h"
#include "game/net/client/ClientMessages.h"
#include "game/net/client/ClientPlayers.h"
#include "game/net/client/ClientPrediction.h"
#include "game/net/client/ClientReasons.h"
#include "game/net/client/ClientRejoin.h"
#include "game/net/client/ClientRequests.h"
#include "game/net/client/ClientSession.h"
#include "game/net/client/ClientTicks.h"
#include "game/net/client/ClientVehicles.h"
#include "game/rules/Game.h"

namespace quor::gw {

class DownloadManagerEvent;
class GameEvent;
class SetLevelEvent;

class GameClientBases : public Game, public IGameClient {
protected:
    ~GameClientBases() = default;
};

class GameClient : public quor::tal2::RefCountedOn<GameClientBases, IGame, IGameClient> {
    using IPlayerObject = quor::tal2::world::IPlayerObject;

public:
    static constexpr int kReasonDisconnected = clientReason::kDisconnected;
    static constexpr auto Connected = ClientLink::Connected, NotConnected = ClientLink::NotConnected;

    // The class factory's steps: null with an outer object; otherwise a new client seen as iid, or null
    // (the client released) when it does not answer iid.
    template <class Client>
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        return outer ? nullptr : answer(new Client(), iid);
    }

    GameClient();
    ~GameClient() override;

    // IGame.
    bool init() override;
    bool load() override;
    bool unload() override { return true; }
    bool close() override { return true; }
    int createPlayer(const std::string& name, int controlMap, quor::tal2::rend::IRenderView* view,
        const Pos3& position, bool ai) override;
    void update(int ticks, float tickLength) override;
    void handleCollisionForProjectile(IObject* object, IObject* other, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int material, int otherMaterial) override;
    void handleCollision(IObject* object, IObject* other, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int material, int otherMaterial) override;
    void handleExplosion(const Pos3& position, float radius, int, float shake, int, quor::tal2::world::IArmor* armor,
        int, int, float, IObject*, float, bool, bool) override;
    void handlePickup(IPlayerObject*, quor::tal2::world::IPlayer*, IPlayerObject*, bool) override {}
    void handleDrop(IPlayerObject*, quor::tal2::world::IPlayer*, IPlayerObject*, bool) override {}
    bool spawnObject(const std::string&, const Pos3&, const Vec3&) override { return false; }
    IObject* spawnObject(const quor::tal2::world::IObjectTemplate*, const Pos3&, const Vec3&) override { return {}; }
    void destroyObject(IObject* object) override;
    std::string getGameLevelPath() override { return mSession.levelPath(); }
    bool changePlayerName(const std::string& name) override;
    void handleChatMessage(const ChatMessage& message) override { mMessages.chat(message, mPlayers); }
    void addTextToChatWindow(const char* text) override { mMessages.addChatLine(text); }
    void setTeam(GWPlayer* player, int team) override;
    using Game::spawnPlayer;
    bool spawnPlayer(GWPlayer*) override { return true; }

    // IGameNetworked.
    void setConnectionType(ConnectionType type) override { mLink.setConnectionType(type); }
    ConnectionType getConnectionType() override { return mLink.connectionType(); }
    float getPacketDropRatio() override { return mLink.packetDropRatio(); }
    void setPacketDropRatio(float ratio) override { mLink.setPacketDropRatio(ratio); }
    unsigned int getTime() override { return mLink.time(); }
    bool simulationActive() override { return mTicks.simulationActive(); }
    void disconnect(int reason) override;
    std::string getStateString() override { return mLink.stateString(); }
    InfoBuffer* getInfoBuffer() override { return &mMessages.info(); }
    void setTeam(int team) override { setTeam(getLocalPlayer(), team); }
    bool confirmGhost(int connectionId, unsigned int networkId) override;
    void confirmReset(int) override {}

    // IGameClient.
    int connectToServer(const std::string& host, int port, const std::string& password, float timeout) override;
    bool getConnectionStatus(quor::tal2::io::ConnectionStatus& s) override { return mLink.connectionStatus(s); }
    void setCommandRate(float rate) override { mLink.setCommandRate(rate); }
    float getCommandRate() override { return mLink.commandRate(); }
    void setClientsidePrediction(bool on) override { mPrediction.setClientsidePrediction(on); }
    bool getClientsidePrediction() override { return mPrediction.clientsidePrediction(); }
    void setClientsideSleepingPhysics(bool on) override { mPrediction.setSleepingPhysics(on); }
    bool getClientsideSleepingPhysics() override { return mPrediction.sleepingPhysics(); }
    void setClientsideSleepingPhysicsDist(float distance) override { mPrediction.setSleepingPhysicsDist(distance); }
    // Whether the distance differs from 0 (1 or 0), not the distance.
    float getClientsideSleepingPhysicsDist() override { return mPrediction.sleepsByDistance() ? 1.0f : 0.0f; }
    // The network client's statistics: on for any value but 0.
    void setNetworkStatsGatheringEnabled(float on) override { mLink.setStatsGatheringEnabled(on != 0.0f); }
    float getNetworkStatsGatheringEnabled() override { return mLink.statsGatheringEnabled() ? 1.0f : 0.0f; }
    // Sent to the server in the remote-console event; 0 while remote administration is off or unconnected.
    bool execRemoteCommand(const std::string& command) override;

    // The client's own.
    const std::string& getUniqueSessionString() const { return mSession.sessionString(); }
    const std::string& getServerAddress() const { return mLink.serverAddress(); }
    std::string getIpAndPortOfServer() const { return mLink.serverAddress(); }
    void setStatsGatheringEnabled(bool on) { mLink.setStatsGatheringEnabled(on); }
    bool getStatsGatheringEnabled() { return mLink.statsGatheringEnabled(); }
    void setClientPacketSize(int bytes) { mLink.setPacketSize(bytes); }
    std::string getLastKickMessage() const { return mLink.lastKickMessage(); }
    bool getReconnect() const { return mRejoin.pending(); }
    void clearReconnect() override { mRejoin.setPending(false); }
    int getConnectionState() const { return mLink.state(); }
    bool getPredictionSuspended() const { return mPrediction.suspended(); }
    GWPlayer* getLocalPlayer() const { return mPlayers.local(); }
    ClientConnection* getConnection() const { return mLink.connection(); }
    const std::map<unsigned char, GWPlayer*>& getRemotePlayers() const { return mPlayers.remotes(); }
    GWPlayer* findPlayer(unsigned char playerId) const { return mPlayers.find(playerId); }
    int getSimulatedFrames() const { return mTicks.simulatedFrames(); }
    virtual void updateListener();

    // The parts, for the event rows and the tests.
    ClientLink& link() { return mLink; }
    ClientRejoin& rejoin() { return mRejoin; }
    ClientSession& session() { return mSession; }
    ClientPlayers& players() { return mPlayers; }
    ClientPrediction& prediction() { return mPrediction; }
    ClientVehicles& vehicles() { return mVehicles; }
    ClientMessages& messages() { return mMessages; }
    ClientTicks& ticks() { return mTicks; }

    // Each event by the row of its type (ClientEventRows.h), and the steps of rows that reach the game's state.
    bool handleGameEventManagerEvent(GameEvent* event);
    bool handleDownloadManagerEvent(DownloadManagerEvent*) { return true; }
    bool createObject(unsigned int templateId, const Pos3& position, const Vec3& rotation, unsigned short networkId);
    bool destroyObjectById(unsigned short networkId);
    bool destroyPlayer(unsigned char playerId);
    GWPlayer* _createPlayer(int id, const std::string& name) { return mPlayers.createLocal(id, name, mInputQueues); }
    void handleSetLevel(const SetLevelEvent& event);

    // The client's tick and the server's correction of the local player (ClientPrediction.h); both answer true.
    bool simulateFrame(float tickLength) override;
    bool handleCorrection(quor::tal2::io::BitStream*, unsigned short networkId, int actionIndex, unsigned int tickCount,
        float tickLength) override;
    void renderPredictionStatus(quor::tal2::fx::IFont* font, const quor::tal2::Mat4& camera, float minCosine);

    // The local player's requests to the server (ClientRequests.h).
    bool suicide(int) override { return mRequests.suicide(getConnection()); }
    void setSpawnGroup(GWPlayer* player, int group) override;
    void changeKit(GWPlayer*, unsigned char kit) override { mRequests.changeKit(getConnection(), kit); }
    void TKForgive() override { mRequests.teamKillForgive(getConnection()); }
    void TKPunish() override { mRequests.teamKillPunish(getConnection()); }
    bool voteMap(int mapIndex) override;
    bool voteKickPlayer(int playerId) override;
    bool voteKickPlayer(const std::string& name) override;
    bool voteKickTeamPlayer(int playerId) override;
    bool voteKickTeamPlayer(const std::string& name) override;
    void sayTeam(const std::string& text) override;
    void sayAll(const std::string& text) override;
    void radioMessage(int messageId) override { mRequests.radio(getConnection(), getLocalPlayer(), messageId, true); }
    void localMessage(int messageId) override { mRequests.radio(getConnection(), getLocalPlayer(), messageId, false); }

    // Vehicle changes the server announces (ClientVehicles.h); setVehicle always answers true.
    virtual bool setVehicle(unsigned char playerId, unsigned short networkId, bool asDefault);
    bool enterVehicle(GWPlayer* player, IPlayerObject* object, bool asDefault, bool fake) override;
    virtual bool exitVehicle(GWPlayer* player, bool removal, bool fake);
    virtual void setTempCamera(unsigned short networkId) { mVehicles.setTempCamera(networkId); }
    // The local player's scout view through the object of the id; an id without object switches it off.
    void toggleScoutCamera(unsigned int objectId) override;

private:
    static quor::tal2::IBase* answer(GameClient* client, unsigned int iid);
    // The received-packet pass: each packet's events by their rows, then its ghosts.
    void processReceivedPackets();
    bool handleReceivedEvents();
    void clearInputQueues();
    bool _destroyObject(IObject* object);

    ClientLink mLink;
    ClientRejoin mRejoin;
    ClientSession mSession;
    ClientTicks mTicks;
    ClientMessages mMessages;
    ClientRequests mRequests;
    ClientPrediction mPrediction;
    ClientVehicles mVehicles;
    ClientEffects mEffects;
    ClientPlayers mPlayers;
};

}  // namespace quor::gw
