// The application object's answers to the application's interfaces, each a forward to the part that holds it.
#include "game/app/Setup.h"

#include "game/api/IRenderSetup.h"
#include "game/app/MapListFile.h"

#include "game/rules/EventLogger.h"
#include "platform/mac/PSL.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

// Read from the server record on each call, the same record getServerSettings hands out, so a
// changed setting shows at the next call.
int Setup::getServerDeathCameraType() { return mRecord.get().deathCameraType; }

quor::tal2::Pos3 Setup::getBeforeSpawnCameraPosition(int team) {
    return mProperties.getBeforeSpawnCameraPosition(team);
}

// Calls through mParts reach the parts in use: one given to the constructor keeps its place, and
// the object's own part only fills a place left empty. Calls on an mOwn member go to the object's
// own part, whichever is in use.
void Setup::loadArchives(const std::string& mapId) { mParts.loadArchives(mapId); }

std::string Setup::getMapId() { return mParts.getMapId(); }

const std::string& Setup::getGameId() const { return mMod.getGameId(); }

bool Setup::getRendering() { return mMode.getRendering(); }

float Setup::getMipMapBias() { return mParts.getMipMapBias(); }

bool Setup::getDedicatedServer() { return mMode.getDedicated(); }

void Setup::loadAdminSettings() { mParts.loadAdminSettings(); }

void Setup::setAdminEnableRemoteAdminPassword(const std::string& password) {
    mParts.setAdminEnableRemoteAdminPassword(password);
}

void Setup::setAdminEnableRemoteAdmin(bool on) { mParts.setAdminEnableRemoteAdmin(on); }

const std::vector<MapListEntry>& Setup::getMapList() { return mParts.getMapList(); }

std::string Setup::getCurrentLevel() { return mParts.getCurrentLevel(); }

MapListEntry Setup::nextLevelInMaplist(bool wrap) { return mParts.nextLevelInMaplist(wrap); }

std::vector<unsigned int> Setup::getCurrentContentCrc32() { return mParts.getCurrentContentCrc32(); }

void Setup::writeToContentCrc32File(unsigned int checksum) { mParts.writeToContentCrc32File(checksum); }

// The path rules are not applied here: saving and loading have separate calls in mParts, so a path
// checked for one is not thereby checked for the other.
std::string Setup::getValidSaveSettingsDir(const std::string& path) { return mParts.saveSettingsPath(path); }

std::string Setup::getValidLoadSettingsDir(const std::string& path) { return mParts.loadSettingsPath(path); }

std::string Setup::getRestrcitedUserPrefix() { return mParts.restrictedUserPrefix(); }

std::string Setup::getCommandLine() { return mCommandLine.getText(); }

unsigned int Setup::getMipFilter() { return mParts.getMipFilter(); }

const ServerSettings& Setup::getServerSettings() { return mRecord.get(); }

std::string Setup::getModId() { return mMod.getModId(); }

std::string Setup::getCurrentModPath() { return mMod.getModPath(); }

int Setup::getServerContentCheck() { return mParts.getServerContentCheck(); }

bool Setup::getContentCrc() const { return mCommandLine.getContentCrc(); }

GWGameMode Setup::getGameMode() const { return mMode.getGameMode(); }

GamePlayMode Setup::getGamePlayMode() const { return mMode.getGamePlayMode(); }

// Goes to the object's own content part even when another one was given to the constructor.
void Setup::updateBloodStatus() { mOwnContent.updateBloodStatus(); }

IEventLogger* Setup::getEventLogger() { return mServerLogs.eventLogger(); }

void Setup::setQuit(bool quit) { mMode.setQuit(quit); }

bool Setup::getQuit() { return mMode.getQuit(); }

// The console's quit command ends here too: exitCallback calls this through the setup slot, with
// its own text as the reason.
void Setup::requestQuit(const std::string& reason) { mMode.requestQuit(reason); }

// Handled by the program's life part and not by mRelaunch, which that part was given when it was
// made.
void Setup::restartTarvosexe(const std::string& extraArguments, const std::string& modId) {
    mLife.restartTarvosexe(extraArguments, modId);
}

bool Setup::saveServerSettings(const ServerSettings& settings) { return mParts.saveServerSettings(settings); }

void Setup::addConsoleInfoLine(const std::string& line) { mRemoteConsole.addInfoLine(line); }

float Setup::getViewDistance() { return mRenderSettings.getViewDistance(); }

void Setup::setViewDistance(float distance) { mRenderSettings.setViewDistance(distance); }

// Takes no distance: the nametags part applies again the one it has, so a new value must have
// reached it before this call.
void Setup::setNameTagDistance() { mNametags.reapplyDistance(); }

void Setup::setNextModForClientRestart(const std::string& modId) { mRelaunch.setNextModForClientRestart(modId); }

