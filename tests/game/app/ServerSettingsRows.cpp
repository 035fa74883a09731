#include "tests/game/app/ServerSettingsRows.h"

#include "core/ConsoleBinding.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/GameWords.h"
#include "tests/fakes/FakeGameRules.h"

#include <sstream>

namespace tarvos::test {

namespace {

using namespace quor::tal2::console;
using quor::tal2::SetConsoleClassDefaults;
using A = quor::gw::ServerSettingsAccess;

quor::gw::SetupServerSettings* rowsPart = nullptr;
A* rowsAccess = nullptr;
FakeGame* rowsGame = nullptr;

bool rowsActive() { return rowsPart != nullptr; }
bool gameRowsActive() { return rowsGame != nullptr; }

const quor::tal2::ConsoleTable& serverSettingsRows() {
    static const quor::tal2::ConsoleTable table{
        SetConsoleClassDefaults("game", 2),
        property("serverName", on(&rowsAccess, &A::getServerName), on(&rowsAccess, &A::setServerName)),
        property("serverDedicated", on(&rowsAccess, &A::getServerDedicated), on(&rowsAccess, &A::setServerDedicated)),
        property("serverGameTime", on(&rowsAccess, &A::getServerGameTime), on(&rowsAccess, &A::setServerGameTime)),
        property("serverMaxPlayers", on(&rowsAccess, &A::getServerMaxPlayers),
            on(&rowsAccess, &A::setServerMaxPlayers)),
        property("serverScoreLimit", on(&rowsAccess, &A::getServerScoreLimit),
            on(&rowsAccess, &A::setServerScoreLimit)),
        property("serverInternet", on(&rowsAccess, &A::getServerInternet), on(&rowsAccess, &A::setServerInternet)),
        property("serverNumberOfRounds", on(&rowsAccess, &A::getServerNumberOfRounds),
            on(&rowsAccess, &A::setServerNumberOfRounds)),
        property("serverSpawnTime", on(&rowsAccess, &A::getServerSpawnTime), on(&rowsAccess, &A::setServerSpawnTime)),
        property("serverSpawnDelay", on(&rowsAccess, &A::getServerSpawnDelay),
            on(&rowsAccess, &A::setServerSpawnDelay)),
        property("serverGameStartDelay", on(&rowsAccess, &A::getServerGameStartDelay),
            on(&rowsAccess, &A::setServerGameStartDelay)),
        property("serverGameRoundStartDelay", on(&rowsAccess, &A::getServerGameRoundStartDelay),
            on(&rowsAccess, &A::setServerGameRoundStartDelay)),
        property("serverSoldierFriendlyFire", on(&rowsAccess, &A::getServerSoldierFriendlyFire),
            on(&rowsAccess, &A::setServerSoldierFriendlyFire)),
        property("serverVehicleFriendlyFire", on(&rowsAccess, &A::getServerVehicleFriendlyFire),
            on(&rowsAccess, &A::setServerVehicleFriendlyFire)),
        property("serverTicketRatio", on(&rowsAccess, &A::getServerTicketRatio),
            on(&rowsAccess, &A::setServerTicketRatio)),
        property("serverAlliedTeamRatio", on(&rowsAccess, &A::getServerAlliedTeamRatio),
            on(&rowsAccess, &A::setServerAlliedTeamRatio)),
        property("serverAxisTeamRatio", on(&rowsAccess, &A::getServerAxisTeamRatio),
            on(&rowsAccess, &A::setServerAxisTeamRatio)),
        property("serverCoopAiSkill", on(&rowsAccess, &A::getServerCoopAiSkill),
            on(&rowsAccess, &A::setServerCoopAiSkill)),
        property("serverCoopCpu", on(&rowsAccess, &A::getServerCoopCpu), on(&rowsAccess, &A::setServerCoopCpu)),
        property("serverPassword", on(&rowsAccess, &A::getServerPassword), on(&rowsAccess, &A::setServerPassword)),
        property("serverReservedPassword", on(&rowsAccess, &A::getServerReservedPassword),
            on(&rowsAccess, &A::setServerReservedPassword)),
        property("serverNumReservedSlots", on(&rowsAccess, &A::getServerNumReservedSlots),
            on(&rowsAccess, &A::setServerNumReservedSlots)),
        method("setServerWelcomeMessage", on(&rowsAccess, &A::setServerWelcomeMessage)),
        property("serverBandwidthChokeLimit", on(&rowsAccess, &A::getServerBandwidthChokeLimit),
            on(&rowsAccess, &A::setServerBandwidthChokeLimit)),
        writeProperty("serverMaxAllowedConnectionType",
            [](const std::string& word) {
                quor::gw::ConnectionType type = quor::gw::CTNumTypes;
                std::istringstream(word) >> type;
                rowsAccess->setServerMaxAllowedConnectionType(type);
            })
            .activeWhen(rowsActive),
        property("serverAllowNoseCam", on(&rowsAccess, &A::getServerAllowNoseCam),
            on(&rowsAccess, &A::setServerAllowNoseCam)),
        property("serverFreeCamera", on(&rowsAccess, &A::getServerFreeCamera),
            on(&rowsAccess, &A::setServerFreeCamera)),
        property("serverExternalViews", on(&rowsAccess, &A::getServerExternalViews),
            on(&rowsAccess, &A::setServerExternalViews)),
        property("serverAutoBalanceTeams", on(&rowsAccess, &A::getServerAutoBalanceTeams),
            on(&rowsAccess, &A::setServerAutoBalanceTeams)),
        property("serverNameTagDistance", on(&rowsAccess, &A::getServerNameTagDistance),
            on(&rowsAccess, &A::setServerNameTagDistance)),
        property("serverNameTagDistanceScope", on(&rowsAccess, &A::getServerNameTagDistanceScope),
            on(&rowsAccess, &A::setServerNameTagDistanceScope)),
        property("serverKickBack", on(&rowsAccess, &A::getServerKickBack), on(&rowsAccess, &A::setServerKickBack)),
        property("serverKickBackOnSplash", on(&rowsAccess, &A::getServerKickBackOnSplash),
            on(&rowsAccess, &A::setServerKickBackOnSplash)),
        property("serverSoldierFriendlyFireOnSplash", on(&rowsAccess, &A::getServerSoldierFriendlyFireOnSplash),
            on(&rowsAccess, &A::setServerSoldierFriendlyFireOnSplash)),
        property("serverVehicleFriendlyFireOnSplash", on(&rowsAccess, &A::getServerVehicleFriendlyFireOnSplash),
            on(&rowsAccess, &A::setServerVehicleFriendlyFireOnSplash)),
        property("serverIP", on(&rowsAccess, &A::getServerIP), on(&rowsAccess, &A::setServerIP)),
        property("serverPort", on(&rowsAccess, &A::getServerPort), on(&rowsAccess, &A::setServerPort)),
        property("matchnetLANPort", on(&rowsAccess, &A::getMatchnetLANPort), on(&rowsAccess, &A::setMatchnetLANPort)),
        property("matchnetPort", on(&rowsAccess, &A::getMatchnetPort), on(&rowsAccess, &A::setMatchnetPort)),
        property("serverHitIndication", on(&rowsAccess, &A::getServerHitIndication),
            on(&rowsAccess, &A::setServerHitIndication)),
        property("serverTKPunishMode", on(&rowsAccess, &A::getServerTKPunishMode),
            on(&rowsAccess, &A::setServerTKPunishMode)),
        property("serverCrossHairCenterPoint", on(&rowsAccess, &A::getServerCrossHairCenterPoint),
            on(&rowsAccess, &A::setServerCrossHairCenterPoint)),
        property("serverDeathCameraType", on(&rowsAccess, &A::getServerDeathCameraType),
            on(&rowsAccess, &A::setServerDeathCameraType)),
        property("serverContentCheck", on(&rowsAccess, &A::getServerContentCheck),
            on(&rowsAccess, &A::setServerContentCheck)),
        property("serverEventLogging", on(&rowsAccess, &A::getServerEventLogging),
            on(&rowsAccess, &A::setServerEventLogging)),
        property("serverEventLogCompression", on(&rowsAccess, &A::getServerEventLogCompression),
            on(&rowsAccess, &A::setServerEventLogCompression)),
        property("serverOfficialStatsReporting", on(&rowsAccess, &A::getServerOfficialStatsReporting),
            on(&rowsAccess, &A::setServerOfficialStatsReporting)),
        property("objectiveAttackerTicketsMod", on(&rowsAccess, &A::getObjectiveAttackerTicketsMod),
            on(&rowsAccess, &A::setObjectiveAttackerTicketsMod)),
        property("serverUnpureMods", on(&rowsAccess, &A::getServerUnpureMods),
            on(&rowsAccess, &A::setServerUnpureMods)),
        method("saveServerSettings", [] { rowsPart->file().saveServerSettings(); }).activeWhen(rowsActive),

        SetConsoleClassDefaults("admin", 2),
        method("enableRemoteAdmin",
            [](const std::string& password) {
                // What the game does with a password it accepts.
                if (password.size() <= 8) {
                    rowsPart->admin().setAdminEnableRemoteAdminPassword(password);
                    rowsPart->admin().setAdminEnableRemoteAdmin(true);
                }
            })
            .activeWhen(rowsActive),
        method("enableRemoteConsole", [](const std::string& user, const std::string& password,
                                          int port) { rowsPart->admin().enableRemoteConsole(user, password, port); })
            .activeWhen(rowsActive),
        method("enableMapVote", [](bool on) { rowsGame->votes.mapVote = on; }).activeWhen(gameRowsActive),
        method("enableKickPlayerVote", [](bool on) { rowsGame->votes.kickPlayerVote = on; }).activeWhen(gameRowsActive),
        method("enableKickTeamPlayerVote", [](bool on) { rowsGame->votes.kickTeamPlayerVote = on; })
            .activeWhen(gameRowsActive),
        method("voteMapMajority", [](float value) { rowsGame->votes.mapMajority = value; }).activeWhen(gameRowsActive),
        method("voteKickPlayerMajority", [](float value) { rowsGame->votes.kickPlayerMajority = value; })
            .activeWhen(gameRowsActive),
        method("voteKickTeamPlayerMajority", [](float value) { rowsGame->votes.kickTeamPlayerMajority = value; })
            .activeWhen(gameRowsActive),
        method("votingTime", [](float value) { rowsGame->votes.votingTime = value; }).activeWhen(gameRowsActive),
    };
    return table;
}

}  // namespace

void useServerSettingsRows(quor::gw::SetupServerSettings* part, FakeGame* game) {
    static const bool registered =
        quor::tal2::mainConsoleObjects.registerConsoleObjects(serverSettingsRows().objects());
    static_cast<void>(registered);
    rowsPart = part;
    rowsAccess = part ? &part->access() : nullptr;
    rowsGame = game;
}

}  // namespace tarvos::test
