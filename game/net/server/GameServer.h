#pragma once
// GameServer: the authoritative side of a network game, in the game application (a listen server, the host
// playing on the same machine) and in the server program. It is the current game while a game is hosted:
// the setup creates it, calls init, hands it the level, the game-mode script and the rules, calls
// startServer, and then update once per frame. It owns the network server and one ClientConnection per
// client; each frame it takes the local players' input, reads every datagram, runs the due ticks, collects
// the changed object state, and sends each connection its packet at the connection's rate.
//
// It owns its parts by value and answers the game's interfaces from the part that owns the matter: the
// connections (with their disconnects, pace, bandwidth and the players made), the kicks, the bans and passwords,
// the round (with the scores), combat (damage, contacts, explosions), the deaths, spawning (vehicles, triggers,
// pickups), the objects made on every client, the votes, the chat and each program's display. A part reaches
// back into the game only through its own narrow host, which the server is; the one-line forwards to the parts
// are in GameServerForwards.cpp.
#include "core/Matrix4.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/InfoBuffer.h"
#include "game/net/ClientConnection.h"
#include "game/net/server/GameServerBattleLayer.h"
#include "game/net/server/ServerAuthority.h"
#include "game/net/server/ServerChat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDebugLines.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerKicks.h"
#include "game/net/server/ServerRound.h"
#include "game/net/server/ServerVotes.h"
#include "world/replication/ReplicationIds.h"
#include "game/rules/Game.h"
#include "io/api/INetServer.h"
#include "rend/api/IDebugRenderers.h"
#include "io/net/NetworkableStateMask.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quor::tal2::world {
class ISpawnPoint;
}

