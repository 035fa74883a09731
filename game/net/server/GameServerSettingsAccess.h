/*
 * Keeps the server's settings in two structs and gives the IGameServer interface its simple
 * setters and getters over them. mSettings holds the rules and the campaign values, mRound the
 * round's timing and spawning. The setters here only store: none of them broadcasts or calls
 * another object, so a new value works when the game logic next reads it. Where a getter stands
 * without a setter, the change needs more work and is made in the server's own code.
 */
#pragma once
// The game server's own settings with their plain stores and reads: the base the game server builds on, so
// that the server's header holds its frame, its rules and its players. A setting whose change does more than
// store (a broadcast, a scaled limit, a running countdown) is the game server's.
#include "game/api/IGameServer.h"
#include "game/net/server/GameServerSettings.h"
#include "game/rules/Game.h"

namespace quor::gw {

// Joins the game and the server interface into one base, so that the overrides below answer calls
// made through IGameServer.
class GameServerBases : public Game, public IGameServer {
protected:
    // Protected, so code outside the hierarchy cannot delete a server through a pointer to this
    // type.
    ~GameServerBases() = default;
};

// A setter added here must stay a plain store. One that has to inform clients or rescale a limit
// belongs with setTimeLimit or setMaxNrOfPlayers in the server's code.
class GameServerSettingsAccess : public GameServerBases {
public:
    // Plain stores and reads unless said.
    void setScoreLimit(unsigned int limit) override { mRound.scoreLimit = limit; }
    // Reads the same field that setGameInfo fills; that way of setting it also broadcasts the
    // rules, while the setter here does not.
    unsigned int getScoreLimit() override { return mRound.scoreLimit; }
    // Switches the spawn pass of the playing round on or off. Respawn times keep counting down
    // while it is off.
    void setSpawnPlayers(bool on) override { mRound.spawnPlayers = on; }
    bool getSpawnPlayers() override { return mRound.spawnPlayers; }
    // While this is off, dead players whose wait is over are not sent to a next wave; they stay at
    // 0 until a spawn pass takes them.
    void setSpawnWaves(bool on) override { mRound.spawnWaves = on; }
    bool getSpawnWaves() override { return mRound.spawnWaves; }
    void setSpawnDelay(float seconds) override { mRound.spawnDelay = seconds; }
    float getSpawnDelay() override { return mRound.spawnDelay; }
    // Also restarts the wave window.
    void setSpawnWaveTime(float seconds) override { mRound.spawnWaveTime = mRound.spawnWaveWindow = seconds; }
    // The configured time, not the running window that is kept beside it.
    float getSpawnWaveTime() override { return mRound.spawnWaveTime; }
    // Used twice: as the wait given to dead players when a wave is due, and together with the wave
    // time as the limit after which the test mode holds back players who have died.
    void setTimeToNextWave(float seconds) override { mRound.timeToNextWave = seconds; }
    float getTimeToNextWave() override { return mRound.timeToNextWave; }
    // The configured time, which setTimeBeforeRestartMap keeps within 1 to 30.
    float getTimeBeforeRestartMap() override { return mRound.timeBeforeRestartMap; }
    // The running value; resetTimers loads it again from the configured time.
    float getRestartCountdown() override { return mRound.restartCountdown; }
    // Also the round delay.
    void setDelayBeforeStartingGame(float seconds) override {
        mRound.delayBeforeStartingGame = mRound.roundDelayBeforeStartingGame = seconds;
    }
    // The running countdown: pre-game lowers it each tick, so it reads 0 once play has begun.
    float getDelayBeforeStartingGame() override { return mRound.delayBeforeStartingGame; }
    // Leaves a running countdown alone. With 8 seconds left, setting 15 changes nothing now; the
    // next resetTimers starts from 15.
    void setRoundDelayBeforeStartingGame(float seconds) override { mRound.roundDelayBeforeStartingGame = seconds; }
    float getRoundDelayBeforeStartingGame() override { return mRound.roundDelayBeforeStartingGame; }
    // A rate for each second outside, since it is multiplied by the tick's length: 5 with a tick
    // of 0.1 takes 0.5.
    void setDamageForBeingOutSideWorld(float damage) override { mRound.damageForBeingOutSideWorld = damage; }
    float getDamageForBeingOutSideWorld() override { return mRound.damageForBeingOutSideWorld; }
    // Setting this to true skips the wait for enough humans. Setting it to false makes
    // updateGameLogic count them again, which can restart a map that is already being played.
    void setMinNrOfPlayersUsed(bool on) override { mRound.minNrOfPlayersUsed = on; }
    bool getMinNrOfPlayersUsed() override { return mRound.minNrOfPlayersUsed; }
    // Counts for the starting tickets in every mode except objective mode, which uses the attacker
    // factor instead. Both are read at the first pre-game tick, so a later change waits for the
    // next round.
    void setTicketRatio(float ratio) override { mSettings.ticketRatio = ratio; }
    float getTicketRatio() override { return mSettings.ticketRatio; }
    void setAttackerTicketsMod(float factor) override { mSettings.attackerTicketsMod = factor; }
    float getAttackerTicketsMod() override { return mSettings.attackerTicketsMod; }
    // This class has no getter for the value; it can be read through settings().
    void setTicketLosePerDeath(int tickets) override { mSettings.ticketLosePerDeath = tickets; }
    void setDebugDamage(bool on) override { mSettings.debugDamage = on; }
    bool getDebugDamage() override { return mSettings.debugDamage; }
    void setAutoBalanceTeam(bool on) override { mSettings.autoBalanceTeam = on; }
    bool getAutoBalanceTeam() override { return mSettings.autoBalanceTeam; }
    void setForcePlayerToTeam(bool on) override { mSettings.forcePlayerToTeam = on; }
    bool getForcePlayerToTeam() override { return mSettings.forcePlayerToTeam; }
    // The two numbers matter as a proportion: 2 and 1 give team 1 a share of 2 and team 2 a share
    // of 0.5 in setNumberOfTicketPerPlayer. Tickets already set are not worked out again, so set
    // the ratio first. It also guides which team a new bot joins.
    void setTeamRatio(float team1, float team2) override {
        mSettings.teamRatio[0] = team1;
        mSettings.teamRatio[1] = team2;
    }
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
    // Not the configured number, once rounds have been taken off.
    int getNrOfRounds() override { return mSettings.roundsLeft; }
    void setMinorVictory(float fraction) override { mSettings.minorVictory = fraction; }
    float getMinorVictory() override { return mSettings.minorVictory; }
    void setMajorVictory(float fraction) override { mSettings.majorVictory = fraction; }
    float getMajorVictory() override { return mSettings.majorVictory; }
    void setCampaignScores(int scores) override { mSettings.campaignScores = scores; }
    int getCampaignScores() override { return mSettings.campaignScores; }
    void setCampaignNr(unsigned int number) override { mSettings.campaignNr = number; }
    unsigned int getCampaignNr() override { return mSettings.campaignNr; }
    // Stored as a signed number because -1 is the default, which getMissionNr returns until a
    // mission is set.
    void setMissionNr(unsigned int number) override { mSettings.missionNr = static_cast<int>(number); }
    int getMissionNr() override { return mSettings.missionNr; }
    bool getEndCampaign() override { return mSettings.endCampaign; }
    int getCampaignProgress() override { return mSettings.campaignProgress; }
    // The id last given to setTagPlayerId, or -1 for nobody.
    int getTagPlayerId() override { return mSettings.tagPlayerId; }
    // fillBots asks for this on every call, so switching it on works from the next tick. Switching
    // it off only stops new bots; those already playing stay.
    void setAutoSpawnBots(bool on) override { mSettings.autoSpawnBots = on; }
    bool getAutoSpawnBots() override { return mSettings.autoSpawnBots; }
    int getBandwidthChokeLimit() override { return mSettings.bandwidthChokeLimit; }
    bool getExternalViews() override { return mSettings.externalViews; }
    bool getAllowNoseCam() override { return mSettings.allowNoseCam; }
    bool getCrossHairCenterPoint() override { return mSettings.crossHairCenterPoint; }
    float getVotingTime() override { return mSettings.votingTime; }
    unsigned char getAssultTeam() override { return mSettings.assaultTeam; }
    // The terrain material that counts as outside the combat area, even in the middle of the map.
    void setMaterialToGiveDamage(unsigned char material) override { mSettings.materialToGiveDamage = material; }
    // Widened to int, so the result lies between 0 and 255.
    int getMaterialToGiveDamage() override { return mSettings.materialToGiveDamage; }
    void setDrawDebug(bool on) override { mSettings.drawDebug = on; }
    bool getDrawDebug() override { return mSettings.drawDebug; }
    ConnectionType getMaxAllowedConnectionType() override { return mSettings.maxAllowedConnectionType; }
    void setNumReconnectSlots(int slots) override { mSettings.reconnectSlots = slots; }
    void setSpawnDelayPenaltyForTK(float factor) override { mSettings.spawnDelayPenaltyForTK = factor; }
    float getSpawnDelayPenaltyForTK() override { return mSettings.spawnDelayPenaltyForTK; }
    // Negative counts store 0.
    void setNrOfTKToKick(float count) override { mSettings.nrOfTKToKick = count < 0.0f ? 0.0f : count; }
    // A result of 0 means that TKPunish does not kick.
    float getNrOfTKToKick() override { return mSettings.nrOfTKToKick; }
    void setBanPlayerOnTKKick(bool on) override { mSettings.banPlayerOnTKKick = on; }
    bool getBanPlayerOnTKKick() override { return mSettings.banPlayerOnTKKick; }
    // Decides which answer to a team kill has an effect: with it on TKForgive returns at once,
    // with it off TKPunish does.
    void setTKPunishMode(bool on) override { mSettings.tkPunishMode = on; }
    bool getTKPunishMode() override { return mSettings.tkPunishMode; }
    void setExpUpForeceModifierOnSoldier(float factor) override { mSettings.expUpForceModifierOnSoldier = factor; }
    float getExpUpForeceModifierOnSoldier() override { return mSettings.expUpForceModifierOnSoldier; }
    void setExpRadiusCutOnSoldier(float cut) override { mSettings.expRadiusCutOnSoldier = cut; }
    float getExpRadiusCutOnSoldier() override { return mSettings.expRadiusCutOnSoldier; }
    // The test mode fills in bots and spawns everyone on the first playing tick, and later keeps
    // players who have died from coming back.
    void setGameModeTest(bool on) override { mSettings.gameModeTest = on; }
    bool getGameModeTest() override { return mSettings.gameModeTest; }
    // Only 1 and 2 are attacking teams; anything else is none.
    void setAssultTeam(unsigned char team) override { mSettings.assaultTeam = team == 1 || team == 2 ? team : 0; }
    void setVotingTime(float seconds) override { mSettings.votingTime = seconds; }

