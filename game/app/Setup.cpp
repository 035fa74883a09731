// The application object: construction, the life of a program (start), the command line's options and the
// start-up requests.
#include "game/app/Setup.h"

#include "core/Debug.h"
#include "game/api/IGameView.h"
#include "game/api/IRenderSetup.h"
#include "game/app/BanListFile.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupLoop.h"
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "game/api/IShell.h"
#include "game/app/ProcessIdFile.h"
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

void exitCallback() {
    if (setup)
        setup->requestQuit("the console's quit command");
}

}  // namespace quor::gw