namespace quor::gw {

class GameEvent;
class StreamableEvent;
class VoteEvent;

class GameServer : public quor::tal2::RefCountedOn<GameServerBattleLayer, IGame, IGameServer>,
                   private ServerVotes::Host,
                   private ServerDisplay::Host,
                   private ServerConnections::PaceHost,
                   private ServerKicks::Host,
                   private ServerRound::ScoreHost {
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
    // Seconds a new connection has to answer its challenge (a client answers at once): one that does not is
    // dropped, so that connections that never join hold no place at the network server.
    static constexpr double kJoinTimeOut = 30.0;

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
    bool unload() override;
    bool close() override;
    void update(int ticks, float tickLength) override;
    void setGameStatus(int status) override;
    std::string getGameLevelPath() override;
    void setTimeLimit(unsigned int seconds) override;
    using IGameServer::destroyPlayer;
    // The kicks' host asks these three of the battlefield too: one answer for both.
    using GameServerBattleLayer::destroyObject;
    using GameServerBattleLayer::killPlayer;
    bool exitVehicle(GWPlayer* player, bool fake) override { return GameServerBattleLayer::exitVehicle(player, fake); }

    // IGameNetworked.
    void setConnectionType(ConnectionType) override;
    ConnectionType getConnectionType() override;
    float getPacketDropRatio() override;
    void setPacketDropRatio(float ratio) override;
    unsigned int getTime() override;
    bool simulationActive() override;
    void disconnect(int reason) override;
    std::string getStateString() override;
    InfoBuffer* getInfoBuffer() override;

    // IGameServer, as this part builds it.
    bool getConnectionStatus(int connectionId, quor::tal2::io::ConnectionStatus& status) override;
    InfoBuffer* getGhostManagerInfoBuffer(int connectionId) override;
    void setStatsGatheringEnabled(int connectionId, bool on) override;
    bool getStatsGatheringEnabled(int connectionId) override;
    bool startServer(const std::string& address, int port, const std::string& password, int botMode) override;
    void setGameLevelPath(const std::string& path) override;
    std::string getGameStartup() override;
    void setGameStartup(const std::string& script) override;
    std::string getServerAddress() override;
    std::string getIP() override;
    int getPort() override;
    void setUniqueSessionString(const std::string& text) override;
    std::string getUniqueSessionString() override;
    std::string getPlayerIPAndPort(int playerId) override;
    bool isClientReady(int connectionId) override;
    void getFrameStats(int& first, int& second) const override;

    // 1 to 30 s, for the setting and the running countdown.
    void setTimeBeforeRestartMap(float seconds) override;
    // Stores the percentage and scales the maximum players by it, truncating; every call scales again.
    void setTeamPercentage(float percentage) override;
    // The three view rules are broadcast to every joined client.
    void setExternalViews(bool on) override;
    void setAllowNoseCam(bool on) override;
    void setCrossHairCenterPoint(bool on) override;

    // The tickets: per team, from a count per player, the current ones, and the conquest bleed's rates.
    void setNumberOfTickets(unsigned int team, int tickets) override;
    void setNumberOfTicketPerPlayer(unsigned int team, float perPlayer) override;
    void setCurrentNumberOfTickets(unsigned int team, int tickets) override;
    void setTicketLostPerMin(unsigned int team, float perMinute) override;
    void setTicketLostAtEndPerMin(float perMinute) override;
    void setMinNrOfPlayers(unsigned int count) override;

    // Connection types and the bandwidth choke (GameServerBandwidth.cpp). A type outside CTConnecting to
    // CTLanT1 is refused; one above the maximum allowed is lowered to it. The choke runs after each change.
    virtual bool setConnectionType(int connectionId, ConnectionType type);
    void setMaxAllowedConnectionType(ConnectionType type) override;
    bool changeUpdateFrequency(ClientConnection& connection, int rate);
    void setBandwidthChokeLimit(int bytesPerSecond) override;
    virtual void chokeBandwidth();

    // Rule settings (GameServerRuleSettings.cpp): the player limit scaled by the team percentage and capped
    // at 64, the tagged player carrying the flag, the game information.
    void setMaxNrOfPlayers(int count) override;
    void setMaxNameTagDistance(float distance, float scopeDistance) override;
    void setTagPlayerId(int playerId) override;
    void setGameInfo(unsigned int timeLimit, unsigned int scoreLimit, unsigned int unused,
        unsigned int maxPlayers) override;

    // Scoping of ghosts and the frame's state masks (GameServerScoping.cpp). A priority is 0 for the viewer's own
    // objects and beyond the range; otherwise being in view, nearness, speed and being a projectile add up,
    // times the base priority. Team mates' and flag carriers' vehicles always go out (0.03, forced).
    float calculateObjectPriority(quor::tal2::io::NetworkableDescriptor* descriptor, float viewThreshold,
        GWPlayer* player, const quor::tal2::Mat4& camera, const quor::tal2::Vec3& speed, float range,
        float rangeSquared);
    bool getRelevantObjects(ClientConnection& connection, const quor::tal2::Mat4& camera, float range);
    void addScopableGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override;
    void addStaticGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override;
    void removeGhost(quor::tal2::io::NetworkableDescriptor* descriptor) override;
    virtual void addStaticGhosts(ClientConnection& connection);
    bool confirmGhost(int connectionId, unsigned int networkId) override;
    void confirmReset(int connectionId) override;
    // The object and its tree, depth first, become ghostable for the connection, or no longer.
    void updateGhostable(ClientConnection& connection, IObject* object, bool add);
    void drawGhostPriorities(quor::tal2::fx::IFont* font, int connectionId) override;
    const IGhostManager::ChangedMasks& getStateMasks() const;
    const std::vector<quor::tal2::io::NetworkableDescriptor*>& getRelevantScopables() const;

    // The rules of a round, once per tick while the game is not paused (GameServerRules.cpp).
    void updateGameLogic(float dt);
    // A round starts over: the first-tick handlers run again, the countdowns start from their settings and
    // the campaign score is the previous round's; the status is pre-game.
    void resetTimers() override;
    // The current round is the last: it ends now without a winner.
    void restartServer();
    // Logs, counts and tells the clients of a score; ends the round at the score limit (ServerRound).
    void handleScore(GWPlayer* scorer, quor::tal2::world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
        int killDetail) override;
    // Both teams' starting tickets, the ratio being the attacker modifier in objective mode.
    int startingTickets(int team);
    const GameServerRoundState& roundState() const;
    const GameServerTicketLoss& ticketLoss() const;

    // The server's own operations.
    bool loadBots(int mode);
    // Registers the level's networked objects in grid order, as every client does.
    void findNetworkableObjects();
    // Gives the network server the settings' server name for its information answer when it differs from the
    // one given last (at the start, and in any frame after game.serverName changed it).
    void shareServerName();
    // The event to every connection, or only to those that have joined.
    void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) override;
    // The connection of that id goes and the network server closes it; nothing without one.
    void closeClientConnection(int connectionId, unsigned int reason, const std::string& text);
    void updateBanList(float seconds);
    ClientConnection* getClient(int connectionId);
    // A new connection of that id in the connection map (the one there already, when there is one).
    ClientConnection* addConnection(int connectionId);
    // A disconnect carried out at the next frame's receive pass.
    void queueDisconnect(int connectionId, unsigned int reason);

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
    // Queues the end of every connection that has not answered its challenge within kJoinTimeOut.
    void dropUnjoinedConnections();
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
    // The id of the next player the server makes (a bot, the host): the highest from 255 down that no player
    // holds and that no connection can have (at or above the network server's maximum and above every
    // connection's), so ids come back as players go and a bot never takes a client's; -1 when none is left.
    int freeServerPlayerId() const;
    int createAIPlayer(const std::string& name, int team, KitType kit, const Pos3& position) override;
    int createUnspawnedAIPlayer(const std::string& name, int team) override;
    void setTeam(GWPlayer* player, int team) override;
    void setTeam(int team) override;
    bool changePlayerName(unsigned char playerId, const std::string& name) override;
    bool changePlayerName(const std::string& name) override;
    int getHumanPlayerCount() const;
    int getAllPlayerCount() const;
    // The relayed requests and remote commands held back by their pace, handled as it allows; every frame.
    void handlePacedRequests();
    // A relayed request whose turn has come, and a remote command once its address may guess again.
    void handleRelayedRequest(int connectionId, const PacedRequest& request) override;
    // A relayed request of the connection, handled now or when its pace allows.
    void offerPacedRequest(int connectionId, const PacedRequest& request);
    void handleRemoteCommand(int connectionId, const RemoteCommand& command) override;

