#pragma once
// The running game's server part: settings, rules, players and ghosts as the server keeps them.
#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"

#include <list>
#include <string>

namespace quor::tal2::io {
struct ConnectionStatus;
struct NetworkableDescriptor;
}  // namespace quor::tal2::io
namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw {

inline constexpr unsigned int IID_IGameServer = 120001;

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
    virtual void triggerSpecialGameEvent(GWPlayer*, int) {}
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

// The running game's server part: null without a game and on a client.
inline IGameServer* getGameServer() {
    return game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr;
}

}  // namespace quor::gw
