#pragma once
// GameServer: the authoritative side of a network game, in the game application (a listen server, the host
// playing on the same machine) and in the server program. It is the current game while a game is hosted:
// the setup creates it, calls init, hands it the level, the game-mode script and the rules, calls
// startServer, and then update once per frame. It owns the network server and one ClientConnection per
// client; each frame it takes the local players' input, reads every datagram, runs the due ticks, collects
// the changed object state, and sends each connection its packet at the connection's rate.
//
// This part holds the object, its settings and start and the frame with its packet flow; the steps of later
// parts (the tick, scoping and state masks, the choke, admission, event dispatch, deaths, votes) are the
// pure operations below.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IGame.h"
#include "game/api/InfoBuffer.h"
#include "game/net/ClientConnection.h"
#include "game/net/DeferredDamage.h"
#include "game/net/GameServerSettings.h"
#include "game/net/OwnedPlayers.h"
#include "game/net/RequestPace.h"
#include "game/rules/Game.h"
#include "io/api/INetServer.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw {

class GameEvent;
class StreamableEvent;

class GameServerBases : public Game, public IGameServer {
protected:
    ~GameServerBases() = default;
};

class GameServer : public quor::tal2::RefCountedOn<GameServerBases, IGame, IGameServer> {
public:
    static constexpr int kDefaultPort = 14567;
    static constexpr unsigned int kProtocolVersion = 1610;
    static constexpr int kMaxTicksPerFrame = 9;
    static constexpr float kTimerSyncPeriod = 10.0f;
    static constexpr float kScopingPeriod = 0.1f;
    static constexpr int kMaxQueuedActions = 4;

    // Disconnect reasons of the server's own.
    static constexpr unsigned int kReasonContentCheck = 27;
    static constexpr unsigned int kReasonConnectionFailed = 28;
    static constexpr unsigned int kReasonStreamRefused = 29;