    const ServerConnectionMap& getConnections() const;
    quor::tal2::io::INetServer* getNetServer() const;
    int getTickNumber() const;
    unsigned char getScriptCheck() const;
    // The loaded level's content value XOR kContentCheckKey; 0 where content is not checked.
    unsigned int getContentChecksum() const;
    unsigned int getStartTime() const;
    // The server program's counts of the ticks run beyond the first of a frame and of those dropped.
    int getExtraTicks() const;
    int getDroppedTicks() const;

    // Votes (ServerVotes): a ballot of the player (team 0: the voter's own team for a team kick), answered to
    // the voter alone when refused; the vote of a type (a team kick's by team).
    bool castVote(int type, int voter, int subject, int option, int team) override;
    Vote& getVoteObjectFromType(int type, int team);
    bool voteMap(int mapIndex) override;
    bool voteKickPlayer(int playerId) override;
    bool voteKickPlayer(const std::string& name) override;
    bool voteKickTeamPlayer(int playerId) override;
    bool voteKickTeamPlayer(const std::string& name) override;
    void setVoteMapMajority(float majority) override;
    float getVoteMapMajority() override;
    void setVoteKickPlayerMajority(float majority) override;
    float getVoteKickPlayerMajority() override;
    void setVoteKickTeamPlayerMajority(float majority) override;
    float getVoteKickTeamPlayerMajority() override;
    void setEnableMapVote(bool on) override;
    bool getEnableMapVote() override;
    void setEnableKickPlayerVote(bool on) override;
    bool getEnableKickPlayerVote() override;
    void setEnableKickTeamPlayerVote(bool on) override;
    bool getEnableKickTeamPlayerVote() override;
    // The player left: a running kick vote against him ends without a result.
    virtual void cancelVotesAgainst(int playerId);

