/*
 * Passes the menus' requests on to the setup object and hands its answers back unchanged. Apart
 * from systemPointer, which asks the platform layer for the cursor, each method calls the method
 * of the same name on mSetup with its arguments in the same order. Nothing is checked, converted
 * or cached here, so preconditions, failures and the order of calls are matters for the setup
 * object. A change in behaviour therefore belongs there, while a change of signature has to be
 * made here as well.
 */
#include "game/app/client/SetupFrontEndHost.h"

#include "platform/mac/client/CursorPlace.h"

namespace quor::gw {

// The order matches GameStarts::startSinglePlayerGame: team, mode, the two team ratios, tickets
// lost per death and bot skill. The first five are all int, so the compiler would not notice two
// of them being swapped.
bool SetupFrontEndHost::startSinglePlayerGame(int a0, int a1, int a2, int a3, int a4, float a5) {
    return mSetup.startSinglePlayerGame(a0, a1, a2, a3, a4, a5);
}

// Three of the four values are strings, so a mix-up between them would compile; keep them in the
// order they arrive.
bool SetupFrontEndHost::startJoinGame(const std::string& a0, const std::string& a1, int a2, const std::string& a3) {
    return mSetup.startJoinGame(a0, a1, a2, a3);
}

bool SetupFrontEndHost::startHostGame(const HostGameValues& a0) { return mSetup.startHostGame(a0); }

// The order is that of Setup::newCampaign: team, number, profile, first, second, lives and skill.
// Here the string comes third, after two numbers.
void SetupFrontEndHost::newCampaign(unsigned int a0, unsigned int a1, const std::string& a2, int a3, int a4, int a5,
    float a6) {
    mSetup.newCampaign(a0, a1, a2, a3, a4, a5, a6);
}

// Takes no team, so the string comes second. Setup::continueCampaign leaves that string unused and
// goes by the number, but it is still passed on because the signature has it.
void SetupFrontEndHost::continueCampaign(unsigned int a0, const std::string& a1, int a2, int a3, int a4, float a5) {
    mSetup.continueCampaign(a0, a1, a2, a3, a4, a5);
}

bool SetupFrontEndHost::reconnect(const std::string& a0) { return mSetup.reconnect(a0); }

void SetupFrontEndHost::restartTarvosexe(const std::string& extraArguments, const std::string& modId) {
    mSetup.restartTarvosexe(extraArguments, modId);
}

void SetupFrontEndHost::setJoinPasswordForRestart(const std::string& a0) { mSetup.setJoinPasswordForRestart(a0); }

void SetupFrontEndHost::setDedicatedServer(bool a0) { mSetup.setDedicatedServer(a0); }

bool SetupFrontEndHost::getDedicatedServer() { return mSetup.getDedicatedServer(); }

bool SetupFrontEndHost::getLeaveGame() { return mSetup.getLeaveGame(); }

bool SetupFrontEndHost::getRestartFlag() { return mSetup.getRestartFlag(); }

std::string SetupFrontEndHost::getCommandLine() { return mSetup.getCommandLine(); }

std::string SetupFrontEndHost::getCurrentServerAddress() { return mSetup.getCurrentServerAddress(); }

bool SetupFrontEndHost::isCompatibleServer(const std::string& a0, const std::string& a1) {
    return mSetup.isCompatibleServer(a0, a1);
}

void SetupFrontEndHost::setQuit(bool quit) { mSetup.setQuit(quit); }

void SetupFrontEndHost::toggleGamePause(bool a0) { mSetup.toggleGamePause(a0); }

bool SetupFrontEndHost::getPauseShowMessage() { return mSetup.getPauseShowMessage(); }

void SetupFrontEndHost::catchUp() { mSetup.catchUp(); }

std::string SetupFrontEndHost::getCurrentLevel() { return mSetup.getCurrentLevel(); }

void SetupFrontEndHost::setCurrentLevel(const MapListEntry& a0) { mSetup.setCurrentLevel(a0); }

std::string SetupFrontEndHost::getLevelPath() { return mSetup.getLevelPath(); }

void SetupFrontEndHost::setLevelPath(const std::string& a0) { mSetup.setLevelPath(a0); }

// A const method can still call any method of the setup object, since constness does not reach
// through the reference mSetup.
GamePlayMode SetupFrontEndHost::getGamePlayMode() const { return mSetup.getGamePlayMode(); }

void SetupFrontEndHost::setServerGamePlayMode(GamePlayMode a0) { mSetup.setServerGamePlayMode(a0); }

// Returns the setup object's own reference without a copy, so the caller must not keep it longer
// than the setup object keeps the list. A caller that wants to change the list meanwhile should
// copy it first.
const std::vector<MapListEntry>& SetupFrontEndHost::getMapList() { return mSetup.getMapList(); }

void SetupFrontEndHost::clearMapList() { mSetup.clearMapList(); }

// Takes one entry to store; the overload without arguments further down is a separate request. The
// argument alone decides which of the two is called.
void SetupFrontEndHost::storeMaplist(const MapListEntry& a0) { mSetup.storeMaplist(a0); }

// The wrap choice goes through untouched, so what happens at the end of the list is decided by the
// setup object.
MapListEntry SetupFrontEndHost::nextLevelInMaplist(bool wrap) { return mSetup.nextLevelInMaplist(wrap); }

void SetupFrontEndHost::addLevel(const std::string& a0, const std::string& a1, const std::string& a2) {
    mSetup.addLevel(a0, a1, a2);
}

// The settings come back by value. Editing them changes nothing in the setup object until they are
// handed to saveServerSettings.
ServerSettings SetupFrontEndHost::loadServerSettings() { return mSetup.loadServerSettings(); }

// The result is the caller's only sign from here that saving failed, as nothing is logged or
// retried.
bool SetupFrontEndHost::saveServerSettings(const ServerSettings& a0) { return mSetup.saveServerSettings(a0); }

std::vector<CustomGame> SetupFrontEndHost::getCustomGameList() { return mSetup.getCustomGameList(); }

std::string SetupFrontEndHost::getServerInfoIcon(const std::string& a0) { return mSetup.getServerInfoIcon(a0); }

std::string SetupFrontEndHost::getRentAServerUrl() { return mSetup.getRentAServerUrl(); }

void SetupFrontEndHost::storeMaplist() { mSetup.storeMaplist(); }

std::string SetupFrontEndHost::getModId() { return mSetup.getModId(); }

std::string SetupFrontEndHost::getCurrentModPath() { return mSetup.getCurrentModPath(); }

bool SetupFrontEndHost::isInstalledMod(const std::string& a0) { return mSetup.isInstalledMod(a0); }

std::string SetupFrontEndHost::getLanguageStr() { return mSetup.getLanguageStr(); }

// The directories for loading and for saving are asked for separately, so a caller should not use
// the answer of one for the other.
std::string SetupFrontEndHost::getValidLoadSettingsDir(const std::string& path) {
    return mSetup.getValidLoadSettingsDir(path);
}

std::string SetupFrontEndHost::getValidSaveSettingsDir(const std::string& path) {
    return mSetup.getValidSaveSettingsDir(path);
}

std::string SetupFrontEndHost::getRestrcitedUserPrefix() { return mSetup.getRestrcitedUserPrefix(); }

std::string SetupFrontEndHost::getIntroMoviePath(const std::string& a0) { return mSetup.getIntroMoviePath(a0); }

bool SetupFrontEndHost::getRendering() { return mSetup.getRendering(); }

bool SetupFrontEndHost::hasRenderSetup() { return mSetup.hasRenderSetup(); }

float SetupFrontEndHost::getFrameTime() const { return mSetup.getFrameTime(); }

void SetupFrontEndHost::setMenuActive(bool a0) { mSetup.setMenuActive(a0); }
// The one method that does not touch mSetup. x and y are the caller's own variables, handed on by
// reference, so after a false result they hold whatever GetCursorInMainWindow left in them.
bool SetupFrontEndHost::systemPointer(float& x, float& y) { return GetCursorInMainWindow(x, y); }

bool SetupFrontEndHost::isMenuShown() { return mSetup.isMenuShown(); }

bool SetupFrontEndHost::isShowingLoadScreen() { return mSetup.isShowingLoadScreen(); }

void SetupFrontEndHost::restartLoadScreen() { mSetup.restartLoadScreen(); }

bool SetupFrontEndHost::hasMoviesToPlay() { return mSetup.hasMoviesToPlay(); }

void SetupFrontEndHost::playBink(const std::string& a0, float a1) { mSetup.playBink(a0, a1); }

bool SetupFrontEndHost::getAllowAllRefreshRates() { return mSetup.getAllowAllRefreshRates(); }

void SetupFrontEndHost::setFullScreen(bool a0) { mSetup.setFullScreen(a0); }

void SetupFrontEndHost::setFullscreenMap(bool a0) { mSetup.setFullscreenMap(a0); }

void SetupFrontEndHost::setViewDistance(float a0) { mSetup.setViewDistance(a0); }

float SetupFrontEndHost::getViewDistance() { return mSetup.getViewDistance(); }

void SetupFrontEndHost::setShadows(bool a0) { mSetup.setShadows(a0); }

void SetupFrontEndHost::setEnvMap(bool a0) { mSetup.setEnvMap(a0); }

void SetupFrontEndHost::setMipMapBias(float a0) { mSetup.setMipMapBias(a0); }

void SetupFrontEndHost::setIntensityScale(float a0) { mSetup.setIntensityScale(a0); }

void SetupFrontEndHost::graphicDetailHasChanged() { mSetup.graphicDetailHasChanged(); }

void SetupFrontEndHost::setConsoleOverlay(bool a0) { mSetup.setConsoleOverlay(a0); }

void SetupFrontEndHost::updateSound(float a0) { mSetup.updateSound(a0); }

void SetupFrontEndHost::setChatOpen(bool a0) { mSetup.setChatOpen(a0); }

void SetupFrontEndHost::setItemSelection(int a0) { mSetup.setItemSelection(a0); }

void SetupFrontEndHost::setItemSelectionEnded() { mSetup.setItemSelectionEnded(); }

// The bool has to be passed back, as a control map can be refused; createLocalPlayer, for one,
// removes its new player when the loop refuses the map.
bool SetupFrontEndHost::setPlayerControlMap(const std::string& a0, int a1) { return mSetup.setPlayerControlMap(a0, a1); }

void SetupFrontEndHost::setPlayerInputHoldOff(int a0) { mSetup.setPlayerInputHoldOff(a0); }

}  // namespace quor::gw
