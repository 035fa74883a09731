#pragma once
// The settings the game server holds itself, with their defaults: the first group is set once when the server
// is made, the second (RoundSettings) again by every init.
#include "game/api/ConnectionType.h"

namespace quor::gw {

struct GameServerRoundSettings {
    unsigned int scoreLimit = 0;
    bool spawnPlayers = true;
    bool spawnWaves = true;
    float spawnDelay = 3.0f;
    // The configured wave time and the running wave window.
    float spawnWaveTime = 5.0f;
    float spawnWaveWindow = 5.0f;
    float timeToNextWave = 20.0f;
    // The configured time before a restart and the running countdown.
    float timeBeforeRestartMap = 10.0f;
    float restartCountdown = 10.0f;
    float damageForBeingOutSideWorld = 5.0f;
    float ticketLostAtEnd = 1000.0f;
    float delayBeforeStartingGame = 0.0f;
    float roundDelayBeforeStartingGame = 0.0f;
    bool minNrOfPlayersUsed = false;
};

// The running round's state: what the status handlers count down and remember between ticks.
struct GameServerRoundState {
    // Each first-tick handler runs once after the flag is set.
    bool firstPreGame = true;
    bool firstPlaying = true;
    bool firstEndGame = true;
    // The current round is the last of the run.
    bool restartServer = false;
    float waveCountdown = 0.0f;
    // The conquest bleed's clocks of teams 1 and 2.
    float ticketLossTimer[2] = {0.0f, 0.0f};
    // The previous round's campaign score, which a map restart restores.
    int previousCampaignScore = 0;
    float campaignProgress = 0.0f;
};

// The ticket loss settings of teams 1 and 2, with the rates scaled by the maximum players when they were set.
struct GameServerTicketLoss {
    float lostPerMin[2] = {0.0f, 0.0f};
    float effectiveLostPerMin[2] = {0.0f, 0.0f};
    float lostAtEndPerMin = 0.0f;
};

struct GameServerSettings {
    float ticketRatio = 1.0f;
    float attackerTicketsMod = 1.0f;
    int ticketLosePerDeath = 1;
    bool debugDamage = false;
    bool autoBalanceTeam = false;
    bool forcePlayerToTeam = false;
    float teamRatio[2] = {1.0f, 1.0f};
    float teamPercentage = 1.0f;
    float soldierFFRatio = 0.3f;
    float vehicleFFRatio = 0.8f;
    float soldierFFRatioOnSplash = 1.0f;
    float vehicleFFRatioOnSplash = 1.0f;
    float kickBack = 0.0f;
    float kickBackOnSplash = 0.0f;
    bool godMode = false;
    // The rounds left and the configured number.
    int roundsLeft = 0;
    int rounds = 0;
    float minorVictory = 0.4f;
    float majorVictory = 0.8f;
    int campaignScores = 0;
    unsigned int campaignNr = 0;
    int missionNr = -1;
    bool endCampaign = false;
    int campaignProgress = 0;
    float votingTime = 60.0f;
    int tagPlayerId = -1;
    bool autoSpawnBots = true;
    int bandwidthChokeLimit = 0;
    bool externalViews = true;
    bool allowNoseCam = true;
    bool crossHairCenterPoint = true;
    unsigned char assaultTeam = 0;
    unsigned char materialToGiveDamage = 7;
    bool drawDebug = false;
    ConnectionType maxAllowedConnectionType = CTLanT1;
    int reconnectSlots = 0;
    float spawnDelayPenaltyForTK = 1.0f;
    float nrOfTKToKick = 5.0f;
    bool banPlayerOnTKKick = false;
    bool tkPunishMode = false;
    float expRadiusCutOnSoldier = 0.5f;
    float expUpForceModifierOnSoldier = 5.0f;
    bool gameModeTest = false;
};

}  // namespace quor::gw
