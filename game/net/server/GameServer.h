#pragma once
// GameServer: the authoritative side of a network game, in the game application (a listen server, the host
// playing on the same machine) and in the server program. The setup creates it, calls init, hands it the level,
// the game-mode script and the rules, calls startServer, and then update once per frame: it takes the local
// players' input, reads every datagram, runs the due ticks and sends each connection its packet at its rate.
//
// Its interfaces are answered by the five layers below it, each owning its concern's parts by value: the
// network, the connections, the community, the round and the battle (GameServer*Layer.h). What stays here is
// the frame and the few answers that serve the hosts of several layers at once (GameServer.cpp).
#include "core/RefCounted.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/net/ClientConnection.h"
#include "game/net/server/GameServerBattleLayer.h"
#include "game/net/server/ServerAuthority.h"
#include "game/rules/Game.h"

#include <string>

namespace quor::tal2::world {
class ISpawnPoint;
}

namespace quor::gw {

class GameEvent;
class StreamableEvent;

class GameServer : public quor::tal2::RefCountedOn<GameServerBattleLayer, IGame, IGameServer>,
                   private ServerDisplay::Host {
public:
    static constexpr unsigned int kProtocolVersion = 1610;
    static constexpr int kMaxTicksPerFrame = 9;
    static constexpr float kTimerSyncPeriod = 10.0f;
    static constexpr float kScopingPeriod = 0.1f;
    static constexpr int kMaxQueuedActions = 4;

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
    std::string getGameLevelPath() override;
    using IGameServer::destroyPlayer;

    // IGameNetworked.
    bool simulationActive() override;
    void disconnect(int reason) override;
    std::string getStateString() override;

    // IGameServer, as this part builds it.
    bool startServer(const std::string& address, int port, const std::string& password, int botMode) override;
    void setGameLevelPath(const std::string& path) override;
    std::string getGameStartup() override;
    void setGameStartup(const std::string& script) override;
    void setUniqueSessionString(const std::string& text) override;
    std::string getUniqueSessionString() override;


    // The round's, answered here for the deaths and combat too.
    void handleScore(GWPlayer* scorer, quor::tal2::world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
        int killDetail) override;

    // The server's own operations.
    bool loadBots(int mode);
    // Registers the level's networked objects in grid order, as every client does.
    void findNetworkableObjects();
    // Gives the network server the settings' server name for its information answer when it differs from the
    // one given last (at the start, and in any frame after game.serverName changed it).
    void shareServerName();
    // The connections' answers that the parts' hosts ask for too.
    void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) override;
    void closeClientConnection(int connectionId, unsigned int reason, const std::string& text) override;
    ClientConnection* getClient(int connectionId) override;
    bool isClientReady(int connectionId) override;
    void updateGhostable(ClientConnection& connection, quor::tal2::world::IObject* object, bool add) override;

    // The frame's steps.
    quor::tal2::io::PResult receive(int& connectionId);
    void processLocalPlayersInputs(int ticks);
    void processReceivedPackets();
    void updateConnections(float elapsed);
    void processGameStateAndSendPackets(float elapsed);
    void clearPlayerActions();
    void updateAI(float tickLength);

    // The players' answers that the parts' hosts ask for too, and the local player's new name.
    using GameServerConnectionsLayer::setTeam;
    void setTeam(GWPlayer* player, int team) override;
    bool changePlayerName(unsigned char playerId, const std::string& name) override;
    bool changePlayerName(const std::string& name) override;

    int getTickNumber() const override;
    unsigned char getScriptCheck() const override;
    // The loaded level's content value XOR kContentCheckKey; 0 where content is not checked.
    unsigned int getContentChecksum() const override;
    unsigned int getStartTime() const;

    int getGameStatus() override;
    bool getIsAiLevel() override;
    bool getDebugFreeCameraEnter() const override;

    void triggerObjectSpawner(unsigned int spawnerId) override;

    // The community layer's answers to the other parts' hosts.
    using GameServerCommunityLayer::toggleScoutCamera;
    void toggleScoutCamera(unsigned int objectId) override;
    void raiseSpecialGameEvent(GWPlayer* player, int type) override;

    // Program-wide: the countdown to the next timer synchronisation and the time of the last send pass.
    static float timerSyncCountdown();
    static double previousSendTime();
    static void setFrameClock(float timerSyncCountdown, double previousSendTime);

protected:
    // Disconnects first.
    ~GameServer() override;

    // What later parts supply: the tick, destroying an object on every machine, destroying a player, handling a
    // received event and a death.
    bool simulateFrame(float tickLength) override;
    bool destroyPlayer(GWPlayer* player) override;
    virtual bool handleGameEventManagerEvent(int connectionId, GameEvent* event);

    void queueBotRemoval(GWPlayer* player) override;
    int queuedBotRemovals() override;

    // The tick number as the tick advances it.
    void setTickNumber(int tick);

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
    std::string releaseClient(int connectionId) override;
    // An information record of what the server holds while no client is connected (players, ghosts and
    // their updates, packet records, events): at the start and whenever the last client has gone, so a long
    // game shows whether it keeps anything of clients gone.
    void reportClientless();
    void sendPacket(int connectionId, ClientConnection& connection);

    // The world asks it while this server lives.
    ServerAuthority mAuthority{*this};
    std::string mSharedName;
    unsigned int mStartTime = 0;
    std::string mLevelPath;
    std::string mStartupScript;
    std::string mUniqueSessionString;
    unsigned char mScriptCheck = 0;
    std::string mStateString;
    bool mSimulationActive = false;
    void applyDeferredDamage() override;
    void closeScoreBoard() override;

    // What the connections' parts ask of the display, the round and the objects made on every client.
    IObject* createPlayerCamera(const quor::tal2::world::IObjectTemplate* camera, const Pos3& position,
        const Vec3& rotation, int networkId) override;
    void showJoinLine(GWPlayer* player) override;
    void reloadBuddyList() override;
    float waveCountdown() const override;
    void showHostRadio(GWPlayer* sender, int messageId, bool teamRadio) override;
};

}  // namespace quor::gw
