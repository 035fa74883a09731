#pragma once
// The game server's settings that IGameServer stores and reads plainly, as rows of the settings' field:
// BOTH(type, Name, field) gives setName and getName, GET and SET only the one; the field is one of the game
// server's parts' (settings., round.). A setting whose change does more than store is the game server's own.
#define GAME_SERVER_SETTING_ROWS(BOTH, GET, SET)                                     \
    BOTH(unsigned int, ScoreLimit, round.scoreLimit)                                 \
    BOTH(bool, SpawnPlayers, round.spawnPlayers)                                     \
    BOTH(bool, SpawnWaves, round.spawnWaves)                                         \
    BOTH(float, SpawnDelay, round.spawnDelay)                                        \
    GET(float, SpawnWaveTime, round.spawnWaveTime)                                   \
    BOTH(float, TimeToNextWave, round.timeToNextWave)                                \
    GET(float, TimeBeforeRestartMap, round.timeBeforeRestartMap)                     \
    GET(float, RestartCountdown, round.restartCountdown)                             \
    GET(float, DelayBeforeStartingGame, round.delayBeforeStartingGame)               \
    BOTH(float, RoundDelayBeforeStartingGame, round.roundDelayBeforeStartingGame)    \
    BOTH(float, DamageForBeingOutSideWorld, round.damageForBeingOutSideWorld)        \
    BOTH(bool, MinNrOfPlayersUsed, round.minNrOfPlayersUsed)                         \
    BOTH(float, TicketRatio, settings.ticketRatio)                                   \
    BOTH(float, AttackerTicketsMod, settings.attackerTicketsMod)                     \
    SET(int, TicketLosePerDeath, settings.ticketLosePerDeath)                        \
    BOTH(bool, DebugDamage, settings.debugDamage)                                    \
    BOTH(bool, AutoBalanceTeam, settings.autoBalanceTeam)                            \
    BOTH(bool, ForcePlayerToTeam, settings.forcePlayerToTeam)                        \
    GET(float, SoldierFFRatio, settings.soldierFFRatio)                              \
    GET(float, VehicleFFRatio, settings.vehicleFFRatio)                              \
    GET(float, SoldierFFRatioOnSplash, settings.soldierFFRatioOnSplash)              \
    GET(float, VehicleFFRatioOnSplash, settings.vehicleFFRatioOnSplash)              \
    BOTH(float, KickBack, settings.kickBack)                                         \
    BOTH(float, KickBackOnSplash, settings.kickBackOnSplash)                         \
    BOTH(bool, GodMode, settings.godMode)                                            \
    GET(int, NrOfRounds, settings.roundsLeft)                                        \
    BOTH(float, MinorVictory, settings.minorVictory)                                 \
    BOTH(float, MajorVictory, settings.majorVictory)                                 \
    BOTH(int, CampaignScores, settings.campaignScores)                               \
    BOTH(unsigned int, CampaignNr, settings.campaignNr)                              \
    GET(int, MissionNr, settings.missionNr)                                          \
    GET(bool, EndCampaign, settings.endCampaign)                                     \
    GET(int, CampaignProgress, settings.campaignProgress)                            \
    GET(int, TagPlayerId, settings.tagPlayerId)                                      \
    BOTH(bool, AutoSpawnBots, settings.autoSpawnBots)                                \
    GET(int, BandwidthChokeLimit, settings.bandwidthChokeLimit)                      \
    GET(bool, ExternalViews, settings.externalViews)                                 \
    GET(bool, AllowNoseCam, settings.allowNoseCam)                                   \
    GET(bool, CrossHairCenterPoint, settings.crossHairCenterPoint)                   \
    BOTH(float, VotingTime, settings.votingTime)                                     \
    GET(unsigned char, AssultTeam, settings.assaultTeam)                             \
    SET(unsigned char, MaterialToGiveDamage, settings.materialToGiveDamage)          \
    GET(int, MaterialToGiveDamage, settings.materialToGiveDamage)                    \
    BOTH(bool, DrawDebug, settings.drawDebug)                                        \
    GET(ConnectionType, MaxAllowedConnectionType, settings.maxAllowedConnectionType) \
    SET(int, NumReconnectSlots, settings.reconnectSlots)                             \
    BOTH(float, SpawnDelayPenaltyForTK, settings.spawnDelayPenaltyForTK)             \
    GET(float, NrOfTKToKick, settings.nrOfTKToKick)                                  \
    BOTH(bool, BanPlayerOnTKKick, settings.banPlayerOnTKKick)                        \
    BOTH(bool, TKPunishMode, settings.tkPunishMode)                                  \
    BOTH(float, ExpUpForeceModifierOnSoldier, settings.expUpForceModifierOnSoldier)  \
    BOTH(float, ExpRadiusCutOnSoldier, settings.expRadiusCutOnSoldier)               \
    BOTH(bool, GameModeTest, settings.gameModeTest)
