#include "game/app/SetupMapList.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/IGameServer.h"
#include "game/app/MapListFile.h"
#include "game/app/Setup.h"
#include "game/app/SetupContent.h"
#include "game/rules/GameWords.h"
#include "io/file/File.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

SetupMapList::SetupMapList(Setup& setup) : mSetup(setup), mStarts(setup), mCampaigns(setup, mStarts) {}

void SetupMapList::storeMaplist(const MapListEntry& current) {
    writeMapListFile(mSetup.getValidSaveSettingsDir("Settings/maplist.con"), mapListText(mList.getEntries(), current));
}

std::vector<MapListEntry> SetupMapList::levelsToTry() const {
    const std::vector<MapListEntry>& entries = mList.getEntries();
    const auto listed = std::find(entries.begin(), entries.end(), mList.getCurrent());
    const std::size_t start = listed == entries.end() ? 0 : static_cast<std::size_t>(listed - entries.begin()) + 1;
    std::vector<MapListEntry> levels{mList.getCurrent()};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MapListEntry& entry = entries[(start + i) % entries.size()];
        // Only the running mod's levels are mounted in this run: another mod's entry waits for a run of its mod.
        // Whether a level loads does not hang on its mode, so a level listed in several modes is tried once.
        const auto sameLevel = [&](const MapListEntry& tried) {
            return equalsIgnoreCase(tried.mapName, entry.mapName) && equalsIgnoreCase(tried.modName, entry.modName);
        };
        if (equalsIgnoreCase(entry.modName, mSetup.getModId()) &&
            std::find_if(levels.begin(), levels.end(), sameLevel) == levels.end())
            levels.push_back(entry);
    }
    return levels;
}

bool SetupMapList::chooseLoadableLevel() {
    const MapListEntry first = mList.getCurrent();
    const std::vector<MapListEntry> candidates = levelsToTry();
    std::string refused;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const MapListEntry& candidate = candidates[i];
        std::string reason;
        if (levelLoads(candidate, reason)) {
            if (!(candidate == first)) {
                setCurrentLevel(candidate);
                mSetup.setServerGamePlayMode(candidate.gamePlayMode);
            }
            return true;
        }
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

bool SetupMapList::addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    if (!MapList::checkNames(level, mod))
        return false;
    mList.add(MapList::makeEntry(level, modeWord, mod));
    return true;
}

void SetupMapList::setCurrentLevel(const MapListEntry& entry) {
    const MapListEntry current = mSetup.getContentCrc()
                                     ? MapListEntry{mSetup.commandLine().getLevel(),
                                           mSetup.commandLine().getGamePlayMode(), mSetup.commandLine().getLevelMod()}
                                     : entry;
    mList.setCurrent(current);
    mSetup.mod().setLevelPath(levelToPath(current.mapName));
}

bool SetupMapList::setCurrentLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    if (!MapList::checkNames(level, mod))
        return false;
    setCurrentLevel(MapList::makeEntry(level, modeWord, mod));
    return true;
}

bool SetupMapList::setNextLevel(const MapListEntry& entry) {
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

void SetupMapList::runNextLevel() {
    if (IGameServer* server = getGameServer())
        server->restartServer();
}

void SetupMapList::restartServer() {
    setNextLevel(mList.getCurrent());
    runNextLevel();
}

void SetupMapList::readContentCrc32File() { readContentCrc32Files(mSetup.getContent().mods().getModPaths()); }

void SetupMapList::readContentCrc32Files(const std::vector<std::string>& modPaths) {
    for (const std::string& path : modPaths) {
        const auto file = io::GamePath::confine(path + "contentCrc32.con");
        io::File in;
        if (!file || !in.open(*file, io::FM_OPEN_EXISTING, io::FA_READ)) {
            Debug(DebugType::Log) << "No contentCrc32.con file for mod " << path;
            continue;
        }
        std::string text(in.getSize(), '\0');
        text.resize(in.read(text.data(), static_cast<unsigned int>(text.size())));
        mContentCrc32.read(text);
    }
}

std::vector<unsigned int> SetupMapList::getCurrentContentCrc32() {
    return mContentCrc32.get(mSetup.getMapId(), mList.getCurrent().mapName, gpmToString(mSetup.getGamePlayMode()));
}

}  // namespace quor::gw