    // Kicks and bans (ServerKicks, ServerBans): kicks are queued and carried out at the end of the rules' tick.
    void kickPlayer(int id, bool) override;
    void kickPlayer(int id, const std::string& message) override;
    void kickPlayerByName(const std::string& name) override;
    void banPlayer(int id) override;
    void banPlayer(int id, const std::string& time) override;
    void banPlayer(const std::string& name) override;
    void banPlayer(const std::string& name, const std::string& time) override;
    bool addAddressToBanList(const std::string& address) override;
    bool addAddressToBanList(const std::string& address, const std::string& time) override;
    bool removeAddressFromBanList(const std::string& address) override;
    // Bans the connection's address without its port: one entry per machine, which the address lifts.
    bool banConnectionAddress(int id, const std::string& time);
    void clearBanList() override;
    bool getBanList(std::list<std::string>& lines) override;
    std::string listBannedAddresses() override;
    // Nothing for an index outside the map list, or a level the setup refuses.
    void changeMap(int mapIndex) override;
    void changeMap(const std::string& level, const std::string& mode, const std::string& mod) override;
    // False, with an error record and the old password kept, when the network server refuses the password.
    bool setPassword(const std::string& password) override;
    std::string getPassword() override;
    bool setReservedPassword(const std::string& password, int slots) override;
    const std::vector<int>& getKickQueue() const;

    int getGameStatus() override;
    bool getIsAiLevel() override;
    bool getDebugFreeCameraEnter() const override;

    // Chat, say and radio (ServerChat); where a line shows is the display's.
    void handleChatMessage(const ChatMessage& message) override;
    // The main console's line.
    void addTextToChatWindow(const char* text) override;
    bool say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) override;
    void serverMessage(const std::string& text) override;
    void sayClient(int playerId, const std::string& text, bool, bool) override;
    void radioMessage(int senderId, int messageId, bool teamRadio) override;

    // The round starts over without loading the level (GameServerRestart.cpp): the world is cleared of the
    // round's objects, the level's objects and scores are reset, resetTimers, and the clients reset theirs.
    void restartMap() override;
    // Kills every player, puts the humans' death cameras at their team's place and destroys the vehicles,
    // the kits and the objects removed at a restart.
    virtual void clearWorld();
    std::string listPlayers() override;
    void triggerObjectSpawner(unsigned int spawnerId) override;
    // The local player's campaign file; the server program saves none.
    bool saveCampaign(const std::string& profile) override;

    // Player services (GameServerServices.cpp): the scout camera of a client (by network id) and of the host
    // (by object id; all ones leaves it), special events, kit changes, team-kill answers and debug lines.
    virtual void toggleScoutCamera(unsigned short networkId, unsigned char playerId);
    void toggleScoutCamera(unsigned int objectId) override;
    void triggerSpecialGameEvent(SpecialGameEventType type, GWPlayer* player);
    void raiseSpecialGameEvent(GWPlayer* player, int type) override;
    void changeKit(GWPlayer* player, unsigned char kit) override;
    virtual void TKForgive(int victimId);
    void TKForgive() override;
    virtual void TKPunish(int victimId);
    void TKPunish() override;
    void clearDebugLines() override;
    // The stored lines on this machine's line renderer; nothing in the server program.
    void drawDebug() override;
    // A line for drawDebug, kept until clearDebugLines.
    void addDebugLine(const Pos3& from, const Pos3& to, unsigned int colour);
    std::size_t debugLineCount() const;
    const ServerDebugLines& debugLines() const;

    // Program-wide: the countdown to the next timer synchronisation and the time of the last send pass.
    static float timerSyncCountdown();
    static double previousSendTime();
    static void setFrameClock(float timerSyncCountdown, double previousSendTime);

