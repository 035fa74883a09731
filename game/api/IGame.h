#pragma once
// The current game: the world's drawing, its objects, the object administration, the level loader and
// the game's console commands reach the running game server or client through it. The game base
// (game/rules/Game.h) implements what server and client share.
#include "core/IBase.h"
#include "core/Vector.h"
#include "game/api/ConnectionType.h"
#include "io/api/ConnectionStatus.h"
#include "io/api/InputFwd.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace quor::tal2::world {
class IArmor;
class IObject;
class IObjectTemplate;
class IPlayer;
class IPlayerObject;
enum ScoreMsg : int;
}  // namespace quor::tal2::world
namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::io {
class BitStream;
struct ConnectionStatus;
struct NetworkableDescriptor;
}  // namespace quor::tal2::io
namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw {

using quor::tal2::Pos3;
using quor::tal2::Vec3;
using quor::tal2::world::IObject;

class GWPlayer;
struct ChatMessage;
struct InfoBuffer;

inline constexpr unsigned int IID_IGame = 120000;
inline constexpr unsigned int IID_IGameServer = 120001;
// Answered (queryInterface) only by the game of a client connected to a server.
inline constexpr unsigned int IID_IGameClient = 120002;
// Answered by the game server and the game client.
inline constexpr unsigned int IID_IGameNetworked = 120003;
// The game server's and the game client's classes (quor::gw::setGame makes the current game by class id).
inline constexpr unsigned int CID_GameServer = 121002;
inline constexpr unsigned int CID_GameClient = 121003;

// Placed scout cameras, newest first; not owned.
using ScoutCameraList = std::list<IObject*>;

// Operations added after the first four groups have neutral bodies here so that fakes name only what
// they use; the game base replaces every one.
class IGame : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IGame;

    // 1 playing, 2 end of game, 3 pre-game; in 4 objects keep their last visual state.
    virtual int getGameStatus() = 0;
    virtual bool getIsAiLevel() = 0;
    // A GamePlayMode (game/api/GamePlayMode.h).
    virtual int getGamePlayMode() = 0;
    // The team's skin template, or an empty text.
    virtual std::string getTeamSkin(int team) = 0;
    // Kit template names by team x 256 + kit slot.
    virtual const std::map<unsigned int, std::string>& getKits() = 0;
    // Removes the object from the world through the object manager's deferred destruction.
    virtual void destroyObject(IObject* object) = 0;
    // The damage of a collision between two objects (other is null for the ground).
    virtual void handleCollision(IObject* object, IObject* other, const Vec3& speed, const Vec3& second,
        const Vec3& relativePosition, int material, int otherMaterial) = 0;
    virtual void handleCollisionForProjectile(IObject* object, IObject* other, const Vec3& speed,
        const Vec3& second, const Vec3& relativePosition, int material, int otherMaterial) = 0;
    // The folder of the loaded level, ending with a separator, so that a file name can follow directly.
    virtual std::string getGameLevelPath() = 0;
    // The damage and push of an explosion at the position, on the server.
    virtual void handleExplosion(const Pos3& position, float radius, int material, float damage, int playerId,
        quor::tal2::world::IArmor* armor, int first, int second, float force, IObject* object, float factor,
        bool canTeamKill, bool last) = 0;

    // Life cycle: the application calls these once per game (load once per level).
    virtual bool init() { return true; }
    virtual bool load() { return true; }
    virtual bool unload() { return true; }
    virtual bool close() { return true; }

    // Players.
    virtual int createPlayer(const std::string&, int, quor::tal2::rend::IRenderView*, const Pos3&, bool) {
        return -1;
    }
    virtual void removePlayer(int) {}
    virtual quor::tal2::world::IPlayer* getPlayer(int) { return nullptr; }
    virtual void update(int, float) {}
    // Queues a copy for a local player's input queue; ignored for a player without one.
    virtual void addPlayerInput(int, const quor::tal2::io::PlayerInput&) {}
    virtual bool killPlayer(int) { return false; }
    virtual std::string listPlayers() { return std::string(); }
    virtual void setSpawnGroup(GWPlayer*, int) {}
    virtual void changeKit(GWPlayer*, unsigned char) {}
    virtual void handleScore(GWPlayer*, quor::tal2::world::ScoreMsg, GWPlayer*, int, int) {}
    virtual bool enterVehicle(GWPlayer*, quor::tal2::world::IPlayerObject*, bool, bool) { return false; }
    virtual bool exitVehicle(GWPlayer*, bool) { return false; }
    // Renames the local player; false when the name is his already or there is none to rename.
    virtual bool changePlayerName(const std::string&) { return false; }

    // World events.
    virtual void handleDropChild(IObject*) {}
    virtual void handlePickup(quor::tal2::world::IPlayerObject*, quor::tal2::world::IPlayer*,
        quor::tal2::world::IPlayerObject*, bool) {}
    virtual void handleDrop(quor::tal2::world::IPlayerObject*, quor::tal2::world::IPlayer*,
        quor::tal2::world::IPlayerObject*, bool) {}
    // A root or player-control object takes part in the world again, or no longer (the flag is not used);
    // other objects stay as they are.
    virtual void enableObject(quor::tal2::world::IPlayerObject*, bool) {}
    virtual void disableObject(quor::tal2::world::IPlayerObject*, bool) {}

    // Spawning: true when an object of the named template was made and placed.
    virtual bool spawnObject(const std::string&, const Pos3&, const Vec3&) { return false; }
    virtual std::vector<unsigned int>& spawnMultipleObjects(const quor::tal2::world::IObjectTemplate*, int) = 0;
    virtual IObject* spawnObject(const quor::tal2::world::IObjectTemplate*, const Pos3&, const Vec3&) {
        return nullptr;
    }
    // An effect object started at the place, its up axis along the direction; null in dedicated mode.
    virtual IObject* playEffect(const Pos3&, const quor::tal2::world::IObjectTemplate*, const Vec3&) {
        return nullptr;
    }

    // Scout cameras.
    virtual void placeScoutCamera(IObject*) {}
    virtual void removeScoutCamera(IObject*) {}
    virtual ScoutCameraList& getScoutCameraList() = 0;
    virtual void toggleScoutCamera(unsigned int) {}

    // Settings the level scripts write.
    virtual void setGameStatus(int) {}
    virtual void setGamePlayMode(int) {}
    virtual void setTeamSkin(int, const std::string&) {}
    virtual int getCurrentInputIndex() { return 0; }
    virtual void setTimeAllowedOutSideWorld(unsigned char) {}
    virtual unsigned char getTimeAllowedOutSideWorld() { return 0; }
    virtual void setIsAiLevel(bool) {}
    // Players spawn at the camera's position while it is on.
    virtual void setSpawnAtCameraPosition(bool) {}
    virtual bool getSpawnAtCameraPosition() { return false; }
    virtual void setUseActiveCombatArea(bool) {}
    virtual bool getUseActiveCombatArea() { return false; }
    // x0, z0, width, depth in the horizontal plane.
    virtual void setActiveCombatArea(float, float, float, float) {}
    virtual void getActiveCombatArea(float*, float*, float*, float*) {}
    virtual float getMaxNameTagDistance() { return 0.0f; }
    virtual float getMaxNameTagDistanceScoop() { return 0.0f; }
    virtual void addFirstNameOnTeam(unsigned int, const std::string&) {}
    virtual void addSecondNameOnTeam(unsigned int, const std::string&) {}
    virtual std::string getRandomNameForTeam(unsigned int) { return std::string(); }
    virtual void setRandomNames(bool) {}
    virtual bool getRandomNames() { return false; }
    virtual int getNumberOfTickets(unsigned int) { return 0; }
    virtual int getMinNrOfPlayers() { return 0; }
    virtual bool getMinNrOfPlayersUsed() { return false; }
    virtual void setMaxNrOfPlayers(int) {}
    virtual int getMaxNrOfPlayers() { return 0; }
    // The players the game counts.
    virtual int getNrOfPlayers() { return 0; }
    virtual void setTimeLimit(unsigned int) {}
    virtual unsigned int getTimeLimit() { return 0; }
    virtual void setReconnectPassword(const std::string&) {}
    virtual std::string getReconnectPassword() { return std::string(); }

    // Remote administration: a password of at most 8 characters switches it on.
    virtual bool enableRemoteAdmin(const std::string&) { return false; }
    virtual void disableRemoteAdmin() {}
    virtual std::string getRemoteConsolePassword() { return std::string(); }
    virtual bool getRemoteConsoleActive() { return false; }
    virtual std::string listMaps() { return std::string(); }

    // Chat.
    virtual void handleChatMessage(const ChatMessage&) {}
    virtual void addTextToChatWindow(const char*) {}

protected:
    ~IGame() = default;
};