// The mod questions here and below are answered by one object, the own content's mods(), which the
// own map list was also made with.
std::vector<std::string> Setup::getCustomGameModIds() { return mOwnContent.mods().getCustomGameModIds(); }

std::vector<CustomGame> Setup::getCustomGameList() { return mOwnContent.mods().getCustomGameList(); }

std::vector<std::string> Setup::getModSearchPaths() { return mOwnContent.mods().getModPaths(); }

std::string Setup::getNextModForClientRestart() { return mRelaunch.getNextModForClientRestart(); }

void Setup::setClientLevelPath(const std::string& path) { mMod.setLevelPath(path); }

// The password goes straight to the platform layer; this object keeps no copy of it.
void Setup::setJoinPasswordForRestart(const std::string& password) { PSL::SetJoinPasswordForRelaunch(password); }

// Clearing, adding and choosing the next level all work on the object's own map list, while
// getMapList and nextLevelInMaplist ask the parts in use.
void Setup::clearMapList() { mOwnMapList.clearMapList(); }

void Setup::addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    mOwnMapList.addLevel(level, modeWord, mod);
}

// The record, the engine, the loop and the own parts were all made with mMode, so the mode is set
// in this one place and not copied to each of them.
void Setup::setGamePlayMode(GamePlayMode gamePlayMode) { mMode.setGamePlayMode(gamePlayMode); }

void Setup::setExitAtRestart(bool exit) { mRelaunch.setExitAtRestart(exit); }

bool Setup::getExitAtRestart() { return mRelaunch.getExitAtRestart(); }

bool Setup::initServices(const std::string& userName, const std::string& password, int port) {
    return mRemoteConsole.startServices(userName, password, port);
}

bool Setup::endServices() { return mRemoteConsole.endServices(); }

void Setup::enableTaskSwitching(bool enable) { mTaskSwitching.enable(enable); }

// The overlay asked here is the one the own content part was made with, so both go by the same
// path.
bool Setup::useOverlayPath() { return mServerLogs.overlay().inUse(); }

std::string Setup::getOverlayPath() { return mServerLogs.overlay().get(); }

bool Setup::setNextLevel(const MapListEntry& entry) { return mOwnMapList.setNextLevel(entry); }

bool Setup::setNextLevel(const std::string& level, const std::string& mode, const std::string& mod) {
    return mOwnMapList.setNextLevel(level, mode, mod);
}

// The map list's answer is not returned to the caller but printed on the console.
void Setup::runNextLevel() { consoleOutput(mOwnMapList.runNextLevel()); }

bool Setup::storeBanList() { return mOwnServerSettings.storeBanList(); }

std::string Setup::getLanguageStr() { return mParts.getLanguage(); }

bool Setup::getShowAIStats() { return mProperties.getShowAIStats(); }

void Setup::setShowAIStats(bool shown) { mProperties.setShowAIStats(shown); }

void Setup::toggleGamePause(bool showMessage) { mParts.toggleGamePause(showMessage); }

void Setup::setFullscreenMap(bool shown) { mRenderSettings.setFullscreenMap(shown); }

std::string Setup::getRentAServerUrl() { return mProperties.getRentAServerUrl(); }

// The caller names a player by id, but the loop wants his place in the list of local players. With
// the ids 7 and 3 in the list, id 3 becomes index 1. An id that is not in the list, or no loop in
// use, gives false.
bool Setup::setPlayerControlMap(const std::string& name, int playerId) {
    const std::vector<int>& players = mLocalPlayers.get();
    const auto found = std::find(players.begin(), players.end(), playerId);
    // The test for found must come first: for an unknown id the subtraction would give the list's
    // size, which is no player's place.
    return found != players.end() && mParts.loop() &&
           mParts.loop()->setPlayerControlMap(name, static_cast<int>(found - players.begin()));
}

bool Setup::isInstalledMod(const std::string& modId) { return mOwnContent.mods().isInstalledMod(modId); }

std::string Setup::getServerInfoIcon(const std::string& modId) { return mOwnContent.mods().getServerInfoIcon(modId); }

// The same path as getGameLevelPath, handed out as a copy; that one gives a reference into the
// running mod part.
std::string Setup::getLevelPath() { return mMod.getLevelPath(); }

// Off and then on, so that the load screen is switched on anew even if it is already up; the other
// order would leave it off. Without a render setup, as in the server program, nothing happens.
void Setup::restartLoadScreen() {
    if (IRenderSetup* render = mParts.renderSetup()) {
        render->enableLoadScreen(false);
        render->enableLoadScreen(true);
    }
}

bool Setup::getUseMenu() const { return mMode.getUseMenu(); }

const std::string& Setup::getGameLevelPath() const { return mMod.getLevelPath(); }

const std::vector<int>& Setup::getLocalPlayers() const { return mLocalPlayers.get(); }

