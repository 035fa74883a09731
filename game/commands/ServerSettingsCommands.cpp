// The server settings commands: one field of the application object's server settings record each (the
// setters keep their limits), the application's current game play mode, and the two welcome message
// methods. "ServerSettings.con" is a script of these lines.
#include "core/Debug.h"
#include "game/app/ServerSettingsAccess.h"
#include "game/app/Setup.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

namespace {

using Settings = ServerSettingsAccess;

// The record's getter drops nothing a script could see (the command answers nothing); an index outside the
// ten slots is reported instead of being passed on.
void refuseWelcomeIndex(int index) {
    // The accepted range is half open: 0 is in and kMaxWelcomeMessages itself is out. With the ten
    // slots, 0 and 9 pass without a word, while 10 gives a line that ends "numbered 0 to 9, not
    // 10". The parameter is signed, so -1 arrives as it was typed and needs the lower test. The
    // test and the printed limit both come from the same constant, so they stay in step if the
    // number of slots changes. No settings object is touched here, so the check works the same
    // whatever the record holds.
    if (index < 0 || index >= kMaxWelcomeMessages)
        tal2::debugError() << "game.getServerWelcomeMessage: welcome messages are numbered 0 to "
                           << kMaxWelcomeMessages - 1 << ", not " << index;
}

}  // namespace

