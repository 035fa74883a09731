#pragma once
// GameClient: the client side of a network game, the current game while the player is on a server. It owns
// the engine's UDP client and one ClientConnection with its streams; each frame it reads what the server
// sent (game events first, then ghosts), runs the due ticks while the server lets it simulate, and sends the
// local player's actions at the connection's rate. When the server restarts it waits for it (WaitServer)
// and joins it again.
// Each tick it predicts the local player from the input the server will see and replays the unconfirmed
// actions on every correction the server sends.
//
#include "core/Matrix4.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/InfoBuffer.h"
#include "game/net/ClientConnection.h"
#include "game/net/OwnedPlayers.h"
#include "game/net/client/WaitServer.h"
#include "game/rules/Game.h"
#include "io/api/INetClient.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw {

class GameEvent;
class StreamableEvent;
enum SayTarget : int;
class DownloadManagerEvent;
class PlayerAction;
class VoteHelper;
enum class SpecialGameEventType : int;
class CreatePlayerEvent;
class SetLevelEvent;
class VoteEvent;

class GameClientBases : public Game, public IGameClient {
protected:
    ~GameClientBases() = default;
};

class GameClient : public quor::tal2::RefCountedOn<GameClientBases, IGame, IGameClient> {
public:
    static constexpr unsigned int kProtocolVersion = 1610;
    static constexpr int kDefaultPort = 14567;
    static constexpr int kMaxTicksPerFrame = 10;
    // Action-buffer lengths: from the first the local player is not predicted, above the second the client
    // gives up.
    static constexpr std::size_t kSuspendPredictionAt = 46;
    static constexpr std::size_t kDisconnectAbove = 450;
    static constexpr float kReconnectWait = 180.0f;
    // createPlayer gives up when no packet of the server came for this long (seconds).
    static constexpr double kCreatePlayerSilence = 30.0;

    // Disconnect reasons the load menu knows.
    static constexpr int kReasonDisconnected = 1;
    static constexpr int kReasonKicked = 4;
    static constexpr int kReasonBanned = 5;
    static constexpr int kReasonRefused = 9;
    static constexpr int kReasonDataDiffers = 10;
    static constexpr int kReasonMapNotFound = 11;

    enum ConnectionState { Connected = 0, ConnectionProblem = 1, SendBufferOverflow = 2, Connecting = 3, NotConnected = 4 };

    // The class factory's steps: null with an outer object; otherwise a new client seen as iid, or null
    // (the client released) when it does not answer iid.
    template <class Client>
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        if (outer)
            return nullptr;
        auto* client = new Client();
        quor::tal2::IBase* answer = client->queryInterface(iid);
        if (answer)
            answer->addRef();
        client->release();
        return answer;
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
    // The client's effects of contacts and blasts: a collision effect, and the shake and push of soldiers.
    void handleCollisionForProjectile(IObject* object, IObject* other, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int material, int otherMaterial) override;
    void handleCollision(IObject* object, IObject* other, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int material, int otherMaterial) override;
    void handleExplosion(const Pos3& position, float radius, int, float shake, int,
        quor::tal2::world::IArmor* armor, int, int, float, IObject*, float, bool, bool) override;
    void handlePickup(quor::tal2::world::IPlayerObject*, quor::tal2::world::IPlayer*, quor::tal2::world::IPlayerObject*,
        bool) override {}
    void handleDrop(quor::tal2::world::IPlayerObject*, quor::tal2::world::IPlayer*, quor::tal2::world::IPlayerObject*,
        bool) override {}
    bool spawnObject(const std::string&, const Pos3&, const Vec3&) override { return false; }
    IObject* spawnObject(const quor::tal2::world::IObjectTemplate*, const Pos3&, const Vec3&) override { return nullptr; }
    // Objects the server replicates are left alone: the server destroys them with an event.
    void destroyObject(IObject* object) override;
    std::string getGameLevelPath() override { return mGameLevelPath; }
    bool changePlayerName(const std::string& name) override;
    void handleChatMessage(const ChatMessage& message) override;
    void addTextToChatWindow(const char* text) override;
    void setTeam(GWPlayer* player, int team) override;
    using Game::spawnPlayer;
    bool spawnPlayer(GWPlayer*) override { return true; }

    // IGameNetworked.
    void setConnectionType(ConnectionType type) override;
    ConnectionType getConnectionType() override { return mConnectionType; }
    float getPacketDropRatio() override { return mNetClient ? mNetClient->getPacketDropRatio() : 0.0f; }
    void setPacketDropRatio(float ratio) override;
    unsigned int getTime() override { return mNetClient ? mNetClient->getTime() : 0; }
    bool simulationActive() override { return mSimulationActive; }
    void disconnect(int reason) override;
    std::string getStateString() override { return mStateString; }
    InfoBuffer* getInfoBuffer() override { return &mInfoBuffer; }
    void setTeam(int team) override;
    bool confirmGhost(int connectionId, unsigned int networkId) override;
    void confirmReset(int) override {}

