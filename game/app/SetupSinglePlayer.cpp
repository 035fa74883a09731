// What the single-player pages and the browsers ask of the application: the menu flag, the map list's
// current entry, the single-player start, the joins, the relaunch flag, the next level's folder and the load
// screen.
#include "game/app/Setup.h"

#include "game/api/IRenderSetup.h"

namespace quor::gw {

void Setup::setMenuActive(bool active) { mOwnLoop.input().setMenuActive(active); }

void Setup::setCurrentLevel(const MapListEntry& entry) { mOwnMapList.setCurrentLevel(entry); }

bool Setup::startSinglePlayerGame(int team, int mode, int axis, int allies, int lives, float skill) {
    return mOwnMapList.startSinglePlayerGame(team, mode, axis, allies, lives, skill);
}

bool Setup::startJoinGame(const std::string& address, const std::string& playerName, int team,
    const std::string& password) {
    return mOwnMapList.starts().startJoinGame(address, playerName, team, password);
}

void Setup::catchUp() { mOwnLoop.catchUp(); }

std::string Setup::getCurrentServerAddress() { return mOwnMapList.starts().getLastServerAddress(); }

bool Setup::getRestartFlag() { return mCommandLine.getRestart(); }

void Setup::setLevelPath(const std::string& path) { mMod.setLevelPath(path); }

bool Setup::isShowingLoadScreen() {
    IRenderSetup* render = mParts.renderSetup();
    return render && render->isLoadScreenShown();
}

}  // namespace quor::gw