// What the game server and the game client share as networked games (queryInterface with
// IID_IGameNetworked). The operations a game of one kind has no use for keep the neutral bodies here.
class IGameNetworked : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IGameNetworked;

    // The local machine's own link class (the server's is always CTLanT1).
    virtual void setConnectionType(ConnectionType) {}
    virtual ConnectionType getConnectionType() { return CTConnecting; }
    virtual float getPacketDropRatio() { return 0.0f; }
    virtual void setPacketDropRatio(float) {}
    // The network time in milliseconds; 0 without a network.
    virtual unsigned int getTime() { return 0; }
    virtual bool simulationActive() { return false; }
    // Closes the network server or client (the argument is the reason, which the server ignores).
    virtual void disconnect(int) {}
    virtual std::string getStateString() { return std::string(); }
    virtual InfoBuffer* getInfoBuffer() { return nullptr; }
    // The player (-1: the local human player) dies with a team-kill penalty.
    virtual bool suicide(int) { return false; }
    // The local human player's team.
    virtual void setTeam(int) {}
    // The ghost managers' confirmations: a client made the object of that network id, or took a map reset.
    virtual bool confirmGhost(int, unsigned int) { return false; }
    virtual void confirmReset(int) {}
    // The local human player's ballots: a map by its map-list index, a player by id or name (kick, team kick).
    virtual bool voteMap(int) { return false; }
    virtual bool voteKickPlayer(int) { return false; }
    virtual bool voteKickPlayer(const std::string&) { return false; }
    virtual bool voteKickTeamPlayer(int) { return false; }
    virtual bool voteKickTeamPlayer(const std::string&) { return false; }
    // The local human player forgives or punishes his last team killer.
    virtual void TKForgive() {}
    virtual void TKPunish() {}

