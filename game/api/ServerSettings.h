#pragma once
// The hosted game's settings record, as far as the event log reads it (the setup owns the record).
#include "game/api/GamePlayMode.h"

#include <string>

namespace quor::gw {

struct ServerSettings {
    std::string serverName;
    std::string password;
    bool serverDedicated = false;
    GamePlayMode gamePlayMode = GPM_CQ;
    int gameTime = 0;
    int maxPlayers = 32;
    int scoreLimit = 0;
    int numberOfRounds = 5;
    int spawnTime = 20;
    int spawnDelay = 3;
    int gameStartDelay = 20;
    int gameRoundStartDelay = 10;
    int soldierFriendlyFire = 100;
    int vehicleFriendlyFire = 100;
    int ticketRatio = 100;
    bool internet = true;
    int alliedTeamRatio = 1;
    int axisTeamRatio = 1;
    int coopAiSkill = 75;
    int coopCpu = 20;
    int numReservedSlots = 0;
    bool autoBalanceTeams = false;
    int nameTagDistance = 50;
    int nameTagDistanceScope = 300;
    bool allowNoseCam = true;
    bool freeCamera = false;
    bool externalViews = true;
    float kickBack = 0.0f;
    float kickBackOnSplash = 0.0f;
    int soldierFriendlyFireOnSplash = 100;
    int vehicleFriendlyFireOnSplash = 100;
    int serverPort = 14567;
    bool hitIndication = true;
    bool tkPunishMode = false;
    bool crossHairCenterPoint = true;
    int deathCameraType = 1;
    bool eventLogging = false;
    bool eventLogCompression = false;
    // Percentage that scales the time limit of timer objectives.
    int objectiveAttackerTicketsMod = 100;
};

}  // namespace quor::gw