    // Friendly fire clamped to 0-2; the kick-back as given.
    void setSoldierFFRatio(float ratio) override { mSettings.soldierFFRatio = clampFriendlyFire(ratio); }
    // Applies the same limits as for soldiers: 2.5 is stored as 2, -0.5 as 0, and 0.8 stays as it
    // is.
    void setVehicleFFRatio(float ratio) override { mSettings.vehicleFFRatio = clampFriendlyFire(ratio); }
    // Splash damage has its own ratios, so changing the direct one leaves this as it was. The
    // defaults differ too: 0.3 direct and 1.0 for splash.
    void setSoldierFFRatioOnSplash(float ratio) override {
        mSettings.soldierFFRatioOnSplash = clampFriendlyFire(ratio);
    }
    void setVehicleFFRatioOnSplash(float ratio) override {
        mSettings.vehicleFFRatioOnSplash = clampFriendlyFire(ratio);
    }
    void setKickBack(float share) override { mSettings.kickBack = share; }
    void setKickBackOnSplash(float share) override { mSettings.kickBackOnSplash = share; }
    // Both limits are allowed values. 0 removes the damage share altogether, 1 leaves it unscaled
    // and 2 doubles it.
    static float clampFriendlyFire(float ratio) { return ratio > 2.0f ? 2.0f : (ratio < 0.0f ? 0.0f : ratio); }

    // A read-only view of the live settings and not a copy: a reference kept by the caller shows
    // later changes, and must not outlive the server.
    const GameServerSettings& settings() const { return mSettings; }
    const GameServerRoundSettings& roundSettings() const { return mRound; }

protected:
    ~GameServerSettingsAccess() = default;

    // Protected because the server's own setters, such as setTagPlayerId and setExternalViews,
    // write to it directly.
    GameServerSettings mSettings;
    // Holds configured times next to their running counterparts, such as timeBeforeRestartMap and
    // restartCountdown. The round's logic counts down the running ones, and resetTimers refills
    // them from the configured ones.
    GameServerRoundSettings mRound;
};

}  // namespace quor::gw