    // IGameClient.
    int connectToServer(const std::string& host, int port, const std::string& password, float timeout) override;
    bool getConnectionStatus(quor::tal2::io::ConnectionStatus& status) override;

    // The client's own.
    void setStatsGatheringEnabled(bool on);
    bool getStatsGatheringEnabled();
    void setCommandRate(float rate) override;
    float getCommandRate() override;
    void setClientPacketSize(int bytes);
    void setClientsidePrediction(bool on) override { mClientsidePrediction = on; }
    bool getClientsidePrediction() override { return mClientsidePrediction; }
    void setClientsideSleepingPhysics(bool on) override { mClientsideSleepingPhysics = on; }
    bool getClientsideSleepingPhysics() override { return mClientsideSleepingPhysics; }
    void setClientsideSleepingPhysicsDist(float distance) override { mClientsideSleepingPhysicsDist = distance; }
    // Whether the distance differs from 0 (1 or 0), not the distance.
    float getClientsideSleepingPhysicsDist() override { return mClientsideSleepingPhysicsDist != 0.0f ? 1.0f : 0.0f; }
    // The network client's statistics: on for any value but 0.
    void setNetworkStatsGatheringEnabled(float on) override { setStatsGatheringEnabled(on != 0.0f); }
    float getNetworkStatsGatheringEnabled() override { return getStatsGatheringEnabled() ? 1.0f : 0.0f; }
    const std::string& getUniqueSessionString() const { return mUniqueSessionString; }
    const std::string& getServerAddress() const { return mServerAddress; }
    std::string getIpAndPortOfServer() const { return mServerAddress; }
    std::string getLastKickMessage() const { return mLastKickMessage; }
    void clearReconnect() { mReconnect = false; }
    // The world's sound listener to the local player's camera.
    virtual void updateListener();
    bool getReconnect() const { return mReconnect; }
    int getConnectionState() const { return mConnectionState; }
    bool getPredictionSuspended() const { return mPredictionSuspended; }
    GWPlayer* getLocalPlayer() const { return mLocalPlayer; }
    ClientConnection* getConnection() const { return mConnection.get(); }
    const std::map<unsigned char, GWPlayer*>& getRemotePlayers() const { return mRemotePlayers; }
    // Sent to the server in the remote-console event; 0 while remote administration is off or unconnected.
    bool execRemoteCommand(const std::string& command) override;

    // Event handling.
    bool handleGameEventManagerEvent(GameEvent* event);
    bool handleDownloadManagerEvent(DownloadManagerEvent* event);
    GWPlayer* findPlayer(unsigned char playerId);
    bool createObject(unsigned int templateId, const Pos3& position, const Vec3& rotation, unsigned short networkId);
    bool destroyObjectById(unsigned short networkId);
    bool destroyPlayer(GWPlayer* player);
    bool destroyPlayer(unsigned char playerId);
    GWPlayer* _createPlayer(int id, const std::string& name);

    // The client's tick: the local players predicted from their quantised input, their actions kept and
    // sent, the replicated objects predicted. A correction drops the actions the server applied and replays
    // the rest on the corrected object; answers true.
    bool simulateFrame(float tickLength) override;
    bool handleCorrection(quor::tal2::io::BitStream* stream, unsigned short networkId, int actionIndex,
        unsigned int tickCount, float tickLength) override;
    // Debug text "-=P=-" over each predicted object in view, in the colour of what its prediction showed.
    void renderPredictionStatus(quor::tal2::fx::IFont* font, const quor::tal2::Mat4& camera, float minCosine);
    int getSimulatedFrames() const { return mSimulatedFrames; }

    // The local player's requests to the server (GameClientCommands.cpp): each goes as a game event, or as a
    // chat line, only while connected; the server answers with its own events.
    bool suicide(int) override;
    void setSpawnGroup(GWPlayer* player, int group) override;
    // The player is not used: the server changes the kit of the connection's player.
    void changeKit(GWPlayer* player, unsigned char kit) override;
    void TKForgive() override;
    void TKPunish() override;
    bool voteMap(int mapIndex) override;
    bool voteKickPlayer(int playerId) override;
    bool voteKickPlayer(const std::string& name) override;
    bool voteKickTeamPlayer(int playerId) override;
    bool voteKickTeamPlayer(const std::string& name) override;
    void sayTeam(const std::string& text) override;
    void sayAll(const std::string& text) override;
    void radioMessage(int messageId) override;
    void localMessage(int messageId) override;

