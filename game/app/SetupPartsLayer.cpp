// The application's answers from the parts in use, and the program's defaults where a part is missing.
#include "game/app/SetupPartsLayer.h"

#include "game/api/IGameServer.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupLoop.h"
#include "game/api/ISetupServerSettings.h"
#include "game/api/IShell.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupMapList.h"
#include "io/file/System.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"

#include <cstdlib>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Leaves the name untouched when the call fails.
bool hostComputerName(std::string& name) {
    char buffer[256];
    // The size goes in as the room in the buffer and comes back as the length of the name without
    // its ending zero, which is why assign below takes exactly that many characters.
    DWORD size = sizeof buffer;
    if (!GetComputerNameA(buffer, &size))
        return false;
    name.assign(buffer, size);
    return true;
}

}  // namespace

// The mode is kept in two places, the program's mode and the server settings, and both are written
// here so that they agree. In the content checksum mode the command line's mode replaces the one
// given, just as its level replaces the current level in SetupMapList::setCurrentLevel.
void SetupPartsLayer::setServerGamePlayMode(GamePlayMode mode) {
    if (commandLine().getContentCrc())
        mode = commandLine().getGamePlayMode();
    // The parameter hides the member function of the same name, so the call needs this.
    this->mode().setGamePlayMode(mode);
    mServerSettings.gamePlayMode = mode;
}

// Goes through ownMapList() and not mParts.mapList, as do the other calls here that change the
// list or run the next level.
bool SetupPartsLayer::setNextLevel(const MapListEntry& entry) { return ownMapList().setNextLevel(entry); }

bool SetupPartsLayer::setNextLevel(const std::string& level, const std::string& mode, const std::string& mod) {
    return ownMapList().setNextLevel(level, mode, mod);
}

// The answer text is dropped, so a caller gets neither the countdown nor the note that no game is
// hosted. SetupMapList::restartServer is the call that prints it.
void SetupPartsLayer::runNextLevel() { ownMapList().runNextLevel(); }

void SetupPartsLayer::clearMapList() { ownMapList().clearMapList(); }

// The result is dropped too: a refused name leaves the list as it was and the caller is not told.
void SetupPartsLayer::addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    ownMapList().addLevel(level, modeWord, mod);
}

// Starts the remote console only for a process that has hosted a game, since the console takes its
// address from the game server. False means there was no hosted game or no server object to ask.
bool SetupPartsLayer::initServices(const std::string& userName, const std::string& password, int port) {
    if (!mParts.mapList || !mParts.mapList->getServerHosted())
        return false;
    // A console that is already running counts as success and keeps its user name, password and
    // port; the new values are not applied.
    if (remoteConsole().isRunning())
        return true;
    IGameServer* server = getGameServer();
    if (!server)
        return false;
    remoteConsole().start(server->getServerAddress(), port, userName, password);
    return true;
}

void SetupPartsLayer::loadAdminSettings() {
    if (mParts.serverSettings)
        mParts.serverSettings->loadAdminSettings();
}

void SetupPartsLayer::setAdminEnableRemoteAdminPassword(const std::string& password) {
    if (mParts.serverSettings)
        mParts.serverSettings->setAdminEnableRemoteAdminPassword(password);
}

void SetupPartsLayer::setAdminEnableRemoteAdmin(bool on) {
    if (mParts.serverSettings)
        mParts.serverSettings->setAdminEnableRemoteAdmin(on);
}

int SetupPartsLayer::getServerContentCheck() {
    return mParts.serverSettings ? mParts.serverSettings->getServerContentCheck() : 0;
}

void SetupPartsLayer::loadArchives(const std::string& mapId) {
    if (mParts.content)
        mParts.content->loadArchives(mapId);
}

std::string SetupPartsLayer::getMapId() { return mParts.content ? mParts.content->getMapId() : std::string(); }

std::string SetupPartsLayer::getLanguageStr() { return mParts.content ? mParts.content->getLanguage() : std::string(); }