protected:
    ~IGameNetworked() = default;
};

// The game's part that only the server answers (queryInterface with IID_IGameServer, or with
// IID_IGameNetworked on a server). Operations without a body are what every server has; the others are
// neutral here so that fakes name only what they use.
class IGameServer : public IGameNetworked {
public:
    static constexpr unsigned int IID = IID_IGameServer;
    using BaseInterface = IGameNetworked;

    // Forwarded to the network server for the connection; false, or nothing, without one.
    virtual bool getConnectionStatus(int, quor::tal2::io::ConnectionStatus&) { return false; }
    virtual InfoBuffer* getGhostManagerInfoBuffer(int) { return nullptr; }
    virtual void setStatsGatheringEnabled(int, bool) {}
    virtual bool getStatsGatheringEnabled(int) { return false; }
    // False when no player has the id.
    virtual bool killPlayer(int) { return false; }
    virtual void drawGhostPriorities(quor::tal2::fx::IFont*, int) {}
    virtual bool spawnPlayer(int) { return false; }
    // Loads the level, opens the network server on the address and port with the password and loads the
    // bots (mode 2 the level's single-player bots, any other its skirmish bots); false when it runs already
    // or the network server cannot be made or opened.
    virtual bool startServer(const std::string&, int, const std::string&, int) { return false; }
    virtual std::string getGameLevelPath() { return std::string(); }
    // The level folder the server loads.
    virtual void setGameLevelPath(const std::string&) {}
    // The game-mode script the level load runs ("conquest.con" ...).
    virtual std::string getGameStartup() { return std::string(); }
    virtual void setGameStartup(const std::string&) {}
    // Time limit (seconds), score limit, a value not used and the player limit.
    virtual void setGameInfo(unsigned int, unsigned int, unsigned int, unsigned int) {}
    // An object of the named template at the first local player's camera.
    virtual bool spawnObject(const std::string&) { return false; }

