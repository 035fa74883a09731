// The application object: construction, the life of a program (start), the command line's options and the
// start-up requests, world start-up (a server, or a program that draws nothing, loads its settings, runs
// the map list, takes its first level that loads, opens the event log and hosts; a game opens the front
// end, or resumes the page or game that a relaunch asked for), and the relaunch (the program saves, shuts
// down in order and starts itself again with a new command line).
#include "game/app/Setup.h"

#include "core/Debug.h"
#include "game/api/GwMenu.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/IGameView.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupLoop.h"
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "game/api/IShell.h"
#include "game/app/BanListFile.h"
#include "game/app/ProcessIdFile.h"
#include "game/app/Relaunch.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/EventLogger.h"
#include "io/api/Console.h"
#include "io/console/Server.h"

#include <cstdlib>
#include <ctime>

namespace quor::gw {

using namespace quor::tal2;

namespace {

unsigned int timeSeed() { return static_cast<unsigned int>(std::time(nullptr)); }

}  // namespace

Setup::Setup(const SetupParts& parts, const SetupHooks& hooks) : SetupEngineLayer(parts, hooks) {
    initProgramState();
    SetupParts& used = usedParts();
    if (!used.serverSettings)
        used.serverSettings = &mOwnServerSettings;
    if (!used.loop)
        used.loop = &mOwnLoop;
    if (!used.content)
        used.content = &mOwnContent;
    if (!used.mapList)
        used.mapList = &mOwnMapList;
    if (!used.renderSetup) {
        mOwnRenderSetup = makeRenderSetup();
        used.renderSetup = mOwnRenderSetup.get();
    }
    setup = this;
    soundSetup = this;
    io::archiveIdList = this;
    std::srand(hooks.seed ? hooks.seed() : timeSeed());
    relaunch().openQuitEvent();
}

Setup::~Setup() {
    mOwnRenderSetup.reset();
    relaunch().closeQuitEvent();
    remoteConsole().stop();
    if (setup == this)
        setup = nullptr;
    if (soundSetup == this)
        soundSetup = nullptr;
    if (io::archiveIdList == this)
        io::archiveIdList = nullptr;
}

bool Setup::start(const std::string& commandLine) {
    storePidToFile(false);
    const bool ran = run(commandLine);
    removePidFile();
    return ran;
}

bool Setup::run(const std::string& commandLine) {
    if (!applyCommandLine(commandLine))
        return true;
    afterOptions();
    if (!initEngine()) {
        reportStop("start-up failed");
        closeEngine(true);
        return false;
    }
    if (!initWorld()) {
        reportStop("start-up failed");
        closeWorld();
        endServices();
        closeEngine(true);
        return false;
    }
    beforeMainLoop();
    while (parts().loop && parts().loop->mainLoop())
        afterFrame();
    const std::string& reason = mode().getQuitReason();
    reportStop(reason.empty() ? std::string("quit requested") : reason);
    if (worldLoaded())
        parts().content->unloadWorld();
    closeWorld();
    endServices();
    closeEngine(true);
    return true;
}

bool Setup::applyCommandLine(const std::string& commandLine) {
    StartRequests requests;
    if (!this->commandLine().apply(commandLine, *this, requests))
        return false;
    this->requests().record(requests);
    return true;
}

void Setup::checkForPatchAndExit(bool available) {
    if (available)
        mOwnContent.checkForAvailablePatch();
    else
        mOwnContent.checkForPatch();
    exitProcess(0);
}

bool Setup::closeWorld() {
    serverLogs().closeEventLog();
    statusScreen().close();
    return true;
}

std::unique_ptr<IRenderSetup> Setup::makeRenderSetup() { return gameView ? gameView->makeRenderSetup(*this) : nullptr; }

bool Setup::storeBanList() { return quor::gw::storeBanList(*this); }

bool Setup::initWorld() {
    if (!loadProgramFonts())
        return false;
    initSound();
    if (parts().content && !parts().content->loadPreStartUp())
        return false;
    initSoundFormat();
    if (!initTime())
        return false;
    if (parts().content && !parts().content->initMenu())
        return false;
    initProgramRootMenu();
    commandLine().setLevelMod(mod().getModId().empty() ? "tarvos" : mod().getModId());
    if (commandLine().getGenerateMapListForCrcContent() && parts().mapList)
        parts().mapList->generateMapListForCrcContent();
    chooseServingPath();
    if (!game && (mode().getDedicated() || !mode().getRendering()))
        return serveFirstGame();
    if (worldLoaded())
        return true;
    const FrontEndStart start{mode().getUseMenu(), mode().getDedicated(), commandLine().getJoinPassword()};
    // With no menu to choose a level, the map list's current one is played.
    if (SetupStartRequests::startsLevelAtOnce(start))
        EngineStart::runScript(getValidLoadSettingsDir("Settings/maplist.con"));
    requests().openFrontEndPage(frontEnd, parts().mapList, start);
    return true;
}

bool Setup::serveFirstGame() {
    if (parts().serverSettings)
        parts().serverSettings->loadServerSettings();
    EngineStart::runScript(getValidLoadSettingsDir("Settings/maplist.con"));
    // A level that does not load would leave a server hosting nothing: the next one is taken, or none.
    if (parts().mapList && !parts().mapList->chooseLoadableLevel())
        return false;
    if (parts().mapList)
        parts().mapList->storeMaplist(parts().mapList->nextLevelInMaplist(true));
    if (editServerSettings().eventLogging)
        serverLogs().openEventLog(mod().getModPath());
    if (gwMenu && frontEnd) {
        frontEnd->loadCreateGameServerSettings();
        frontEnd->setCurrentLevel(getCurrentLevel());
    }
    if (!parts().mapList || !mOwnServerSettings.hostingAllowed())
        return true;
    parts().mapList->startHostGame(hostGameValues(editServerSettings()));
    return true;
}

void Setup::restartTarvosexe(const std::string& extraArguments, const std::string& modId) {
    prepareRelaunch();
    const std::string mod = relaunch().chooseMod(modId, parts().content, this->mod().getModId());
    // The arguments may carry a password: the log gets the reason only.
    reportStop(getExitAtRestart() ? "relaunch requested, and exit at restart is on" : "relaunching itself");
    storePidToFile(true);
    if (parts().serverSettings)
        parts().serverSettings->saveAdminSettings();
    stopRelaunchHosting();
    if (worldLoaded())
        parts().content->unloadWorld();
    closeWorld();
    endServices();
    relaunch().closeQuitEvent();
    closeEngine(false);
    if (getExitAtRestart()) {
        removePidFile();
        exitProcess(0);
        return;
    }
    relaunchSelf(relaunchCommandLine(mode().getDedicated(), mod, extraArguments, serverLogs().getOverlayPath()));
    exitProcess(1);
}

void Setup::relaunchSelf(const std::string& commandLine) {
    if (shell)
        shell->relaunchSelf(commandLine);
}

void exitCallback() {
    if (setup)
        setup->requestQuit("the console's quit command");
}

}  // namespace quor::gw
