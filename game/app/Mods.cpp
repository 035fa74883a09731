/*
 * Lists the mods found below "Mods" and mounts the paths of the running one. initCustomGames runs
 * each mod's init.con on the main console and collects the outcome in mCurrent, which otherwise
 * describes the running mod. mReadingCustomGame tells addModPath which of the two is meant: while
 * it is set, a path is recorded and nothing is mounted. The lookups below read the finished list
 * and fall back to the running mod.
 */
#include "game/app/Mods.h"

#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/rules/SettingsFolders.h"
#include "game/app/SetupRunningMod.h"
#include "game/rules/XpackUtils.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

void setChecksumActive(bool on) {
    if (io::mainConsole)
        io::mainConsole->setCrc32Active(on);
}

}  // namespace

bool Mods::initCustomGames() {
    // mCurrent serves as the scratch record for the scan, so the running mod's values are put
    // aside here and restored after the loop.
    const CustomGame saved = mCurrent;
    mReadingCustomGame = true;
    setChecksumActive(true);
    mCustomGames.clear();
    std::vector<io::FileInfo> entries;
    if (io::fileManager)
        io::fileManager->findFiles(*io::GamePath::confine("Mods"), false, entries);
    for (const io::FileInfo& entry : entries) {
        // Keeps the texts of the mod read before out of this record.
        mCurrent.clearTexts();
        mCurrent.initChecksum = 0;
        const std::string script = "Mods/" + entry.mName + "/init.con";
        if (!gameFileExists(script) || !io::mainConsole)
            continue;
        // The checksum is cleared right before the run and read right after it, so it covers this
        // mod's script and not the ones before it.
        io::mainConsole->clearCrc32();
        io::mainConsole->run(script, "", "", "", "", "", "", "", "", io::Console::ignoredString_);
        mCurrent.initChecksum = io::mainConsole->getCrc32();
        mCurrent.modId = entry.mName;
        mCustomGames.push_back(mCurrent);
        // Asked once the record is listed: an installed mod without icon files has none, and the answer
        // is kept for the run.
        const std::string icon = getServerInfoIcon(entry.mName);
        mCustomGames.back().serverInfoIcon = icon == kUnknownGameIcon ? std::string() : icon;
    }
    mCurrent = saved;
    mReadingCustomGame = false;
    setChecksumActive(false);
    // True as soon as the search found an entry, even if none had an init.con and the list stayed
    // empty.
    return !entries.empty();
}

// An id that is not listed yields the running mod, not an empty record; isInstalledMod tells the
// two apart.
CustomGame Mods::getCustomGame(const std::string& modId) const {
    for (const CustomGame& game : mCustomGames) {
        if (equalsIgnoreCase(game.modId, modId))
            return game;
    }
    return getActiveGame();
}

std::vector<std::string> Mods::getCustomGameModIds() const {
    std::vector<std::string> ids;
    for (const CustomGame& game : mCustomGames)
        ids.push_back(game.modId);
    return ids;
}

CustomGame Mods::getActiveGame() const {
    CustomGame running = mCurrent;
    // mCurrent's own id is not relied on: the id comes from mMod.
    running.modId = mMod.getModId();
    return running;
}

bool Mods::isInstalledMod(const std::string& modId) const {
    for (const CustomGame& game : mCustomGames) {
        if (equalsIgnoreCase(game.modId, modId))
            return true;
    }
    return false;
}

std::string Mods::getGameIdFromModId(const std::string& modId) const {
    // Later paths override earlier ones.
    std::string gameId = "TARVOS";
    // The loop's reference to modPaths keeps the returned temporary record alive until the loop
    // ends.
    for (const std::string& path : getCustomGame(modId).modPaths)
        XpackUtils::getXpackGameIdFromPath(path, gameId);
    XpackUtils::getXpackGameId(gameId);
    return gameId;
}

void Mods::addModPath(const std::string& path) {
    // Three cases: during the scan the path is only recorded, with the path lock set it is
    // ignored, otherwise it is mounted.
    const bool running = !mReadingCustomGame && !mMod.getPathLock();
    if (!mReadingCustomGame && !running)
        return;
    const auto folder = io::GamePath::confine(path);
    if (!folder)
        return;
    if (mReadingCustomGame) {
        mCurrent.addModPath(path);
        return;
    }
    mModPaths.push_back(path);
    // The mod's loose files (textures, meshes, menus) are found by their names below the mod's folder.
    if (io::fileManager)
        io::fileManager->addPath(*folder);
    // Follows addPath, so that the mod's folder is already among the search paths when its lexicon
    // is loaded.
    if (const auto lexicon = io::GamePath::confine(path + "lexiconAll.dat"))
        locale.loadLexicon(*lexicon, false, false);
}

}  // namespace quor::gw