    // Vehicle changes the server announces, and the local views around them (GameClientVehicles.cpp).
    // setVehicle always answers true: an unknown player is ignored, a missing vehicle logged.
    virtual bool setVehicle(unsigned char playerId, unsigned short networkId, bool asDefault);
    bool enterVehicle(GWPlayer* player, quor::tal2::world::IPlayerObject* object, bool asDefault, bool fake) override;
    virtual bool exitVehicle(GWPlayer* player, bool removal, bool fake);
    // The delay camera placed by the last exit, on the first camera of the object's control object; once.
    virtual void setTempCamera(unsigned short networkId);
    // The local player's scout view through the object of the id; an id without object switches it off.
    void toggleScoutCamera(unsigned int objectId) override;

protected:
    // The received-packet pass and the send pass of the frame.
    void processReceivedPackets();
    void processGameStateAndSendPackets(int ticks, float elapsed);
    void reconnectToServerUpdate(float elapsed);
    void updateStateString();
    void clearInputQueues();
    // The pass's reason to disconnect, kept for its end; and one that wins over the server's code.
    void disconnectPending(int reason);
    void disconnectAfterPass(int reason);
    // The relaunch into the server's mod; false (nothing started) for an address that is no host name.
    bool relaunchIntoMod(const std::string& mod);

    // Steps of the client's tick.
    void updatePlayers(float tickLength);
    void updatePlayersPhysics(float tickLength);
    void updatePlayersCollisions(float tickLength);
    void predict(float tickLength);
    // Flags bit 4: a replay, which sends only the alternate fire and the item choice on foot.
    void predictPlayerTriggers(GWPlayer* player, const quor::tal2::io::PlayerInput& input, unsigned int flags);
    void storeAndSendPlayerAction(GWPlayer* player, const PlayerAction& action);
    void sendPlayerAction(PlayerAction& action);
    // Whether the local physics leaves the player's soldier to the network manager's prediction.
    bool specialPredictFor(GWPlayer* player) const;
    bool predictsLocally() const { return !mPredictionSuspended && mClientsidePrediction && !mSpecialPredict; }

    // Steps of the event handling.
    void handleCreatePlayer(const CreatePlayerEvent& event);
    void handleSetLevel(const SetLevelEvent& event);
    void handleServerInfo(const std::string& mod);
    void handleScoreMessage(int kind, int playerId, int otherId, unsigned int templateId);
    void handleVoteEvent(const VoteEvent& event);
    void handleSpecialGameEvent(SpecialGameEventType kind);
    void handlePickup(int playerId, unsigned short itemNetworkId);
    // The spawn-point and the score manager's networkables under the ids the server gave them.
    void addManagerNetworkable(quor::tal2::IBase* manager, unsigned short networkId);
    // Objects the server destroyed: a control object that this one occupies lets it out first.
    bool _destroyObject(IObject* object);
    // The local player leaves every reference to it, then goes; the client disconnects.
    void dropLocalPlayer();
    // Steps of the commands: the event queued on the connection (false unconnected or refused), a ballot of
    // state 3, and the local player's chat line accepted by the chat stream.
    bool sendToServer(const StreamableEvent& event);
    bool sendBallot(int kind, int choice);
    bool sayLine(const std::string& text, SayTarget target);

    int mConnectionState = NotConnected;
    int mShownConnectionState = NotConnected;
    ConnectionType mConnectionType = CTConnecting;
    std::unique_ptr<ClientConnection> mConnection;
    std::deque<quor::tal2::rend::IRenderView*> mPlayerRequests;
    GWPlayer* mLocalPlayer = nullptr;
    quor::tal2::SmartPtr<quor::tal2::io::INetClient> mNetClient;
    int mServerPort = kDefaultPort;
    std::map<unsigned char, GWPlayer*> mRemotePlayers;
    InfoBuffer mInfoBuffer;
    std::string mStateString;
    int mLastCorrectedAction = -1;
    int mLastSentAction = -1;
    bool mSimulationActive = false;
    bool mClientsidePrediction = true;
    std::string mGameLevelPath;
    std::string mModName;
    std::string mUniqueSessionString;
    bool mClientsideSleepingPhysics = false;
    float mClientsideSleepingPhysicsDist = 50.0f;
    std::string mServerAddress;
    bool mReconnect = false;
    WaitServer mWaitServer;
    bool mDisconnectPending = false;
    bool mExternalViews = false;
    bool mAllowNoseCam = false;
    bool mSpecialPredict = false;
    bool mPredictionSuspended = false;
    // The delay camera's time (-1: none pending) and place, set when a player leaves a vehicle.
    float mTempCameraTime = -1.0f;
    quor::tal2::Mat4 mTempCameraTransform;
    int mPendingDisconnectReason = 0;
    std::string mLastKickMessage;
    std::string mPassword;
    double mLastUpdateTime = 0.0;
    // Exact time of the last packet from the server, for createPlayer's wait.
    double mLastPacketTime = 0.0;
    int mPassReason = 0;
    // The loaded level's content value XOR kContentCheckKey.
    unsigned int mContentChecksum = 0;
    int mPlayerCount = 0;
    // Lines for the chat window, shown at the next frame.
    std::vector<std::string> mPendingChatLines;
    // The current vote helper while the client lives; it paces the HUD's vote message.
    std::unique_ptr<VoteHelper> mVoteHelper;
    int mSimulatedFrames = 0;
    // Every player the client made, the local one and the remote ones.
    OwnedPlayers mOwnedPlayers;
};

}  // namespace quor::gw