bool Setup::getConsoleOverlay() const { return mRenderSettings.getConsoleOverlay(); }

INametags* Setup::getNametags() const { return mNametags.get(); }

float Setup::getLockFps() const { return mMode.getLockFps(); }

void Setup::setLockFps(float fps) { mMode.setLockFps(fps); }

// Sleeps through the process part, which was made from the constructor's hooks, and not by a
// system call of its own.
void Setup::sleepMs(unsigned int milliseconds) const { mProcess.sleepMs(milliseconds); }

bool Setup::getAIPathfindingDebuggingActive() const { return mProperties.getAIPathfindingDebuggingActive(); }

bool Setup::getAISensingDebuggingActive() const { return mProperties.getAISensingDebuggingActive(); }

void Setup::setFullScreenSetting(bool on) { mRenderSettings.setFullScreen(on); }

// The intensity scale is kept behind the server settings' access object, unlike the mip map bias,
// so it can be read and set without a render setup.
float Setup::getIntensityScale() const { return mOwnServerSettings.access().getIntensityScale(); }

void Setup::setIntensityScale(float scale) { mOwnServerSettings.access().setIntensityScale(scale); }

// Without a render setup the value is dropped and not kept for later, so a caller must set it
// again once there is one.
void Setup::setMipMapBias(float bias) {
    if (IRenderSetup* render = mParts.renderSetup())
        render->setMipMapBias(bias);
}

void Setup::graphicDetailHasChanged() {
    if (IRenderSetup* render = mParts.renderSetup())
        render->graphicDetailHasChanged();
}

void Setup::handleWinMessages() { mParts.handleWinMessages(); }

void Setup::handleInGameWinMessages() { mParts.handleInGameWinMessages(); }

void Setup::drawSoundInfo() { mSound.drawSoundInfo(); }

void Setup::drawSoundObjects() { mSound.drawSoundObjects(); }

// Frame times, the HUD flag, the timing object and the pause message flag all come from the own
// loop's frames(), so what recordFrameTime is given and what these calls read belong to one
// object.
float Setup::getFrameTime() const { return mOwnLoop.frames().getFrameTime(); }

const ValueRing<200>& Setup::getFrameTimes() const { return mOwnLoop.frames().getFrameTimes(); }

void Setup::recordFrameTime(float seconds) { mOwnLoop.frames().recordFrameTime(seconds); }

bool Setup::getUseHud() const { return mOwnLoop.frames().getUseHud(); }

FrameTiming& Setup::getFrameTiming() { return mOwnLoop.frames().timing(); }

bool Setup::getMenuActive() const { return mOwnLoop.input().getMenuActive(); }
void Setup::setChatOpen(bool open) { mOwnLoop.input().setChatOpen(open); }
// False without a render setup, so the server program has no movies to wait for.
bool Setup::hasMoviesToPlay() {
    IRenderSetup* render = mParts.renderSetup();
    return render && render->hasIntroMovies();
}
bool Setup::getPauseShowMessage() { return mOwnLoop.frames().getPauseRequestMessage(); }

int Setup::getTicksDue() const { return mOwnLoop.input().getTicksDue(); }

bool Setup::getThreadedInputTime(float& time) const { return mOwnLoop.input().getThreadedInputTime(time); }

// The sound answers are reached through the soundSetup slot, which points to this object from the
// end of its construction until its destruction; mSound holds what they return.
void Setup::setAreaObject(quor::tal2::world::IAreaObject* object) { mSound.setAreaObject(object); }

quor::tal2::world::IAreaObject* Setup::getAreaObject() { return mSound.getAreaObject(); }

float Setup::getStreamUpdateFrequency() { return mSound.getStreamUpdateFrequency(); }

void Setup::setSoundUpdateFrequency(float frequency) { mSound.setSoundUpdateFrequency(frequency); }

float Setup::getSoundUpdateFrequency() { return mSound.getSoundUpdateFrequency(); }

int Setup::getSoundHardwareVoiceLimit() { return mSound.getHardwareVoiceLimit(); }

int Setup::getSoundBufferCacheSize() const { return mSound.getSoundBufferCacheSize(); }

quor::tal2::Vec3 Setup::getReserve2dMonoChans() const { return mSound.getReserve2dMonoChans(); }

quor::tal2::Vec3 Setup::getReserve2dStereoChans() const { return mSound.getReserve2dStereoChans(); }

quor::tal2::Vec3 Setup::getRelaxHwReservations() const { return mSound.getRelaxHwReservations(); }

// The count and the ids both come from the running mod part, so they should be read together: a
// count kept across a change of mod may no longer fit the ids.
int Setup::getArchiveIdCount() { return mMod.getArchiveIdCount(); }

int Setup::getArchiveId(int index) { return mMod.getArchiveId(index); }

}  // namespace quor::gw
