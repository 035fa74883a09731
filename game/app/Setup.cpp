// The application object: construction, the life of a program (start), the command line's options and the
// start-up requests.
#include "game/app/Setup.h"

#include "core/Debug.h"
#include "game/api/IRenderSetup.h"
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

Setup::Setup(const SetupParts& parts, const SetupHooks& hooks)
    : mParts(parts), mHooks(hooks), mEngine(programIsServer()) {
    initProgramState();
    if (!mParts.serverSettings)
        mParts.serverSettings = &mOwnServerSettings;
    if (!mParts.loop)
        mParts.loop = &mOwnLoop;
    if (!mParts.content)
        mParts.content = &mOwnContent;
    if (!mParts.mapList)
        mParts.mapList = &mOwnMapList;
    if (!mParts.renderSetup) {
        mOwnRenderSetup = makeRenderSetup();
        mParts.renderSetup = mOwnRenderSetup.get();
    }
    setup = this;
    soundSetup = this;
    io::archiveIdList = this;
    std::srand(mHooks.seed ? mHooks.seed() : timeSeed());
    mRelaunch.openQuitEvent();
}

Setup::~Setup() {
    mOwnRenderSetup.reset();
    mRelaunch.closeQuitEvent();
    mRemoteConsole.stop();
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
    while (mParts.loop && mParts.loop->mainLoop())
        afterFrame();
    reportStop(mMode.getQuitReason().empty() ? std::string("quit requested") : mMode.getQuitReason());
    if (worldLoaded())
        mParts.content->unloadWorld();
    closeWorld();
    endServices();
    closeEngine(true);
    return true;
}

bool Setup::applyCommandLine(const std::string& commandLine) {
    StartRequests requests;
    if (!mCommandLine.apply(commandLine, *this, requests))
        return false;
    mRequests.record(requests);
    return true;
}

void Setup::checkForPatchAndExit(bool available) {
    if (available)
        mOwnContent.checkForAvailablePatch();
    else
        mOwnContent.checkForPatch();
    exitProcess(0);
}

bool Setup::confined(const std::string& path) { return io::GamePath::confine(path).has_value(); }

void Setup::setRunningMod(const std::string& modId) { mMod.setMod(modId); }

void Setup::setServerGamePlayMode(GamePlayMode mode) {
    if (mCommandLine.getContentCrc())
        mode = mCommandLine.getGamePlayMode();
    mMode.setGamePlayMode(mode);
    mServerSettings.gamePlayMode = mode;
}

bool Setup::closeWorld() {
    mServerLogs.closeEventLog();
    mStatusScreen.close();
    return true;
}

bool Setup::worldLoaded() { return mParts.content && mParts.content->getWorldLoaded(); }

bool Setup::hasFocus() const {
    void* window = windowHandle();
    return shell && window && shell->getFocus() == window;
}

bool Setup::getConsoleOverlay() const { return mRenderSettings.getConsoleOverlay(); }

void Setup::setConsoleOverlay(bool shown) { mRenderSettings.setConsoleOverlay(shown); }

void Setup::handleWinMessages() {
    if (mParts.loop)
        mParts.loop->handleWinMessages();
}

void Setup::toggleGamePause(bool showMessage) {
    if (mParts.content)
        mParts.content->toggleGamePause(showMessage);
}

void Setup::exitProcess(int code) {
    if (shell)
        shell->exitProcess(code);
    else
        std::exit(code);
}

// The parts' answers, and the program's defaults where a part is missing.

quor::tal2::Pos3 Setup::getBeforeSpawnCameraPosition(int team) {
    return mProperties.getBeforeSpawnCameraPosition(team);
}

void Setup::setEngineSpeed(float speed) { mOwnLoop.frames().setEngineSpeed(speed); }

float Setup::getEngineSpeed() { return mOwnLoop.frames().getEngineSpeed(); }

void Setup::loadArchives(const std::string& mapId) {
    if (mParts.content)
        mParts.content->loadArchives(mapId);
}

std::string Setup::getMapId() { return mParts.content ? mParts.content->getMapId() : std::string(); }

float Setup::getMipMapBias() { return mParts.renderSetup ? mParts.renderSetup->getMipMapBias() : 0.0f; }

unsigned int Setup::getMipFilter() {
    // Linear filtering (D3DTEXF_LINEAR) without video settings.
    return mParts.renderSetup ? mParts.renderSetup->getMipFilter() : 2u;
}

void Setup::loadAdminSettings() {
    if (mParts.serverSettings)
        mParts.serverSettings->loadAdminSettings();
}

void Setup::setAdminEnableRemoteAdminPassword(const std::string& password) {
    if (mParts.serverSettings)
        mParts.serverSettings->setAdminEnableRemoteAdminPassword(password);
}

void Setup::setAdminEnableRemoteAdmin(bool on) {
    if (mParts.serverSettings)
        mParts.serverSettings->setAdminEnableRemoteAdmin(on);
}

const std::vector<MapListEntry>& Setup::getMapList() { return mParts.mapList->getMapList(); }

std::string Setup::getCurrentLevel() { return mParts.mapList->getCurrentLevel(); }

MapListEntry Setup::nextLevelInMaplist(bool wrap) { return mParts.mapList->nextLevelInMaplist(wrap); }

std::vector<unsigned int> Setup::getCurrentContentCrc32() { return mParts.mapList->getCurrentContentCrc32(); }

void Setup::writeToContentCrc32File(unsigned int checksum) { mParts.mapList->writeToContentCrc32File(checksum); }

std::string Setup::getValidSaveSettingsDir(const std::string& path) {
    return mParts.content->getValidSaveSettingsDir(path);
}

std::string Setup::getValidLoadSettingsDir(const std::string& path) {
    return mParts.content->getValidLoadSettingsDir(path);
}

void Setup::updateBloodStatus() { mOwnContent.updateBloodStatus(); }

int Setup::getServerContentCheck() {
    return mParts.serverSettings ? mParts.serverSettings->getServerContentCheck() : 0;
}

IEventLogger* Setup::getEventLogger() { return mServerLogs.eventLogger(); }

void exitCallback() {
    if (setup)
        setup->requestQuit("the console's quit command");
}

}  // namespace quor::gw
