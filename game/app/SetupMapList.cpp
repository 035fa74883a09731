/*
 * Keeps the current level, the pending next level and the map-list file in step, and moves a
 * hosted game from one level to the next. Level and mod names that arrive as text are checked
 * before an entry made from them is stored. Choosing a next level writes the file and marks the
 * entry as pending; runNextLevel then ends the running game so that the server goes on to it. When
 * the current level may not load, chooseLoadableLevel walks the order built by levelsToTry and
 * makes the first level that loads the current one.
 */
#include "game/app/SetupMapList.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/GameStatus.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/app/MapListFile.h"
#include "game/app/Mods.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerRecord.h"
#include "game/rules/GameWords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

// Members are built in the order the class declares them, not in the order written here: the
// checksum table comes before mStarts, which takes it, and mStarts before mCampaigns, which takes
// that. Keep this order when moving members. The reference parameters held as members have to
// outlive this object.
SetupMapList::SetupMapList(const SetupPartsInUse& parts, SetupServerRecord& record, SetupMode& mode,
    SetupRunningMod& mod, const SetupCommandLine& commandLine, const SetupProperties& properties, LocalPlayers& players,
    InputProcessing& input, SetupServerSettings& serverSettings, const Mods& mods)
    : mParts(parts), mRecord(record), mCommandLine(commandLine), mMode(mode), mMod(mod), mMods(mods),
      mStarts(parts, record, mode, mod, commandLine, properties, players, input, serverSettings, mContentCrc32, mods),
      mCampaigns(parts, mStarts) {}

// Writes all entries with the given one named as current; the list in memory keeps its own current
// level.
void SetupMapList::storeMaplist(const MapListEntry& current) {
    writeMapListFile(mParts.saveSettingsPath("Settings/maplist.con"), mapListText(mList.getEntries(), current));
}

// With entries A, B, C of the running mod and B current, start is 2 and the result is B, C, A.
// With a current level that is not listed, start is 0 and the list follows from its top.
std::vector<MapListEntry> SetupMapList::levelsToTry() const {
    const std::vector<MapListEntry>& entries = mList.getEntries();
    const auto listed = std::find(entries.begin(), entries.end(), mList.getCurrent());
    const std::size_t start = listed == entries.end() ? 0 : static_cast<std::size_t>(listed - entries.begin()) + 1;
    // The current level goes in without the mod test below, so the result holds at least one
    // entry, even for an empty map list.
    std::vector<MapListEntry> levels{mList.getCurrent()};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The remainder wraps past the end: a current level in last place gives start equal to the
        // size, which lands on entry 0. An empty list never gets here, so there is no division by
        // zero.
        const MapListEntry& entry = entries[(start + i) % entries.size()];
        // Only the running mod's levels are mounted in this run: another mod's entry waits for a run of its mod.
        // Whether a level loads does not hang on its mode, so a level listed in several modes is tried once.
        const auto sameLevel = [&](const MapListEntry& tried) {
            return equalsIgnoreCase(tried.mapName, entry.mapName) && equalsIgnoreCase(tried.modName, entry.modName);
        };
        if (equalsIgnoreCase(entry.modName, mMod.getModId()) &&
            std::find_if(levels.begin(), levels.end(), sameLevel) == levels.end())
            levels.push_back(entry);
    }
    return levels;
}

// Tries the candidates in order and stops at the first that loads. If that is the level already
// current, nothing is changed; if none loads, the current level also stays as it was and the
// refused ones are listed in one final error.
bool SetupMapList::chooseLoadableLevel() {
    // A copy, since setCurrentLevel below replaces the entry that getCurrent refers to.
    const MapListEntry first = mList.getCurrent();
    const std::vector<MapListEntry> candidates = levelsToTry();
    std::string refused;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const MapListEntry& candidate = candidates[i];
        std::string reason;
        if (levelLoads(candidate, reason)) {
            if (!(candidate == first)) {
                // The level and the server's game play mode change together, because the entry
                // that loads may be listed with another mode than the first one.
                setCurrentLevel(candidate);
                mRecord.setServerGamePlayMode(candidate.gamePlayMode);
            }
            return true;
        }
        // A candidate without a name is passed over silently while others follow. As the last one
        // it is reported, and shows as "(none)" in the final message.
        const bool more = i + 1 < candidates.size();
        if (candidate.mapName.empty() && more)
            continue;
        debugError() << reason << (more ? "; the map list's next entry is tried" : "");
        refused += (refused.empty() ? "" : ", ") + (candidate.mapName.empty()
                                                           ? std::string("(none)")
                                                           : candidate.mapName + " in " + levelArchiveName(candidate));
    }
    debugError() << "No level of the map list loads (" << refused << "): nothing is hosted";
    return false;
}

