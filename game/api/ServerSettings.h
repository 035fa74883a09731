#pragma once
// The hosted game's settings record: its rules and limits, name and passwords, views, ports, welcome
// messages, content check and logging. A plain record copied by value; the application object owns one
// (ISetup::getServerSettings), fills it from "ServerSettings.con" and hands its values to a hosted game.
// The defaults are the record's own; the kept fields (name, password, welcome texts, unpure mods) survive
// a restore of the defaults.
#include "game/api/ConnectionType.h"
#include "game/api/GamePlayMode.h"

#include <array>
#include <set>
#include <string>

namespace quor::gw {

inline constexpr int kMaxWelcomeMessages = 10;

struct ServerSettings {
    std::string serverName;  // kept
    bool serverDedicated = false;
    GamePlayMode gamePlayMode = GPM_CQ;
    int gameTime = 0;  // minutes
    int maxPlayers = 32;
    int scoreLimit = 0;
    int numberOfRounds = 5;
    int spawnTime = 20;
    int spawnDelay = 3;
    int gameStartDelay = 20;
    int gameRoundStartDelay = 10;
    // Percentages, as the ticket ratio and the attacker tickets modifier below.
    int soldierFriendlyFire = 100;
    int vehicleFriendlyFire = 100;
    int ticketRatio = 100;
    bool internet = true;
    int alliedTeamRatio = 1;
    int axisTeamRatio = 1;
    int coopAiSkill = 75;
    int coopCpu = 20;
    std::string password;  // kept
    std::string reservedPassword;
    int numReservedSlots = 0;
    bool autoBalanceTeams = false;
    int nameTagDistance = 50;
    int nameTagDistanceScope = 300;
    int bandwidthChokeLimit = 0;
    ConnectionType maxAllowedConnectionType = CTLanT1;
    bool allowNoseCam = true;
    bool freeCamera = false;
    bool externalViews = true;
    float kickBack = 0.0f;
    float kickBackOnSplash = 0.0f;
    int soldierFriendlyFireOnSplash = 100;
    int vehicleFriendlyFireOnSplash = 100;
    // Messages 0 to welcomeMessageCount - 1 are in use; the texts are kept, the count is not.
    std::array<std::string, kMaxWelcomeMessages> welcomeMessages;
    int welcomeMessageCount = 0;
    std::string serverIP;
    int serverPort = 14567;
    bool hitIndication = true;
    bool tkPunishMode = false;
    bool crossHairCenterPoint = true;
    // 0 rises over the death place, 1 then turns to the killer.
    int deathCameraType = 1;
    // 0 off; 1 and 2 are the game server's check modes.
    int contentCheck = 0;
    // Lower-case ids of the mods exempt from the content check; kept.
    std::set<std::string> unpureMods;
    bool eventLogging = false;
    bool eventLogCompression = false;
    bool officialStatsReporting = false;
    int matchnetLANPort = 0;
    int matchnetPort = 0;
    // Written to the file; nothing reads it.
    int asePort = 0;
    // Percentage that scales the time limit of timer objectives.
    int objectiveAttackerTicketsMod = 100;

    bool operator==(const ServerSettings&) const = default;
};

}  // namespace quor::gw