    // The class factory's steps for a server class: null with an outer object; otherwise a new server seen as
    // iid, or null (the server released) when it does not answer iid.
    template <class Server>
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        return outer ? nullptr : answer(new Server(), iid);
    }

    // Registers the event makers and the ghost stream's pools.
    GameServer();

    // IGame, the parts of a game's life this part has.
    bool init() override;
    // False without a level path.
    bool load() override;
    bool unload() override { return Game::unload(); }
    bool close() override { return Game::close(); }
    void update(int ticks, float tickLength) override;
    void setGameStatus(int status) override;
    std::string getGameLevelPath() override { return mLevelPath; }
    void setTimeLimit(unsigned int seconds) override;
    using Game::killPlayer;
    using Game::spawnObject;
    using IGameServer::destroyPlayer;
    using Game::spawnPlayer;
    bool killPlayer(int id) override { return Game::killPlayer(id); }
    bool spawnPlayer(int id) override { return Game::spawnPlayer(id); }
    void changeKit(GWPlayer* player, unsigned char kit) override { Game::changeKit(player, kit); }
    void destroyObject(IObject* object) override { Game::destroyObject(object); }

    // IGameNetworked.
    void setConnectionType(ConnectionType) override {}
    ConnectionType getConnectionType() override { return CTLanT1; }
    float getPacketDropRatio() override;
    void setPacketDropRatio(float ratio) override;
    unsigned int getTime() override { return mNetServer ? mNetServer->getTime() : 0; }
    bool simulationActive() override { return mSimulationActive; }
    void disconnect(int reason) override;
    std::string getStateString() override { return mStateString; }
    InfoBuffer* getInfoBuffer() override { return &mInfoBuffer; }

    // IGameServer, as this part builds it.
    bool getConnectionStatus(int connectionId, quor::tal2::io::ConnectionStatus& status) override;
    InfoBuffer* getGhostManagerInfoBuffer(int connectionId) override;
    void setStatsGatheringEnabled(int connectionId, bool on) override;
    bool getStatsGatheringEnabled(int connectionId) override;
    bool startServer(const std::string& address, int port, const std::string& password, int botMode) override;
    void setGameLevelPath(const std::string& path) override { mLevelPath = path; }
    std::string getGameStartup() override { return mStartupScript; }
    void setGameStartup(const std::string& script) override { mStartupScript = script; }
    std::string getServerAddress() override;
    std::string getIP() override { return getServerAddress(); }
    int getPort() override { return mPort; }
    void setUniqueSessionString(const std::string& text) override { mUniqueSessionString = text; }
    std::string getUniqueSessionString() override { return mUniqueSessionString; }
    std::string getPlayerIPAndPort(int playerId) override;
    bool isClientReady(int connectionId) override;
    void getFrameStats(int& first, int& second) const override;

    // The settings; plain stores and reads unless said.
    void setScoreLimit(unsigned int limit) override { mRound.scoreLimit = limit; }
    unsigned int getScoreLimit() override { return mRound.scoreLimit; }
    void setSpawnPlayers(bool on) override { mRound.spawnPlayers = on; }
    bool getSpawnPlayers() override { return mRound.spawnPlayers; }
    void setSpawnWaves(bool on) override { mRound.spawnWaves = on; }
    bool getSpawnWaves() override { return mRound.spawnWaves; }
    void setSpawnDelay(float seconds) override { mRound.spawnDelay = seconds; }
    float getSpawnDelay() override { return mRound.spawnDelay; }
    // Also restarts the wave window.
    void setSpawnWaveTime(float seconds) override { mRound.spawnWaveTime = mRound.spawnWaveWindow = seconds; }
    float getSpawnWaveTime() override { return mRound.spawnWaveTime; }
    void setTimeToNextWave(float seconds) override { mRound.timeToNextWave = seconds; }
    float getTimeToNextWave() override { return mRound.timeToNextWave; }
    // 1 to 30 s, for the setting and the running countdown.
    void setTimeBeforeRestartMap(float seconds) override;
    float getTimeBeforeRestartMap() override { return mRound.timeBeforeRestartMap; }
    // Also the round delay.
    void setDelayBeforeStartingGame(float seconds) override {
        mRound.delayBeforeStartingGame = mRound.roundDelayBeforeStartingGame = seconds;
    }
    float getDelayBeforeStartingGame() override { return mRound.delayBeforeStartingGame; }
    void setRoundDelayBeforeStartingGame(float seconds) override { mRound.roundDelayBeforeStartingGame = seconds; }
    float getRoundDelayBeforeStartingGame() override { return mRound.roundDelayBeforeStartingGame; }
    void setDamageForBeingOutSideWorld(float damage) override { mRound.damageForBeingOutSideWorld = damage; }
    float getDamageForBeingOutSideWorld() override { return mRound.damageForBeingOutSideWorld; }
    void setMinNrOfPlayersUsed(bool on) override { mRound.minNrOfPlayersUsed = on; }
    bool getMinNrOfPlayersUsed() override { return mRound.minNrOfPlayersUsed; }
    void setTicketRatio(float ratio) override { mSettings.ticketRatio = ratio; }
    float getTicketRatio() override { return mSettings.ticketRatio; }
    void setAttackerTicketsMod(float factor) override { mSettings.attackerTicketsMod = factor; }
    float getAttackerTicketsMod() override { return mSettings.attackerTicketsMod; }
    void setTicketLosePerDeath(int tickets) override { mSettings.ticketLosePerDeath = tickets; }
    void setDebugDamage(bool on) override { mSettings.debugDamage = on; }
    bool getDebugDamage() override { return mSettings.debugDamage; }
    void setAutoBalanceTeam(bool on) override { mSettings.autoBalanceTeam = on; }
    bool getAutoBalanceTeam() override { return mSettings.autoBalanceTeam; }
    void setForcePlayerToTeam(bool on) override { mSettings.forcePlayerToTeam = on; }
    bool getForcePlayerToTeam() override { return mSettings.forcePlayerToTeam; }
    void setTeamRatio(float team1, float team2) override {
        mSettings.teamRatio[0] = team1;
        mSettings.teamRatio[1] = team2;
    }
    // Stores the percentage and scales the maximum players by it, truncating; every call scales again.
    void setTeamPercentage(float percentage) override;
    float getSoldierFFRatio() override { return mSettings.soldierFFRatio; }
    float getVehicleFFRatio() override { return mSettings.vehicleFFRatio; }
    float getSoldierFFRatioOnSplash() override { return mSettings.soldierFFRatioOnSplash; }
    float getVehicleFFRatioOnSplash() override { return mSettings.vehicleFFRatioOnSplash; }
    float getKickBack() override { return mSettings.kickBack; }
    float getKickBackOnSplash() override { return mSettings.kickBackOnSplash; }
    void setGodMode(bool on) override { mSettings.godMode = on; }
    bool getGodMode() override { return mSettings.godMode; }
    // The rounds left and the configured number alike; the getter reads the rounds left.
    void setNrOfRounds(int rounds) override { mSettings.roundsLeft = mSettings.rounds = rounds; }
    int getNrOfRounds() override { return mSettings.roundsLeft; }
    void setMinorVictory(float fraction) override { mSettings.minorVictory = fraction; }
    float getMinorVictory() override { return mSettings.minorVictory; }
    void setMajorVictory(float fraction) override { mSettings.majorVictory = fraction; }
    float getMajorVictory() override { return mSettings.majorVictory; }
    void setCampaignScores(int scores) override { mSettings.campaignScores = scores; }
    int getCampaignScores() override { return mSettings.campaignScores; }
    void setCampaignNr(unsigned int number) override { mSettings.campaignNr = number; }
    unsigned int getCampaignNr() override { return mSettings.campaignNr; }
    void setMissionNr(unsigned int number) override { mSettings.missionNr = static_cast<int>(number); }
    int getMissionNr() override { return mSettings.missionNr; }
    bool getEndCampaign() override { return mSettings.endCampaign; }
    int getCampaignProgress() override { return mSettings.campaignProgress; }
    int getTagPlayerId() override { return mSettings.tagPlayerId; }
    void setAutoSpawnBots(bool on) override { mSettings.autoSpawnBots = on; }
    bool getAutoSpawnBots() override { return mSettings.autoSpawnBots; }
    int getBandwidthChokeLimit() override { return mSettings.bandwidthChokeLimit; }
    // The three view rules are broadcast to every joined client.
    void setExternalViews(bool on) override;
    bool getExternalViews() override { return mSettings.externalViews; }
    void setAllowNoseCam(bool on) override;
    bool getAllowNoseCam() override { return mSettings.allowNoseCam; }
    void setCrossHairCenterPoint(bool on) override;
    bool getCrossHairCenterPoint() override { return mSettings.crossHairCenterPoint; }
    float getVotingTime() override { return mSettings.votingTime; }
    unsigned char getAssultTeam() override { return mSettings.assaultTeam; }
    void setMaterialToGiveDamage(unsigned char material) override { mSettings.materialToGiveDamage = material; }
    int getMaterialToGiveDamage() override { return mSettings.materialToGiveDamage; }
    void setDrawDebug(bool on) override { mSettings.drawDebug = on; }
    bool getDrawDebug() override { return mSettings.drawDebug; }
    ConnectionType getMaxAllowedConnectionType() override { return mSettings.maxAllowedConnectionType; }
    void setNumReconnectSlots(int slots) override { mSettings.reconnectSlots = slots; }
    void setSpawnDelayPenaltyForTK(float factor) override { mSettings.spawnDelayPenaltyForTK = factor; }
    float getSpawnDelayPenaltyForTK() override { return mSettings.spawnDelayPenaltyForTK; }
    // Negative counts store 0.
    void setNrOfTKToKick(float count) override { mSettings.nrOfTKToKick = count < 0.0f ? 0.0f : count; }
    float getNrOfTKToKick() override { return mSettings.nrOfTKToKick; }
    void setBanPlayerOnTKKick(bool on) override { mSettings.banPlayerOnTKKick = on; }
    bool getBanPlayerOnTKKick() override { return mSettings.banPlayerOnTKKick; }
    void setTKPunishMode(bool on) override { mSettings.tkPunishMode = on; }
    bool getTKPunishMode() override { return mSettings.tkPunishMode; }
    void setExpUpForeceModifierOnSoldier(float factor) override { mSettings.expUpForceModifierOnSoldier = factor; }
    float getExpUpForeceModifierOnSoldier() override { return mSettings.expUpForceModifierOnSoldier; }
    void setExpRadiusCutOnSoldier(float cut) override { mSettings.expRadiusCutOnSoldier = cut; }
    float getExpRadiusCutOnSoldier() override { return mSettings.expRadiusCutOnSoldier; }
    void setGameModeTest(bool on) override { mSettings.gameModeTest = on; }
    bool getGameModeTest() override { return mSettings.gameModeTest; }

    // The tickets: per team, from a count per player, the current ones, and the conquest bleed's rates.
    void setNumberOfTickets(unsigned int team, int tickets) override;
    void setNumberOfTicketPerPlayer(unsigned int team, float perPlayer) override;
    void setCurrentNumberOfTickets(unsigned int team, int tickets) override;
    void setTicketLostPerMin(unsigned int team, float perMinute) override;
    void setTicketLostAtEndPerMin(float perMinute) override;
    void setMinNrOfPlayers(unsigned int count) override { mMinNrOfPlayers = static_cast<int>(count); }
    void setAssultTeam(unsigned char team) override { mSettings.assaultTeam = team; }

    // The rules of a round, once per tick while the game is not paused (GameServerRules.cpp).
    void updateGameLogic(float dt);
    // A round starts over: the first-tick handlers run again, the countdowns start from their settings and
    // the campaign score is the previous round's; the status is pre-game.
    void resetTimers() override;
    // The current round is the last: it ends now without a winner.
    void restartServer();
    // Logs, counts and tells the clients of a score; ends the round at the score limit (GameServerScore.cpp).
    void handleScore(GWPlayer* scorer, quor::tal2::world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
        int killDetail) override;
    // An explosion's damage to an object, applied by the next playing tick.
    void queueDamage(const DeferredDamage& entry) { mDeferredDamage.add(entry); }
    // Both teams' starting tickets, the ratio being the attacker modifier in objective mode.
    int startingTickets(int team);
    const GameServerRoundState& roundState() const { return mRoundState; }

    // The server's own operations.
    bool loadBots(int mode);
    // Registers the level's networked objects in grid order, as every client does.
    void findNetworkableObjects();
    // The event to every connection, or only to those that have joined.
    void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly);
    // The connection of that id goes and the network server closes it; nothing without one.
    void closeClientConnection(int connectionId, unsigned int reason, const std::string& text);
    void updateBanList(float seconds);
    ClientConnection* getClient(int connectionId);
    // A new connection of that id in the connection map (the one there already, when there is one).
    ClientConnection* addConnection(int connectionId);
    // A disconnect carried out at the next frame's receive pass.
    void queueDisconnect(int connectionId, unsigned int reason);
    // A player to destroy once it is dead.
    void addPendingDestroy(GWPlayer* player);

    // The frame's steps.
    quor::tal2::io::PResult receive(int& connectionId);
    void processLocalPlayersInputs(int ticks);
    void processReceivedPackets();
    void updateConnections(float elapsed);
    void processGameStateAndSendPackets(float elapsed);
    void clearPlayerActions();
    void updateAI(float tickLength);

    // The join and the players (GameServerJoin.cpp, GameServerPlayers.cpp). Admits a client: the level, the map
    // list, the database, the welcome lines and the rules go to it; the result of the last event queued.
    bool authentificationOk(int ignored, int connectionId);
    bool sendMapList(int connectionId);
    bool sendDatabase(int connectionId);
    // The player's vehicle to every joined connection (-1) or to one, unless it is the default vehicle.
    bool sendVehicleStatus(GWPlayer* player, int connectionId);
    bool sendSimulationMsg(int connectionId, bool on);
    // The content answer of the connection's AckEvent, judged by the running mod's content check.
    bool checkContent(const ClientConnection& connection, unsigned int answer);
    // The remote player a connection asks for; the connection is closed when none can be made.
    void createRemotePlayer(int connectionId, int team, const std::string& name);
    using Game::createPlayer;
    int createPlayer(const std::string& name, int team, quor::tal2::rend::IRenderView* view, const Pos3& position,
        bool isAI) override;
    // The common part: a player of that id with its free camera, or null.
    GWPlayer* createPlayer(const std::string& name, int team, int id, const Pos3& position, const Vec3& rotation,
        bool isAI);
    int createAIPlayer(const std::string& name, int team, KitType kit, const Pos3& position) override;
    int createUnspawnedAIPlayer(const std::string& name, int team) override;
    void setTeam(GWPlayer* player, int team) override;
    void setTeam(int team) override;
    bool changePlayerName(unsigned char playerId, const std::string& name);
    bool changePlayerName(const std::string& name) override;
    int getHumanPlayerCount() const { return mHumanPlayers; }
    int getAllPlayerCount() const { return mAllPlayers; }
    // The relayed requests and remote commands held back by their pace, handled as it allows; every frame.
    void handlePacedRequests();
    // A relayed request whose turn has come, and a remote command once its address may guess again.
    void handleRelayedRequest(int connectionId, const PacedRequest& request);
    void handleRemoteCommand(int connectionId, const RemoteCommand& command);

    // What the dispatch hands on to the votes, team kills and scout cameras, and the join to the objects on
    // every client; stand-ins filled by their own code.
    virtual IObject* createObjectOnAllClients(const quor::tal2::world::IObjectTemplate* objectTemplate,
        const Pos3& position, const Vec3& rotation, bool joinedOnly, int networkId) = 0;
    // The link class a client asks for (a class outside the table is refused), then the bandwidth choke.
    virtual bool setConnectionType(int connectionId, ConnectionType type) = 0;
    // A joined connection's static ghosts.
    virtual void addStaticGhosts(int connectionId) = 0;
    virtual bool castVote(int type, int voter, int subject, int option, int team) = 0;
    virtual void cancelKickVotesOn(GWPlayer* player) = 0;
    virtual void TKPunish(int playerId) = 0;
    virtual void TKForgive(int playerId) = 0;
    virtual void toggleScoutCamera(unsigned int networkId, int playerId) = 0;
    using GameServerBases::setConnectionType;
    using IGameNetworked::TKForgive;
    using IGameNetworked::TKPunish;
    using Game::toggleScoutCamera;

    const std::map<int, std::unique_ptr<ClientConnection>>& getConnections() const { return mConnections; }
    quor::tal2::io::INetServer* getNetServer() const { return mNetServer.get(); }
    int getTickNumber() const { return mTickNumber; }
    unsigned char getScriptCheck() const { return mScriptCheck; }
    // The loaded level's content value XOR kContentCheckKey; 0 where content is not checked.
    unsigned int getContentChecksum() const { return mContentChecksum; }
    unsigned int getStartTime() const { return mStartTime; }
    // The server program's counts of the ticks run beyond the first of a frame and of those dropped.
    int getExtraTicks() const { return mExtraTicks; }
    int getDroppedTicks() const { return mDroppedTicks; }
    const GameServerSettings& settings() const { return mSettings; }
    const GameServerRoundSettings& roundSettings() const { return mRound; }

    // Program-wide: the countdown to the next timer synchronisation and the time of the last send pass.
    static float sTimerSyncCountdown;
    static double sPreviousSendTime;

