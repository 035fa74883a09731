// The application object's answers to the create-game page's hosting and to the matchmaking replies.
#include "game/api/IRenderSetup.h"
#include "game/app/ServerFigures.h"
#include "game/app/Setup.h"

namespace quor::gw {

// Reloads first, then returns the record by value: later edits to the record do not reach the
// caller's copy. Without a server settings part the record is returned as it stands.
ServerSettings Setup::loadServerSettings() {
    if (mParts.serverSettings())
        mParts.serverSettings()->loadServerSettings();
    return mRecord.get();
}

void Setup::storeMaplist(const MapListEntry& current) {
    if (mParts.mapList())
        mParts.mapList()->storeMaplist(current);
}

void Setup::storeMaplist() {
    if (mParts.mapList())
        mParts.mapList()->storeMaplist(mParts.mapList()->nextLevelInMaplist(true));
}

// The flag is held twice, in the mode and in the server record; changing one alone would let them
// disagree.
void Setup::setDedicatedServer(bool dedicated) {
    mMode.setDedicated(dedicated);
    mRecord.edit().serverDedicated = dedicated;
}

void Setup::setServerGamePlayMode(GamePlayMode mode) { mRecord.setServerGamePlayMode(mode); }

// Without a map list nothing is started and the answer is false.
bool Setup::startHostGame(const HostGameValues& values) {
    return mParts.mapList() && mParts.mapList()->startHostGame(values);
}

float Setup::getDedicatedAverageFPS() { return averageFps(getFrameTimes()); }

float Setup::getAverageCPUToSleepRatio() const { return averageLoad(mOwnLoop.frames().getFrameLoads()); }

float Setup::getRenderAverageFps() { return mParts.renderSetup() ? mParts.renderSetup()->getAverageFps() : 0.0f; }

// Copied out of a set, so the names come sorted and without duplicates: "b", "a", "a" gives "a",
// "b".
std::vector<std::string> Setup::getActiveMods() {
    const std::set<std::string>& mods = mOwnMapList.getActiveMods();
    return std::vector<std::string>(mods.begin(), mods.end());
}

}  // namespace quor::gw
