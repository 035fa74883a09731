// The admin commands, open to end users (the remote console and remote admins use them): the pause, team-kill
// rules, the remote console and remote admin, votes, kicks and bans, the view rules and the round's rules,
// its end and its waves. Most act on the game server and are inactive on a client; the remote console's on
// the application object, remote admin on the current game.
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/app/AdminSettings.h"
#include "game/app/Setup.h"
#include "game/app/SetupServerSettings.h"
#include "game/commands/CommandForms.h"
#include "game/commands/GameModuleCommands.h"
#include "game/commands/GameRulesRows.h"

namespace quor::gw::commands {

namespace {

IGameServer* adminServer() { return gameAs<IGameServer>(); }

AdminSettings* adminSettings() {
    Setup* s = application();
    return s ? &s->getServerSettingsPart().admin() : nullptr;
}

// Shown paused with its message; the toggle happens at the end of the frame.
void toggleGamePause() { application()->parts().toggleGamePause(true); }

bool getRemoteConsoleEnabled() { return adminSettings()->getRemoteConsoleEnabled(); }
void enableRemoteConsole(const std::string& user, const std::string& password, int port) {
    adminSettings()->enableRemoteConsole(user, password, port);
}
void disableRemoteConsole() { adminSettings()->disableRemoteConsole(); }
int getRemoteConsoleAccess() { return adminSettings()->getRemoteConsoleAccess(); }
void setRemoteConsoleAccess(int access) { adminSettings()->setRemoteConsoleAccess(access); }

// A word that names no connection type reads as CTNumTypes and changes nothing.
void setMaxAllowedConnectionType(ConnectionType type) {
    if (type != CTNumTypes)
        adminServer()->setMaxAllowedConnectionType(type);
}
ConnectionType getMaxAllowedConnectionType() { return adminServer()->getMaxAllowedConnectionType(); }

// A password above 8 characters changes nothing.
void enableRemoteAdmin(const std::string& password) { gameAs<IGame>()->enableRemoteAdmin(password); }
// Yields nothing, although the row's result type says bool.
void disableRemoteAdmin() { gameAs<IGame>()->disableRemoteAdmin(); }

void kickPlayer(int id) { adminServer()->kickPlayer(id, false); }
void kickPlayerByName(const std::string& name) { adminServer()->kickPlayerByName(name); }
// No time bans for good.
void banPlayer(int id, const std::string& time) { adminServer()->banPlayer(id, time); }
void changeMap(const std::string& level, const std::string& mode, const std::string& mod) {
    adminServer()->changeMap(level, mode, mod);
}
void changeMapByIndex(int index) { adminServer()->changeMap(index); }
void addAddressToBanList(const std::string& address, const std::string& time) {
    adminServer()->addAddressToBanList(address, time);
}
void removeAddressFromBanList(const std::string& address) { adminServer()->removeAddressFromBanList(address); }

}  // namespace

const ConsoleTable& adminCommands() {
    static const ConsoleTable table{joinRows({
        {
            SetConsoleClassDefaults("Admin", 1),
            onApplication(method("toggleGamePause", toggleGamePause)),
            gameProperty<IGameServer>("spawnDelayPenaltyForTK", &IGameServer::getSpawnDelayPenaltyForTK,
                &IGameServer::setSpawnDelayPenaltyForTK),
            gameProperty<IGameServer>("nrOfTKToKick", &IGameServer::getNrOfTKToKick, &IGameServer::setNrOfTKToKick),
            gameProperty<IGameServer>("banPlayerOnTKKick", &IGameServer::getBanPlayerOnTKKick,
                &IGameServer::setBanPlayerOnTKKick),
            gameProperty<IGameServer>("TKPunishMode", &IGameServer::getTKPunishMode, &IGameServer::setTKPunishMode),
            onApplication(method("getRemoteConsoleEnabled", getRemoteConsoleEnabled)),
            onApplication(method("enableRemoteConsole", enableRemoteConsole, 4711)),
            onApplication(method("disableRemoteConsole", disableRemoteConsole)),
            onApplication(
                method("enableConsoleInfoServer", [] { application()->remoteConsole().setInfoActive(true); })),
            onApplication(
                method("disableConsoleInfoServer", [] { application()->remoteConsole().setInfoActive(false); })),
            // Full access: a remote console line of end-user access cannot raise its own access.
            onApplication(property("remoteConsoleAccess", getRemoteConsoleAccess, setRemoteConsoleAccess)).access(2),
            onGame<IGameServer>(
                property("maxAllowedConnectionType", getMaxAllowedConnectionType, setMaxAllowedConnectionType)),
            onGame<IGame>(method("enableRemoteAdmin", enableRemoteAdmin)),
            onGame<IGame>(method("disableRemoteAdmin", disableRemoteAdmin).returnType("bool")),
        },
        remoteCommandFormRows(),
        {
            gameProperty<IGameServer>("voteMapMajority", &IGameServer::getVoteMapMajority,
                &IGameServer::setVoteMapMajority),
            gameProperty<IGameServer>("voteKickPlayerMajority", &IGameServer::getVoteKickPlayerMajority,
                &IGameServer::setVoteKickPlayerMajority),
            gameProperty<IGameServer>("voteKickTeamPlayerMajority", &IGameServer::getVoteKickTeamPlayerMajority,
                &IGameServer::setVoteKickTeamPlayerMajority),
            gameProperty<IGameServer>("enableMapVote", &IGameServer::getEnableMapVote, &IGameServer::setEnableMapVote),
            gameProperty<IGameServer>("enableKickPlayerVote", &IGameServer::getEnableKickPlayerVote,
                &IGameServer::setEnableKickPlayerVote),
            gameProperty<IGameServer>("enableKickTeamPlayerVote", &IGameServer::getEnableKickTeamPlayerVote,
                &IGameServer::setEnableKickTeamPlayerVote),
            gameProperty<IGameServer>("votingTime", &IGameServer::getVotingTime, &IGameServer::setVotingTime),
            onGame<IGameServer>(method("kickPlayer", kickPlayer)),
            onGame<IGameServer>(method("kickPlayerByName", kickPlayerByName)),
            onGame<IGameServer>(method("banPlayer", banPlayer, std::string())),
            // Registered first and active with the next, so a call by name always reaches this one.
            onGame<IGameServer>(method("changeMap", changeMap)),
            onGame<IGameServer>(method("changeMap", changeMapByIndex)),
            onGame<IGameServer>(method("addAddressToBanList", addAddressToBanList, std::string())),
            onGame<IGameServer>(method("removeAddressFromBanList", removeAddressFromBanList)),
            gameMethod<IGameServer>("listBannedAddresses", &IGameServer::listBannedAddresses),
            gameMethod<IGameServer>("clearBanList", &IGameServer::clearBanList),
            gameProperty<IGameServer>("tagPlayerId", &IGameServer::getTagPlayerId, &IGameServer::setTagPlayerId),
            gameProperty<IGameServer>("bandwidthChokeLimit", &IGameServer::getBandwidthChokeLimit,
                &IGameServer::setBandwidthChokeLimit),
            gameProperty<IGameServer>("allowNoseCam", &IGameServer::getAllowNoseCam, &IGameServer::setAllowNoseCam),
            gameProperty<IGameServer>("externalViews", &IGameServer::getExternalViews, &IGameServer::setExternalViews),
            gameProperty<IGameServer>("crossHairCenterPoint", &IGameServer::getCrossHairCenterPoint,
                &IGameServer::setCrossHairCenterPoint),
            gameMethod<IGameServer>("setTicketRatio", &IGameServer::setTicketRatio),
        },
        startDelayRows(),
        {gameMethod<IGameServer>("serverMessage", &IGameServer::serverMessage)},
        friendlyFireRows(),
        roundEndRows(&IGameServer::getRestartCountdown),
        {gameMethod<IGameServer>("setNrOfRounds", &IGameServer::setNrOfRounds)},
        waveRows(),
    })};
    return table;
}

}  // namespace quor::gw::commands
