// World start-up: what a program shows or serves first. A server (or a program that draws nothing) loads its
// settings, runs the map list, takes its first level that loads, opens the event log and hosts (or ends the start
// when no level loads); a game opens the front end, or resumes the
// page or game that a relaunch asked for.
#include "core/Debug.h"
#include "game/api/GwMenu.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "game/app/Setup.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/EventLogger.h"

namespace quor::gw {

bool Setup::initWorld() {
    if (!loadProgramFonts())
        return false;
    initSound();
    if (mParts.content && !mParts.content->loadPreStartUp())
        return false;
    initSoundFormat();
    if (!initTime())
        return false;
    if (mParts.content && !mParts.content->initMenu())
        return false;
    initProgramRootMenu();
    mCommandLine.setLevelMod(mMod.getModId().empty() ? "tarvos" : mMod.getModId());
    if (getGenerateMapListForCrcContent() && mParts.mapList)
        mParts.mapList->generateMapListForCrcContent();
    chooseServingPath();
    if (!game && (mMode.getDedicated() || !mMode.getRendering()))
        return serveFirstGame();
    if (!worldLoaded())
        mRequests.openFrontEndPage(frontEnd, mParts.mapList,
            {mMode.getUseMenu(), mMode.getDedicated(), getJoinPassword()});
    return true;
}

bool Setup::serveFirstGame() {
    if (mParts.serverSettings)
        mParts.serverSettings->loadServerSettings();
    EngineStart::runScript(getValidLoadSettingsDir("Settings/maplist.con"));
    // A level that does not load would leave a server hosting nothing: the next one is taken, or none.
    if (mParts.mapList && !mParts.mapList->chooseLoadableLevel())
        return false;
    if (mParts.mapList)
        mParts.mapList->storeMaplist(mParts.mapList->nextLevelInMaplist(true));
    if (mServerSettings.eventLogging)
        mServerLogs.openEventLog(mMod.getModPath());
    if (gwMenu && frontEnd) {
        frontEnd->loadCreateGameServerSettings();
        frontEnd->setCurrentLevel(getCurrentLevel());
    }
    if (!mParts.mapList || !mOwnServerSettings.hostingAllowed())
        return true;
    mParts.mapList->startHostGame(hostGameValues(mServerSettings));
    return true;
}

}  // namespace quor::gw