    // Tickets (teams 1 and 2).
    virtual void setTicketLostPerMin(unsigned int, float) {}
    virtual void setTicketLostAtEndPerMin(float) {}
    virtual void setNumberOfTickets(unsigned int, int) {}
    virtual void setCurrentNumberOfTickets(unsigned int, int) {}
    virtual void setNumberOfTicketPerPlayer(unsigned int, float) {}
    virtual void setTicketRatio(float) {}
    virtual float getTicketRatio() { return 0.0f; }
    virtual void setAttackerTicketsMod(float) {}
    virtual float getAttackerTicketsMod() { return 0.0f; }
    virtual void setTicketLosePerDeath(int) {}

    // Spawning (seconds).
    virtual void setSpawnPlayers(bool) {}
    virtual bool getSpawnPlayers() { return false; }
    virtual void setTimeToNextWave(float) {}
    virtual float getTimeToNextWave() { return 0.0f; }
    virtual void setSpawnWaveTime(float) {}
    virtual float getSpawnWaveTime() { return 0.0f; }
    virtual void setSpawnWaves(bool) {}
    virtual bool getSpawnWaves() { return false; }
    virtual void setSpawnDelay(float) {}
    virtual float getSpawnDelay() { return 0.0f; }
    virtual bool reSpawnPlayer(GWPlayer*) { return false; }
    virtual void setDebugDamage(bool) {}
    virtual bool getDebugDamage() { return false; }
    // The address the server runs on; the remote console listens there too.
    virtual std::string getServerAddress() { return std::string(); }
    // Damage to the object, counted for the attacker.
    virtual void giveDamage(IObject* object, float damage, int first, int second, int third, const Pos3& position,
        int fourth, bool fifth, bool sixth) = 0;

    // Teams and the start of a round.
    virtual void setForcePlayerToTeam(bool) {}
    virtual bool getForcePlayerToTeam() { return false; }
    virtual void setTeamRatio(float, float) {}
    virtual void setTeamPercentage(float) {}
    virtual void setDelayBeforeStartingGame(float) {}
    virtual float getDelayBeforeStartingGame() { return 0.0f; }
    virtual void setRoundDelayBeforeStartingGame(float) {}
    virtual float getRoundDelayBeforeStartingGame() { return 0.0f; }
    virtual void setScoreLimit(unsigned int) {}
    virtual unsigned int getScoreLimit() { return 0; }
    virtual void setAutoBalanceTeam(bool) {}
    virtual bool getAutoBalanceTeam() { return false; }
    virtual void setMinNrOfPlayers(unsigned int) {}
    virtual void setMinNrOfPlayersUsed(bool) {}

    // Friendly fire and kick-back (shares of the damage).
    virtual void setSoldierFFRatio(float) {}
    virtual float getSoldierFFRatio() { return 0.0f; }
    virtual void setVehicleFFRatio(float) {}
    virtual float getVehicleFFRatio() { return 0.0f; }
    virtual void setSoldierFFRatioOnSplash(float) {}
    virtual float getSoldierFFRatioOnSplash() { return 0.0f; }
    virtual void setVehicleFFRatioOnSplash(float) {}
    virtual float getVehicleFFRatioOnSplash() { return 0.0f; }
    virtual void setKickBack(float) {}
    virtual float getKickBack() { return 0.0f; }
    virtual void setKickBackOnSplash(float) {}
    virtual float getKickBackOnSplash() { return 0.0f; }