protected:
    // Disconnects first.
    ~GameServer() override;

    // What later parts supply: the tick, the state masks and the scoping of a connection, destroying an object
    // on every machine, the bandwidth choke, a new connection's admission, destroying a player, handling a
    // received event, a death, and the votes.
    bool simulateFrame(float tickLength) override = 0;
    virtual void updateStateMasks() = 0;
    virtual void updatePlayerControlObject(ClientConnection& connection) = 0;
    virtual void updateGhostManager(ClientConnection& connection) = 0;
    virtual bool destroyObject(unsigned short networkId) = 0;
    virtual void chokeBandwidth() = 0;
    virtual void acceptClientConnection(int connectionId);
    virtual bool destroyPlayer(GWPlayer* player);
    virtual bool handleGameEventManagerEvent(int connectionId, GameEvent* event);
    virtual void killPlayer(GWPlayer* player, bool noMessage) = 0;
    virtual void updateVoteSystem(float seconds) = 0;
    // The map starts over (resetTimers among its steps), the world is cleared of the round's objects, and the
    // players due a kick go.
    void restartMap() override = 0;
    virtual void clearWorld() = 0;
    virtual void kickPlayers() = 0;
    // Applies an already calculated damage to the object, for the attacker.
    virtual void _giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon,
        const Pos3& position, int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill) = 0;

    // The game rules to every joined connection.
    void broadcastGameRules();
    // The world time in whole seconds (0 before it starts).
    static unsigned int worldSeconds();

    int mTickNumber = 0;
    unsigned int mContentChecksum = 0;

