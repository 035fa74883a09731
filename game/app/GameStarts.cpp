// What both programs' game starts share: making the game, the hosted start's steps and the ports.
#include "game/app/GameStarts.h"

#include "core/Debug.h"
#include "game/ai/api/IAIMain.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/IShell.h"
#include "game/app/ContentCrc32.h"
#include "game/app/MapListFile.h"
#include "game/app/Mods.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerRecord.h"
#include "game/app/SetupServerSettings.h"
#include "game/net/GameClasses.h"
#include "io/api/Console.h"
#include "io/net/SocketManager.h"
#include "platform/mac/PSL.h"
#include "world/api/IObjectManager.h"
#include "world/template/FreeCamera.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Shows the fatal alert through the shell when there is one and through PSL otherwise, so it works
// before or without a shell. The call may return, so startHostGame still returns false after it.
void errorDie(const char* key) {
    if (shell)
        shell->errorDie(key, std::string());
    else
        PSL::ErrorDie(key);
}

}  // namespace

// The mode is set before the game is made, so it is already in place when setGame and init() run.
// setGame reports nothing back, so a null `game` is the sign of failure and has to be checked
// before init() is called.
bool GameStarts::createGame(GWGameMode mode, unsigned int classId) {
    mMode.setGameMode(mode);
    setGame(classId);
    if (!game) {
        debugError() << "server not started";
        return false;
    }
    return game->init();
}

void GameStarts::showLoadScreen(bool shown) {
    if (IRenderSetup* render = mParts.renderSetup())
        render->enableLoadScreen(shown);
}

void GameStarts::loadWorld() {
    if (ISetupContent* content = mParts.content())
        content->loadWorld();
}

void GameStarts::refreshTerrainSampling() {
    if (world::objectManager)
        world::objectManager->refreshTerrainSampling();
}

// False also when there is no main console. The callers here ignore the result, so a ban list or
// bot script that fails to run does not stop a hosted start.
bool GameStarts::runScript(const std::string& path) {
    return io::mainConsole && io::mainConsole->run(path, "", "", "", "", "", "", "", "", io::Console::ignoredString_);
}

// The application's mode is stored even while no game exists. The game gets it only if it has
// already been made, so a hosted start calls this after createGame.
void GameStarts::setPlayMode(GamePlayMode mode) {
    mMode.setGamePlayMode(mode);
    if (game)
        game->setGamePlayMode(mode);
}

void GameStarts::runBotScripts() {
    runScript("Tarvos/Game/AIDefault.con");
    runScript("Tarvos/Game/AIBehaviours.con");
}

// Runs in a fixed order: refusals first, then world, game, rules and mode script, and only then
// startServer. Passwords, advertising and the remaining settings follow once the server runs.
bool GameStarts::startHostGame(const HostGameValues& values) {
    // Both checks come before anything is changed, so a refused start leaves the loaded world, the
    // mode and the game as they were.
    if (mParts.worldLoaded())
        return false;
    // Every way of hosting asks: a refused server password must never leave a server open.
    if (!mServerSettings.hostingAllowed())
        return false;
    prepareHostedWorld();
    loadWorld();
    if (!createGame(GMServer, CID_GameServer))
        return false;
    IGameServer* server = getGameServer();
    if (!server) {
        debugError() << "server not started";
        refreshTerrainSampling();
        return false;
    }
    // Rules, mode script and content checksums are all set before startServer, so the server does
    // not start without them.
    applyHostRules(*server, values);
    setModeScript(*server);
    mContentCrc32.readFiles(mMods.getModPaths());
    const ServerSettings& settings = mRecord.get();
    if (!server->startServer(settings.serverIP, settings.serverPort, std::string(), 0)) {
        errorDie("kErrHostGameFailed");
        return false;
    }
    server->setPassword(values.password);
    // With no reserved slots the reserved password is not handed over at all.
    if (settings.numReservedSlots > 0)
        server->setReservedPassword(settings.reservedPassword, settings.numReservedSlots);
    advertise(*server);
    applyServerSettings(*server);
    runScript(mParts.loadSettingsPath("Settings/banlist.con"));
    afterHosting(*server);
    // Reached only when every step that can refuse has passed; the failing returns above leave the
    // flag unchanged.
    mServerHosted = true;
    startRemoteConsole();
    refreshTerrainSampling();
    return true;
}

// Tests the port by really listening on it for a moment. The probe socket is owned by this
// function and released on return, which leaves the port to the start that follows.
bool GameStarts::gamePortFree() {
    if (!io::socketManager || !io::socketManager->init())
        return true;  // the start itself says why it cannot host
    const ServerSettings& settings = mRecord.get();
    // The socket reports why it cannot listen, as the start's own would.
    const std::unique_ptr<network::ISocket> probe(
        io::socketManager->listen(formatString("%s:%u", settings.serverIP.c_str(), unsigned(settings.serverPort)),
            false));
    return probe != nullptr;
}