    // The round and the map.
    virtual void restartMap() {}
    virtual void resetTimers() {}
    virtual void setTimeBeforeRestartMap(float) {}
    virtual float getTimeBeforeRestartMap() { return 0.0f; }
    // What is left of the running end-game countdown, in seconds.
    virtual float getRestartCountdown() { return 0.0f; }
    virtual void setUniqueSessionString(const std::string&) {}
    virtual std::string getUniqueSessionString() { return std::string(); }
    // A chat line from the player (-1: the server itself), to his team only or to all; the last flag marks
    // the server's own messages.
    virtual bool say(int, const std::string&, bool, bool) { return false; }
    virtual void serverMessage(const std::string&) {}
    // A radio message of the sender (message id, team radio).
    virtual void radioMessage(int, int, bool) {}
    virtual void setDamageForBeingOutSideWorld(float) {}
    virtual float getDamageForBeingOutSideWorld() { return 0.0f; }
    virtual bool destroyPlayer(int) { return false; }
    // Takes the player out of the game: its clients, its network object and its records go.
    virtual bool destroyPlayer(GWPlayer*) { return false; }
    // Plays the spawn effect of the spawner (its object id) on every client and, with a local player, here.
    virtual void triggerObjectSpawner(unsigned int) {}
    // The name tags' distance and scope distance.
    virtual void setMaxNameTagDistance(float, float) {}
    virtual void setGodMode(bool) {}
    virtual bool getGodMode() { return false; }
    // The rounds left on the current map.
    virtual void setNrOfRounds(int) {}
    virtual int getNrOfRounds() { return 0; }
    // The ticket fractions of a major and a minor victory.
    virtual void setMajorVictory(float) {}
    virtual float getMajorVictory() { return 0.0f; }
    virtual void setMinorVictory(float) {}
    virtual float getMinorVictory() { return 0.0f; }
    // The campaign's scores, its number, and the mission number of a campaign mission.
    virtual void setCampaignScores(int) {}
    virtual int getCampaignScores() { return 0; }
    virtual void setCampaignNr(unsigned int) {}
    virtual unsigned int getCampaignNr() { return 0; }
    // The tagged player (-1: none), whom every client sees as a flag carrier.
    virtual void setTagPlayerId(int) {}
    virtual int getTagPlayerId() { return -1; }

    // The voting rules: which votes are on, the majority each needs and the time a vote runs (seconds).
    virtual void setVoteMapMajority(float) {}
    virtual float getVoteMapMajority() { return 0.0f; }
    virtual void setVoteKickPlayerMajority(float) {}
    virtual float getVoteKickPlayerMajority() { return 0.0f; }
    virtual void setVoteKickTeamPlayerMajority(float) {}
    virtual float getVoteKickTeamPlayerMajority() { return 0.0f; }
    virtual void setEnableMapVote(bool) {}
    virtual bool getEnableMapVote() { return false; }
    virtual void setEnableKickPlayerVote(bool) {}
    virtual bool getEnableKickPlayerVote() { return false; }
    virtual void setEnableKickTeamPlayerVote(bool) {}
    virtual bool getEnableKickTeamPlayerVote() { return false; }

    // The views the clients may use.
    virtual void setAllowNoseCam(bool) {}
    virtual bool getAllowNoseCam() { return false; }
    virtual void setExternalViews(bool) {}
    virtual bool getExternalViews() { return false; }
    virtual void setCrossHairCenterPoint(bool) {}
    virtual bool getCrossHairCenterPoint() { return false; }
    virtual void setVotingTime(float) {}
    virtual float getVotingTime() { return 0.0f; }