// Needs the content part, like getValidLoadSettingsDir; there is no default directory without one.
std::string SetupPartsLayer::getValidSaveSettingsDir(const std::string& path) {
    return mParts.content->getValidSaveSettingsDir(path);
}

std::string SetupPartsLayer::getValidLoadSettingsDir(const std::string& path) {
    return mParts.content->getValidLoadSettingsDir(path);
}

void SetupPartsLayer::updateBloodStatus() { ownContent().updateBloodStatus(); }

bool SetupPartsLayer::worldLoaded() { return mParts.content && mParts.content->getWorldLoaded(); }

void SetupPartsLayer::toggleGamePause(bool showMessage) {
    if (mParts.content)
        mParts.content->toggleGamePause(showMessage);
}

float SetupPartsLayer::getMipMapBias() { return mParts.renderSetup ? mParts.renderSetup->getMipMapBias() : 0.0f; }

unsigned int SetupPartsLayer::getMipFilter() {
    // Linear filtering (D3DTEXF_LINEAR) without video settings.
    return mParts.renderSetup ? mParts.renderSetup->getMipFilter() : 2u;
}

void* SetupPartsLayer::getWindowHandle() const {
    return mParts.renderSetup ? mParts.renderSetup->getWindowHandle() : nullptr;
}

// Both the shell and the window must exist: comparing alone would take a null focus for a missing
// window.
bool SetupPartsLayer::hasFocus() const {
    void* window = getWindowHandle();
    return shell && window && shell->getFocus() == window;
}

// Without a render setup, as in the server program, the text is dropped.
void SetupPartsLayer::drawSoundText(int x, int y, const std::string& text) {
    if (mParts.renderSetup)
        mParts.renderSetup->drawText(x, y, text);
}

void SetupPartsLayer::handleWinMessages() {
    if (mParts.loop)
        mParts.loop->handleWinMessages();
}

void SetupPartsLayer::handleInGameWinMessages() {
    if (mParts.loop)
        mParts.loop->handleInGameWinMessages();
}

// The hook stands in for the real wait, so a test that sets it spends no time beyond what the hook
// itself takes.
void SetupPartsLayer::sleepMs(unsigned int milliseconds) const {
    if (mHooks.sleep)
        mHooks.sleep(milliseconds);
    else
        Sleep(milliseconds);
}

// Takes a point on the exact clock, not a length of time. It has its own hook: replacing only
// sleep leaves this wait real.
void SetupPartsLayer::sleepUntil(double exactTime) const {
    if (mHooks.sleepUntil)
        mHooks.sleepUntil(exactTime);
    else
        io::System::sleepUntil(exactTime);
}

// The shell, when there is one, ends the process in its own way. std::exit runs exit handlers and
// destroys static objects, but not the local objects of the functions still on the stack.
void SetupPartsLayer::exitProcess(int code) {
    if (shell)
        shell->exitProcess(code);
    else
        std::exit(code);
}

// A hook that is set has the last word: when it fails, the machine's real name is not tried.
bool SetupPartsLayer::lookUpComputerName(std::string& name) const {
    return mHooks.computerName ? mHooks.computerName(name) : hostComputerName(name);
}

// The ids come in the order of the custom game list, one for each entry, with repeats kept.
std::vector<std::string> SetupPartsLayer::getCustomGameModIds() {
    std::vector<std::string> ids;
    for (const CustomGame& game : ownContent().mods().getCustomGameList())
        ids.push_back(game.modId);
    return ids;
}

std::vector<std::string> SetupPartsLayer::getModSearchPaths() { return ownContent().mods().getModPaths(); }

// Handed straight to the platform layer for the relaunch; this object keeps no copy.
void SetupPartsLayer::setJoinPasswordForRestart(const std::string& password) {
    PSL::SetJoinPasswordForRelaunch(password);
}

bool SetupPartsLayer::saveServerSettings(const ServerSettings& settings) {
    return parts().serverSettings && parts().serverSettings->saveServerSettings(settings);
}

}  // namespace quor::gw