// A row holds no setting itself: it ties a console name to a getter and setter of
// ServerSettingsAccess, and the value stays in the record. Three rows differ. The game play mode
// is read and written on Setup, the welcome message setter is a method row on the settings record,
// and its getter is the local index check. Nothing compares a name's text with the members beside
// it, so a copied row whose setter was left as it was still compiles if the types agree, and then
// writes the wrong field.
const ConsoleTable& serverSettingsCommands() {
    // The table is a function-local static, so it is built on the first call and later calls skip
    // the whole list; C++ also makes a second thread wait while the first one builds it. The
    // entries of a braced list are evaluated from top to bottom, so the class defaults entry comes
    // before the rows and should stay first. The application accessor is passed as a function and
    // not called here, so building the table does not itself need an application object.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        onApplication(property("gamePlayMode", on(application, &Setup::getGamePlayMode),
            on(application, &Setup::setGamePlayMode))),
        serverSetting("serverName", &Settings::getServerName, &Settings::setServerName),
        serverSetting("serverDedicated", &Settings::getServerDedicated, &Settings::setServerDedicated),
        serverSetting("serverGameTime", &Settings::getServerGameTime, &Settings::setServerGameTime),
        serverSetting("serverMaxPlayers", &Settings::getServerMaxPlayers, &Settings::setServerMaxPlayers),
        serverSetting("serverScoreLimit", &Settings::getServerScoreLimit, &Settings::setServerScoreLimit),
        serverSetting("serverInternet", &Settings::getServerInternet, &Settings::setServerInternet),
        serverSetting("serverNumberOfRounds", &Settings::getServerNumberOfRounds, &Settings::setServerNumberOfRounds),
        serverSetting("serverSpawnTime", &Settings::getServerSpawnTime, &Settings::setServerSpawnTime),
        serverSetting("serverSpawnDelay", &Settings::getServerSpawnDelay, &Settings::setServerSpawnDelay),
        serverSetting("serverGameStartDelay", &Settings::getServerGameStartDelay, &Settings::setServerGameStartDelay),
        serverSetting("serverGameRoundStartDelay", &Settings::getServerGameRoundStartDelay,
            &Settings::setServerGameRoundStartDelay),
        serverSetting("serverSoldierFriendlyFire", &Settings::getServerSoldierFriendlyFire,
            &Settings::setServerSoldierFriendlyFire),
        serverSetting("serverVehicleFriendlyFire", &Settings::getServerVehicleFriendlyFire,
            &Settings::setServerVehicleFriendlyFire),
        serverSetting("serverTicketRatio", &Settings::getServerTicketRatio, &Settings::setServerTicketRatio),
        serverSetting("serverAlliedTeamRatio", &Settings::getServerAlliedTeamRatio,
            &Settings::setServerAlliedTeamRatio),
        serverSetting("serverAxisTeamRatio", &Settings::getServerAxisTeamRatio, &Settings::setServerAxisTeamRatio),
        serverSetting("serverCoopAiSkill", &Settings::getServerCoopAiSkill, &Settings::setServerCoopAiSkill),
        serverSetting("serverCoopCpu", &Settings::getServerCoopCpu, &Settings::setServerCoopCpu),
        serverSetting("serverPassword", &Settings::getServerPassword, &Settings::setServerPassword),
        serverSetting("serverReservedPassword", &Settings::getServerReservedPassword,
            &Settings::setServerReservedPassword),
        serverSetting("serverNumReservedSlots", &Settings::getServerNumReservedSlots,
            &Settings::setServerNumReservedSlots),
        onApplication(method("setServerWelcomeMessage", on(serverSettings, &Settings::setServerWelcomeMessage))),
        onApplication(method("getServerWelcomeMessage", refuseWelcomeIndex)),
        serverSetting("serverAutoBalanceTeams", &Settings::getServerAutoBalanceTeams,
            &Settings::setServerAutoBalanceTeams),
        serverSetting("serverNameTagDistance", &Settings::getServerNameTagDistance,
            &Settings::setServerNameTagDistance),
        serverSetting("serverNameTagDistanceScope", &Settings::getServerNameTagDistanceScope,
            &Settings::setServerNameTagDistanceScope),
        serverSetting("serverBandwidthChokeLimit", &Settings::getServerBandwidthChokeLimit,
            &Settings::setServerBandwidthChokeLimit),
        serverSetting("serverMaxAllowedConnectionType", &Settings::getServerMaxAllowedConnectionType,
            &Settings::setServerMaxAllowedConnectionType),
        serverSetting("serverAllowNoseCam", &Settings::getServerAllowNoseCam, &Settings::setServerAllowNoseCam),
        serverSetting("serverFreeCamera", &Settings::getServerFreeCamera, &Settings::setServerFreeCamera),
        serverSetting("serverExternalViews", &Settings::getServerExternalViews, &Settings::setServerExternalViews),
        serverSetting("serverKickBack", &Settings::getServerKickBack, &Settings::setServerKickBack),
        serverSetting("serverKickBackOnSplash", &Settings::getServerKickBackOnSplash,
            &Settings::setServerKickBackOnSplash),
        serverSetting("serverSoldierFriendlyFireOnSplash", &Settings::getServerSoldierFriendlyFireOnSplash,
            &Settings::setServerSoldierFriendlyFireOnSplash),
        serverSetting("serverVehicleFriendlyFireOnSplash", &Settings::getServerVehicleFriendlyFireOnSplash,
            &Settings::setServerVehicleFriendlyFireOnSplash),
        serverSetting("serverIP", &Settings::getServerIP, &Settings::setServerIP),
        serverSetting("serverPort", &Settings::getServerPort, &Settings::setServerPort),
        serverSetting("serverHitIndication", &Settings::getServerHitIndication, &Settings::setServerHitIndication),
        serverSetting("serverTKPunishMode", &Settings::getServerTKPunishMode, &Settings::setServerTKPunishMode),
        serverSetting("serverCrossHairCenterPoint", &Settings::getServerCrossHairCenterPoint,
            &Settings::setServerCrossHairCenterPoint),
        serverSetting("serverDeathCameraType", &Settings::getServerDeathCameraType,
            &Settings::setServerDeathCameraType),
        serverSetting("serverContentCheck", &Settings::getServerContentCheck, &Settings::setServerContentCheck),
        serverSetting("serverEventLogging", &Settings::getServerEventLogging, &Settings::setServerEventLogging),
        serverSetting("serverEventLogCompression", &Settings::getServerEventLogCompression,
            &Settings::setServerEventLogCompression),
        serverSetting("serverOfficialStatsReporting", &Settings::getServerOfficialStatsReporting,
            &Settings::setServerOfficialStatsReporting),
    };
    // The caller gets a reference to the one static table, not a copy, so repeated calls give the
    // same object at the same address. It stays valid until static objects are destroyed at
    // program exit, and code that runs during that stage should not rely on it. It is const, so a
    // row cannot be added through the result; a new setting belongs in the list above.
    return table;
}

}  // namespace quor::gw::commands