    // Kicks, bans and map changes.
    virtual void kickPlayer(int, bool) {}
    virtual void banPlayer(int) {}
    virtual void banPlayer(int, const std::string&) {}
    virtual void changeMap(int) {}
    virtual void changeMap(const std::string&, const std::string&, const std::string&) {}
    virtual void kickPlayer(int, const std::string&) {}
    virtual void kickPlayerByName(const std::string&) {}
    virtual void banPlayer(const std::string&) {}
    virtual void banPlayer(const std::string&, const std::string&) {}
    virtual bool addAddressToBanList(const std::string&) { return false; }
    virtual bool addAddressToBanList(const std::string&, const std::string&) { return false; }
    virtual bool removeAddressFromBanList(const std::string&) { return false; }
    // The address bans in their file form, in the server's order: the address and " Perm", or the address,
    // " :" and the absolute expiry time in seconds since 1970; bans for the round are left out. False
    // while no network server runs.
    virtual bool getBanList(std::list<std::string>&) { return false; }
    virtual void clearBanList() {}
    virtual std::string listBannedAddresses() { return std::string(); }
    // Bytes per second shared by all connections (0: no limit).
    virtual void setBandwidthChokeLimit(int) {}
    virtual int getBandwidthChokeLimit() { return 0; }
    // The join password, and the password of the reserved slots with their number; false when the network
    // server refuses it (the old one stays).
    virtual bool setPassword(const std::string&) { return false; }
    virtual std::string getPassword() { return std::string(); }
    virtual bool setReservedPassword(const std::string&, int) { return false; }

    // Campaigns.
    virtual bool saveCampaign(const std::string&) { return false; }
    // Ends the game at once; the server goes on to its next level.
    virtual void restartServer() {}
    virtual void setMissionNr(unsigned int) {}
    virtual int getMissionNr() { return 0; }
    virtual bool getEndCampaign() { return false; }
    virtual int getCampaignProgress() { return 0; }

    // The network manager's registrations: a scopable descriptor is offered to each client it is relevant
    // to, a removed one leaves every client's ghosts, a static one is ghosted to every connected client.
    virtual void addScopableGhost(quor::tal2::io::NetworkableDescriptor*) {}
    virtual void removeGhost(quor::tal2::io::NetworkableDescriptor*) {}
    virtual void addStaticGhost(quor::tal2::io::NetworkableDescriptor*) {}

    virtual void setAutoSpawnBots(bool) {}
    virtual bool getAutoSpawnBots() { return false; }
    virtual void changeKit(GWPlayer*, unsigned char) {}
    // The terrain material that damages players standing on it; its low byte counts.
    virtual void setMaterialToGiveDamage(unsigned char) {}
    virtual int getMaterialToGiveDamage() = 0;
    virtual int getPort() { return 0; }
    virtual std::string getIP() { return std::string(); }
    // The attacking team of objective mode (1 or 2; 0: none).
    virtual void setAssultTeam(unsigned char) {}
    virtual unsigned char getAssultTeam() { return 0; }
    // A special event of the player (0: his ammunition was refilled), played here for a local player and
    // sent to a remote one.
    virtual void raiseSpecialGameEvent(GWPlayer*, int) {}
    virtual void clearDebugLines() {}
    virtual void drawDebug() {}
    virtual void setDrawDebug(bool) {}
    virtual bool getDrawDebug() { return false; }
    // The fastest link class a client may claim.
    virtual void setMaxAllowedConnectionType(ConnectionType) {}
    virtual ConnectionType getMaxAllowedConnectionType() { return CTLanT1; }
    virtual void setNumReconnectSlots(int) {}

