/*
 * Builds one fixed record field by field and returns it by value, so a test can alter its copy
 * without affecting another. A field that gets no assignment here keeps its default, and a round
 * trip that loses it would then go unnoticed.
 */
#pragma once
// A server settings record with every field away from its default (and a name and a reserved password with
// blanks): what the settings tests write, save and load back.
#include "game/api/ServerSettings.h"

namespace tarvos::test {

inline quor::gw::ServerSettings fullServerSettings() {
    using quor::gw::ServerSettings;
    ServerSettings s;
    s.serverName = "Night Ops";
    s.serverDedicated = true;
    s.gamePlayMode = quor::gw::GPM_TDM;
    s.gameTime = 30;
    s.maxPlayers = 48;
    s.scoreLimit = 200;
    s.numberOfRounds = 3;
    s.spawnTime = 15;
    s.spawnDelay = 5;
    s.gameStartDelay = 25;
    s.gameRoundStartDelay = 12;
    s.soldierFriendlyFire = 50;
    s.vehicleFriendlyFire = 60;
    s.ticketRatio = 150;
    s.internet = false;
    // The two ratios differ, so a swap of the teams shows up.
    s.alliedTeamRatio = 2;
    s.axisTeamRatio = 3;
    s.coopAiSkill = 90;
    s.coopCpu = 40;
    s.password = "secret";
    s.reservedPassword = "vip pass";
    s.numReservedSlots = 4;
    s.autoBalanceTeams = true;
    s.nameTagDistance = 60;
    s.nameTagDistanceScope = 400;
    s.bandwidthChokeLimit = 7;
    s.maxAllowedConnectionType = quor::gw::CTCable256Kbps;
    s.allowNoseCam = false;
    s.freeCamera = true;
    s.externalViews = false;
    s.kickBack = 0.25f;
    // Needs more than six significant digits: written as 1234.57 it would load back as a different
    // float.
    s.kickBackOnSplash = 1234.5678f;
    // A whole percentage: the hosted start passes 40 on as 0.4.
    s.soldierFriendlyFireOnSplash = 70;
    s.vehicleFriendlyFireOnSplash = 80;
    s.welcomeMessages = {"Welcome", "Play fair"};
    // Kept apart from the list, so it must change with the number of messages above.
    s.welcomeMessageCount = 2;
    s.serverIP = "192.168.1.20";
    s.serverPort = 14600;
    s.hitIndication = false;
    s.tkPunishMode = true;
    s.crossHairCenterPoint = false;
    s.deathCameraType = 0;
    s.contentCheck = 2;
    s.unpureMods = {"third", "mymod"};
    s.eventLogging = true;
    s.eventLogCompression = true;
    s.officialStatsReporting = true;
    s.matchnetLANPort = 22000;
    s.matchnetPort = 23000;
    s.asePort = 27015;
    s.objectiveAttackerTicketsMod = 120;
    return s;
}

}  // namespace tarvos::test
