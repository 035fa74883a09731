// The game application's starts with a local player: the single-player game against bots, the hosted game's
// steps that differ from the server program's, and the local players themselves.
#include "core/Debug.h"
#include "core/SmartItf.h"
#include "fx/api/Emitter.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/api/IMenuFrame.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IGameView.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupLoop.h"
#include "game/app/GameStarts.h"
#include "game/app/ServerSettingsAccess.h"
#include "game/app/InputProcessing.h"
#include "game/app/LocalPlayers.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerRecord.h"
#include "game/rules/GWPlayer.h"
#include "rend/api/IRenderView.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Gives an empty name when the menu pages do not exist, so callers need no null check of their
// own.
std::string profilePlayerName() { return menuPages ? menuPages->getPlayerName() : std::string(); }

// Without menu pages the side is 0. afterHosting passes that 0 on unchanged, whereas
// startSinglePlayerGame replaces a team of 0 before it uses it.
int singlePlayerSide() { return menuPages ? menuPages->getSinglePlayerSide() : 0; }

}  // namespace

// Returns false only when a world is already loaded or the game cannot be created. A missing
// server is logged and the start goes on, and the outcome of createLocalPlayer does not change the
// result.
bool GameStarts::startSinglePlayerGame(int team, int mode, int team1Ratio, int team2Ratio, int ticketsLostPerDeath,
    float botSkill) {
    // Tested before anything is changed, so a refused start leaves the dedicated flag, the bot
    // skill and the load screen as they were.
    if (mParts.worldLoaded())
        return false;
    mMode.setDedicated(false);
    // A team of 0 means no choice by the caller: with a stored team of 1, a call with 0 goes on as
    // team 1 and takes the Axis script below.
    if (team == 0)
        team = mProperties.getTeam();
    if (ai::aiSettingsModifier)
        ai::aiSettingsModifier->setBotSkill(botSkill);
    showLoadScreen(true);
    loadWorld();
    if (!createGame(GMSingle, CID_GameServer))
        return false;
    if (IGameServer* server = getGameServer()) {
        runBotScripts();
        server->setGameLevelPath(mMod.getLevelPath());
        setPlayMode(GPM_CQ);
        // Only 1 selects the Axis script. Every other value becomes 2, so a team of 3 runs the
        // Allied script and the local player is also created on team 2.
        if (team == 1) {
            server->setGameStartup("SinglePlayerAxis.con");
        } else {
            server->setGameStartup("SinglePlayerAllied.con");
            team = 2;
        }
        ServerSettingsAccess::initServerSettings(mRecord.edit());
        server->setTicketLosePerDeath(ticketsLostPerDeath);
        server->setTicketRatio(1.0f);
        server->setTeamRatio(static_cast<float>(team1Ratio), static_cast<float>(team2Ratio));
        server->setSoldierFFRatio(1.0f);
        server->setVehicleFFRatio(1.0f);
        server->setSoldierFFRatioOnSplash(1.0f);
        server->setVehicleFFRatioOnSplash(1.0f);
        // Without menu pages the percentage of bots is 100, the same fallback as the CPU share
        // below.
        server->setTeamPercentage(static_cast<float>(menuPages ? menuPages->getPercentageOfBots() : 100));
        // A single-player game accepts no connections.
        server->startServer(std::string(), kDefaultGamePort, std::string(), mode);
        server->disconnect(0);
        if (ai::aiMain)
            ai::aiMain->setAISystemQuotient(static_cast<double>(menuPages ? menuPages->getPercentageOfCpu() : 100));
    } else {
        debugError() << "server not started";
    }
    createLocalPlayer(profilePlayerName(), team, kPlayerControlMap);
    refreshTerrainSampling();
    return true;
}

// Builds a view, creates the player with it, then binds a control map. The player enters mPlayers
// only after all three have worked, so a false result leaves that list and mLastLocalPlayer
// unchanged.
bool GameStarts::createLocalPlayer(const std::string& playerName, int team, const std::string& controlMap) {
    SmartItf<rend::IRenderView, rend::IID_IRenderView> view;
    if (!view.create(rend::CID_RenderView))
        return false;
    if (rend::renderView) {
        // The main view's aspect is the video mode's height over its width.
        view->setAspect(rend::renderView->getAspect());
        view->setFieldOfView(rend::renderView->getFieldOfView());
        view->setNearPlane(rend::renderView->getNearPlane());
    }
    if (IRenderSetup* render = mParts.renderSetup())
        view->setViewDistance(render->getViewDistance());
    view->setViewPort(Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    // A missing game and a refused player both end up as -1, so one branch handles both. Past that
    // branch game is known to be set, which is why removePlayer is called without a check.
    const int id = game ? game->createPlayer(playerName, team, view.get(), Pos3(0.0f, 0.0f, 0.0f), false) : -1;
    if (id == -1) {
        if (world::playerManager)
            world::playerManager->setLocalHumanPlayer(nullptr);
        return false;
    }
    if (world::playerManager) {
        // The id has to be set first, because the next line fetches the player back through the
        // local human player.
        world::playerManager->setLocalHumanPlayer(id);
        if (GWPlayer* player = asGWPlayer(world::playerManager->getLocalHumanPlayer()))
            player->setIsConnected(true);
    }
    // This is a copy; the stored list changes only at the set call below. Its size before the push
    // is the new player's control map index: with one player present the index is 1, and
    // mLastLocalPlayer becomes 2 - 1 = 1.
    std::vector<int> players = mPlayers.get();
    ISetupLoop* loop = mParts.loop();
    if (!loop || !loop->setPlayerControlMap(controlMap, static_cast<int>(players.size()))) {
        game->removePlayer(id);
        return false;
    }
    players.push_back(id);
    mPlayers.set(players);
    mLastLocalPlayer = static_cast<int>(players.size()) - 1;
    loop->catchUp();
    return true;
}

void GameStarts::prepareHostedWorld() {
    showLoadScreen(true);
    // Either condition is enough: a hosted game that is not dedicated but does not render also
    // goes without particles and textures.
    if (mMode.getDedicated() || !mMode.getRendering()) {
        fx::emitterDebugNoParticles = true;
        if (gameView)
            gameView->setTextureLoadingDisabled(true);
    }
}

void GameStarts::markCurrentLevel() {
    if (menuFrame() && frontEnd)
        frontEnd->setCurrentLevel(mParts.getCurrentLevel());
}

void GameStarts::advertise(IGameServer& server) {
    const ServerSettings& settings = mRecord.get();
    if (menuFrame() && frontEnd)
        frontEnd->startHost(server.getServerAddress(), settings.serverPort, settings.internet);
}

void GameStarts::afterHosting(IGameServer& server) {
    // A dedicated game gets no local player and shows the frame rate instead, provided there is a
    // render setup.
    if (!mMode.getDedicated())
        createLocalPlayer(profilePlayerName(), singlePlayerSide(), kPlayerControlMap);
    else if (IRenderSetup* render = mParts.renderSetup())
        render->setShowFPS(true);
    mInput.setMenuActive(false);
    ISpawnInterface* spawn = hudManager ? hudManager->getSpawnInterface() : nullptr;
    if (spawn)
        spawn->activateSpawnMenu(true);
    // Looks at the player manager rather than the dedicated flag, so these steps are also skipped
    // when no local human player came out of the creation above.
    if (world::playerManager && world::playerManager->getLocalHumanPlayer()) {
        if (hudManager)
            hudManager->setCrossHairCenterPoint(mRecord.get().crossHairCenterPoint);
        if (frontEnd)
            frontEnd->setHostIp(server.getIP());
    }
}

}  // namespace quor::gw