protected:
    // Disconnects first.
    ~GameServer() override;

    // What later parts supply: the tick, the state masks and the scoping of a connection, destroying an object
    // on every machine, the bandwidth choke, a new connection's admission, destroying a player, handling a
    // received event, a death, and the votes.
    bool simulateFrame(float tickLength) override;
    virtual void updateStateMasks();
    virtual void updatePlayerControlObject(ClientConnection& connection);
    virtual void updateGhostManager(ClientConnection& connection);
    bool destroyObject(unsigned short networkId) override { return GameServerBattleLayer::destroyObject(networkId); }
    virtual void acceptClientConnection(int connectionId);
    bool destroyPlayer(GWPlayer* player) override;
    virtual bool handleGameEventManagerEvent(int connectionId, GameEvent* event);
    void killPlayer(GWPlayer* player, bool noMessage) override { GameServerBattleLayer::killPlayer(player, noMessage); }
    virtual void updateVoteSystem(float seconds);
    // The players due a kick go.
    virtual void kickPlayers();

    // The bots retired after their death: each goes at the next kick pass (it has no connection to kick); the
    // number waiting.
    virtual void queueBotRemoval(GWPlayer* player);
    virtual int queuedBotRemovals();

    // The game rules to every joined connection.
    void broadcastGameRules();
    // The world time in whole seconds (0 before it starts).
    static unsigned int worldSeconds();

    // The tick number as the tick advances it.
    void setTickNumber(int tick);

    // What the battlefield reads of the rest of the server.
    ServerDisplay& displayPart() override { return mDisplay; }
    ServerDebugLines& debugLinesPart() override { return mDebugLines; }
    ServerRound& roundPart() override { return mServerRound; }

private:
    static float sTimerSyncCountdown;
    static double sPreviousSendTime;
    int mTickNumber = 0;
    unsigned int mContentChecksum = 0;
    static quor::tal2::IBase* answer(GameServer* server, unsigned int iid);
    // The content checksum of the loaded level, in a game that checks content.
    void computeContentChecksum();
    void registerManagerNetworkables();
    void readPacket(int connectionId);
    void handleReceivedEvents(int connectionId, ClientConnection& connection);
    void carryOutDisconnects();
    // What a client leaves behind goes (its player with the player's soldier and camera, as at a disconnect);
    // the player's name, empty for none. The connection itself stays.
    std::string releaseClient(int connectionId);
    // An information record of what the server holds while no client is connected (players, ghosts and
    // their updates, packet records, events): at the start and whenever the last client has gone, so a long
    // game shows whether it keeps anything of clients gone.
    void reportClientless();
    void sendPacket(int connectionId, ClientConnection& connection);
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
    // Steps 9 and 10 (after the queued damage): the deaths in destroyed vehicles, the damage outside the area.
    void killInDestroyedVehicles();
    void damageOutsideArea(float dt);
    // What the round's rules read of the game.
    ServerRound::Rules roundRules();
    void sendServerRestartStatus();
    void relaunch();

    // The world asks it while this server lives.
    ServerAuthority mAuthority{*this};
    quor::tal2::SmartPtr<quor::tal2::io::INetServer> mNetServer;
    int mPort = kDefaultPort;
    std::unique_ptr<unsigned char[]> mReceiveBuffer;
    unsigned int mReceiveBufferSize = 0;
    std::string mSharedName;
    unsigned int mStartTime = 0;
    std::string mLevelPath;
    std::string mStartupScript;
    std::string mUniqueSessionString;
    unsigned char mScriptCheck = 0;
    InfoBuffer mInfoBuffer;
    std::string mStateString;
    bool mSimulationActive = false;
    ServerRound mServerRound;
    // The ids due a kick at the end of the tick, and the bots retired after their death.
    ServerKicks mKicks;
    ServerVotes mVotes;
    void showVote(const VoteEvent& event, int team, bool withMapTally) override;

    // Back from the scout view for the local human player in an artillery position.
    void leaveScoutView();
    ServerDisplay mDisplay;
    ServerDebugLines mDebugLines;
    // The frame's changed state, the scopable descriptors scoping looks at, and the descriptors with more
    // groups than a mask holds, reported once each.
    bool collectStateMask(const quor::tal2::io::NetworkableDescriptor* descriptor);
    IGhostManager::ChangedMasks mStateMasks;
    std::vector<quor::tal2::io::NetworkableDescriptor*> mRelevantScopables;
    std::set<const quor::tal2::io::NetworkableDescriptor*> mOversizedDescriptors;
    // The connections, their disconnects and pace, the players the server made and the join's counts.
    ServerConnections mConnections;
};

}  // namespace quor::gw