// False means a name was refused and the list is unchanged.
bool SetupMapList::addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    if (!MapList::checkNames(level, mod))
        return false;
    mList.add(MapList::makeEntry(level, modeWord, mod));
    return true;
}

void SetupMapList::setCurrentLevel(const MapListEntry& entry) {
    const MapListEntry current =
        mCommandLine.getContentCrc()
            ? MapListEntry{mCommandLine.getLevel(), mCommandLine.getGamePlayMode(), mCommandLine.getLevelMod()}
            : entry;
    // The list and the level path are both set from the same entry, after any replacement by the
    // command line's level, so they name the same level.
    mList.setCurrent(current);
    mMod.setLevelPath(levelToPath(current.mapName));
}

bool SetupMapList::setCurrentLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    // No name is no level: what a campaign's save says once its last mission is played.
    if (level.empty() && MapList::isPlainName(mod)) {
        setCurrentLevel(MapList::makeEntry(level, modeWord, mod));
        return true;
    }
    if (!MapList::checkNames(level, mod))
        return false;
    setCurrentLevel(MapList::makeEntry(level, modeWord, mod));
    return true;
}

bool SetupMapList::setNextLevel(const MapListEntry& entry) {
    // Both tests come before the first change: a refused entry leaves the file and the earlier
    // pending level alone. The names are tested first, so levelSupportsMode is asked only about
    // names that passed.
    if (!MapList::checkNames(entry.mapName, entry.modName) || !levelSupportsMode(entry))
        return false;
    storeMaplist(entry);
    mList.setPending(entry);
    consoleOutput("next level is " + entry.mapName + " " + gpmToString(entry.gamePlayMode) + " " + entry.modName +
                  "\n");
    return true;
}

bool SetupMapList::setNextLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    return setNextLevel(MapList::makeEntry(level, modeWord, mod));
}

// Builds its answer before it restarts the server, because the next level and the countdown are
// read from state that the restart may change.
std::string SetupMapList::runNextLevel() {
    IGameServer* server = getGameServer();
    if (!server)
        return "No game is hosted: there is no next level to run\n";
    // What will happen and when: the game ends, the end of game's countdown runs, then the next level is hosted. A
    // request while a game ends already (an earlier one's, or the round's own end) makes that end the level's last
    // and is told what is left of its countdown.
    const int status = game ? game->getGameStatus() : GSPlaying;
    const bool ending = status == GSEndGame || status == GSServerRestart;
    const MapListEntry& next = mList.nextLevel(true);
    const std::string level = next.mapName + " " + gpmToString(next.gamePlayMode) + " " + next.modName;
    char seconds[32];
    // Rounded up to whole seconds and held at zero from below: 4.2 is told as 5, and a countdown
    // already past as 0. The time comes from the countdown that is running if the game is ending,
    // otherwise from the full wait before the next map.
    std::snprintf(seconds, sizeof seconds, "%.0f",
        std::ceil(std::max(0.0f, ending ? server->getRestartCountdown() : server->getTimeBeforeRestartMap())));
    server->restartServer();
    if (ending)
        return "The game is ending already; the next level, " + level + ", is hosted in " + seconds +
               " s, at the end of its countdown\n";
    return "The game ends now; the next level, " + level + ", is hosted " + seconds + " s after its end\n";
}

// If setNextLevel refuses the current level, the earlier choice stands and runNextLevel still goes
// ahead with it.
void SetupMapList::restartServer() {
    setNextLevel(mList.getCurrent());
    consoleOutput(runNextLevel());
}

void SetupMapList::readContentCrc32File() { mContentCrc32.readFiles(mMods.getModPaths()); }

void SetupMapList::readContentCrc32Files(const std::vector<std::string>& modPaths) {
    mContentCrc32.readFiles(modPaths);
}

// The mode is the program's own from mMode, not the one in the current entry; setting the current
// level here does not change mMode, so the two can differ.
std::vector<unsigned int> SetupMapList::getCurrentContentCrc32() {
    return mContentCrc32.get(mParts.getMapId(), mList.getCurrent().mapName, gpmToString(mMode.getGamePlayMode()));
}

}  // namespace quor::gw