void GameStarts::applyHostRules(IGameServer& server, const HostGameValues& values) {
    const ServerSettings& settings = mRecord.get();
    // The time limit is multiplied by 60, so 20 reaches the server as 1200. The casts to unsigned
    // expect values that are not negative.
    server.setGameInfo(static_cast<unsigned int>(values.timeLimit * 60), static_cast<unsigned int>(values.scoreLimit),
        2, static_cast<unsigned int>(values.maxPlayers));
    server.setGameLevelPath(mMod.getLevelPath());
    markCurrentLevel();
    server.setMaxNameTagDistance(mProperties.getNameTagDistance(), mProperties.getNameTagDistanceScope());
    server.setNrOfRounds(values.numberOfRounds);
    server.setTimeToNextWave(static_cast<float>(values.spawnTime));
    server.setSpawnDelay(static_cast<float>(settings.spawnDelay));
    server.setSoldierFFRatio(values.soldierFriendlyFire);
    server.setVehicleFFRatio(values.vehicleFriendlyFire);
    server.setDelayBeforeStartingGame(values.startDelay);
    server.setTicketRatio(values.ticketRatio);
    server.setAttackerTicketsMod(values.attackerTicketsMod);
    // `game` is used without a check because startHostGame gets here only after createGame
    // succeeded, which rules out null.
    game->setReconnectPassword(mCommandLine.getReconnectPassword());
    server.setNumReconnectSlots(mCommandLine.getReconnectSlots());
    server.setTeamRatio(static_cast<float>(settings.axisTeamRatio), static_cast<float>(settings.alliedTeamRatio));
    // A static switch of the camera class, not a setting of this server object.
    world::FreeCamera::setEnableFreeCamera(values.freeCamera);
}

// Chooses the start-up script from the application's mode. An unlisted mode is logged and returns
// early: no script is set and the game is not given the mode, yet hosting goes on because nothing
// is returned.
void GameStarts::setModeScript(IGameServer& server) {
    const GamePlayMode mode = mMode.getGamePlayMode();
    const char* script = nullptr;
    switch (mode) {
    case GPM_CTF:
        script = "ctf.con";
        break;
    case GPM_CQ:
        script = "conquest.con";
        break;
    case GPM_TDM:
        script = "tdm.con";
        break;
    case GPM_COOP:
        // Co-op alone needs the bots' scripts, and they run here before the server is given its
        // own script.
        runBotScripts();
        script = "coop.con";
        break;
    case GPM_OBJECTIVEMODE:
        script = "ObjectiveMode.con";
        break;
    default:
        debugError() << "The game type is not defined and is not default (GPM_CQ).";
        return;
    }
    server.setGameStartup(script);
    // The mode was just read from mMode, so the call matters for the game, which was made after
    // that mode was chosen.
    setPlayMode(mode);
    if (mode == GPM_COOP && ai::aiMain)
        ai::aiMain->setAISystemQuotient(static_cast<double>(mRecord.get().coopCpu));
}

// Applies the server record's values to a server that is already running; only the connection type
// comes from the access settings instead.
void GameStarts::applyServerSettings(IGameServer& server) {
    const ServerSettings& settings = mRecord.get();
    server.setBandwidthChokeLimit(settings.bandwidthChokeLimit);
    server.setMaxAllowedConnectionType(mServerSettings.access().getServerMaxAllowedConnectionType());
    server.setAllowNoseCam(settings.allowNoseCam);
    server.setExternalViews(settings.externalViews);
    // applyHostRules already set these distances from the properties; this later call passes the
    // record's values in their place.
    server.setMaxNameTagDistance(static_cast<float>(settings.nameTagDistance),
        static_cast<float>(settings.nameTagDistanceScope));
    server.setAutoBalanceTeam(settings.autoBalanceTeams);
    server.setKickBack(settings.kickBack);
    server.setKickBackOnSplash(settings.kickBackOnSplash);
    // The record holds percentages and the server takes fractions: 50 becomes 0.5. Casting before
    // dividing keeps the fraction.
    server.setSoldierFFRatioOnSplash(static_cast<float>(settings.soldierFriendlyFireOnSplash) / 100.0f);
    server.setVehicleFFRatioOnSplash(static_cast<float>(settings.vehicleFriendlyFireOnSplash) / 100.0f);
    server.setTKPunishMode(settings.tkPunishMode);
    server.setCrossHairCenterPoint(settings.crossHairCenterPoint);
}

// A console that fails to start is only logged; the hosted game stays up and startHostGame still
// returns true.
void GameStarts::startRemoteConsole() {
    if (!mServerSettings.admin().startEnabledRemoteConsole())
        debugError() << "Couldn't initialize remote console services";
}

// Reads the ports from the server record, not from a running server, so it answers even when
// nothing is hosted.
std::string GameStarts::showPorts() {
    const ServerSettings& settings = mRecord.get();
    const std::string text = "TARVOS port: " + std::to_string(settings.serverPort) +
                             "\nMatchnet query port: " + std::to_string(settings.matchnetPort) + "\n";
    consoleOutput(text);
    return text;
}

}  // namespace quor::gw