    // Team kills.
    virtual void setSpawnDelayPenaltyForTK(float) {}
    virtual float getSpawnDelayPenaltyForTK() { return 0.0f; }
    virtual void setNrOfTKToKick(float) {}
    virtual float getNrOfTKToKick() { return 0.0f; }
    virtual void setBanPlayerOnTKKick(bool) {}
    virtual bool getBanPlayerOnTKKick() { return false; }
    virtual void setTKPunishMode(bool) {}
    virtual bool getTKPunishMode() { return false; }

    // Explosions on soldiers.
    virtual void setExpUpForeceModifierOnSoldier(float) {}
    virtual float getExpUpForeceModifierOnSoldier() { return 0.0f; }
    virtual void setExpRadiusCutOnSoldier(float) {}
    virtual float getExpRadiusCutOnSoldier() { return 0.0f; }
    virtual void setGameModeTest(bool) {}
    virtual bool getGameModeTest() { return false; }
    // "bot" for a computer player, "a.b.c.d:port" for a remote one, "localhost" for a local one; empty
    // when no player has the id.
    virtual std::string getPlayerIPAndPort(int) { return std::string(); }
    virtual bool isClientReady(int) { return false; }

    // The two frame statistics of the server program's status screen.
    virtual void getFrameStats(int& first, int& second) const = 0;

protected:
    ~IGameServer() = default;
};

// The game's part that only a client answers (queryInterface with IID_IGameClient, or with
// IID_IGameNetworked on a client).
class IGameClient : public IGameNetworked {
public:
    static constexpr unsigned int IID = IID_IGameClient;
    using BaseInterface = IGameNetworked;

    // Connects to the server at host and port with the password, waiting at most the seconds: 1 connected,
    // 0 failed, 2 wrong password, 3 wrong reserved-slot password, 4 this program is older than the
    // server, 5 newer, 6 server full.
    virtual int connectToServer(const std::string& host, int port, const std::string& password, float timeout) = 0;
    // The server's state of the local player's control object (network id) was applied: the actions up to
    // the sequence go and the rest replay on it, tick by tick of frameTime seconds from the tick.
    virtual bool handleCorrection(quor::tal2::io::BitStream*, unsigned short, int, unsigned int, float) = 0;
    // The traffic of the connection to the server; false when it cannot be read.
    virtual bool getConnectionStatus(quor::tal2::io::ConnectionStatus&) { return false; }

    // The client's console switches (the game client implements them): prediction, sleeping physics and its
    // distance, the command rate while connected (truncated; 0 unconnected), the network client's
    // statistics (on for any value but 0; 0 without a network client), and a remote command line sent with
    // the remote-admin password (false with remote admin off, unconnected, or above 63 characters).
    virtual void setClientsidePrediction(bool) {}
    virtual bool getClientsidePrediction() { return true; }
    virtual void setClientsideSleepingPhysics(bool) {}
    virtual bool getClientsideSleepingPhysics() { return false; }
    virtual void setClientsideSleepingPhysicsDist(float) {}
    virtual float getClientsideSleepingPhysicsDist() { return 50.0f; }
    virtual void setCommandRate(float) {}
    virtual float getCommandRate() { return 0.0f; }
    virtual void setNetworkStatsGatheringEnabled(float) {}
    virtual float getNetworkStatsGatheringEnabled() { return 0.0f; }
    virtual bool execRemoteCommand(const std::string&) { return false; }

    // The local player's chat line to his team or to everybody, and his radio call to his team or to those
    // nearby (message id); the server relays them.
    virtual void sayTeam(const std::string&) {}
    virtual void sayAll(const std::string&) {}
    virtual void radioMessage(int) {}
    virtual void localMessage(int) {}

protected:
    ~IGameClient() = default;
};

// Null while no game runs; holds one reference.
extern IGame* game;

// The running game's server part: null without a game and on a client.
inline IGameServer* getGameServer() {
    return game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr;
}

// The running game's client part: null without a game and on a server.
inline IGameClient* getGameClient() {
    return game ? static_cast<IGameClient*>(game->queryInterface(IID_IGameClient)) : nullptr;
}

}  // namespace quor::gw