private:
    struct DisconnectType {
        int connectionId;
        unsigned int reason;
    };

    static quor::tal2::IBase* answer(GameServer* server, unsigned int iid);
    // The content checksum of the loaded level, in a game that checks content.
    void computeContentChecksum();
    void registerManagerNetworkables();
    void readPacket(int connectionId);
    void handleReceivedEvents(int connectionId, ClientConnection& connection);
    void carryOutDisconnects();
    void destroyPendingPlayers();
    void sendPacket(int connectionId, ClientConnection& connection);
    // Where the two programs differ (net/client/, net/server/).
    void countFrameTicks(int due, int run);
    void updateVoteHelper(float seconds);
    void afterStart();
    void afterDisconnect();
    // The status handlers and their steps (GameServerRules.cpp, GameServerRound.cpp).
    void gamaStatusFirstPreGame();
    void gameStatusPreGame(float dt);
    void gameStatusFirstPlaying();
    void gameStatusPlaying(float dt);
    void gameStatusFirstEndGame();
    void gameStatusEndGame(float dt);
    void giveMedal();
    void sendPlayerStats();
    void fillBots(bool askPlacements);
    void spawnPass();
    void updateSpawnWaves(float dt);
    // Steps 11 to 14 of a playing tick: the objective mode's tickets around the conquest bleed.
    void updateRoundTickets(float dt);
    void updateTicketLoss(float dt);
    // Steps 8 to 10: the queued damage, the deaths in destroyed vehicles, the damage outside the area.
    void applyDeferredDamage();
    void killInDestroyedVehicles();
    void damageOutsideArea(float dt);
    void applyObjectiveDefender();
    // The round's winner, 0 for a draw, -1 while undecided; its victory type.
    int decideWinner();
    unsigned char victoryTypeOf(int winner);
    void campaignStep(int winner, unsigned char victoryType);
    float ticketFractionOf(int team);
    bool isLastRound() const;
    void sendServerRestartStatus();
    void relaunch();

    quor::tal2::SmartPtr<quor::tal2::io::INetServer> mNetServer;
    int mPort = kDefaultPort;
    std::unique_ptr<unsigned char[]> mReceiveBuffer;
    unsigned int mReceiveBufferSize = 0;
    unsigned int mStartTime = 0;
    std::map<int, std::unique_ptr<ClientConnection>> mConnections;
    std::vector<DisconnectType> mDisconnects;
    std::list<quor::tal2::SmartPtr<GWPlayer>> mPendingDestroys;
    std::string mLevelPath;
    std::string mStartupScript;
    std::string mUniqueSessionString;
    unsigned char mScriptCheck = 0;
    InfoBuffer mInfoBuffer;
    std::string mStateString;
    bool mSimulationActive = false;
    int mExtraTicks = 0;
    int mDroppedTicks = 0;
    GameServerSettings mSettings;
    GameServerRoundSettings mRound;
    GameServerRoundState mRoundState;
    GameServerTicketLoss mTicketLoss;
    // The spawn pass runs every third tick.
    int mSpawnPassCounter = 2;
    // The objective mode's tickets before the objectives' completion scales them.
    int mStartTickets[2] = {0, 0};
    DeferredDamageQueue mDeferredDamage;
    // The join's counts and the pace of the relayed requests and remote commands (GameServerPace.cpp).
    int mHumanPlayers = 0;
    int mAllPlayers = 0;
    int mLocalPlayersMade = 0;
    RequestPace mPace;
    OwnedPlayers mOwnedPlayers;
};

}  // namespace quor::gw
