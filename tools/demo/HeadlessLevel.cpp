/*
 * Loads a game level without window or sound by pointing the process-wide console, archive ids,
 * class registry and game at members of one HeadlessLevel. The constructor sets the first three
 * and starts the modules, load mounts the archives and runs the scripts before the level loader,
 * and the destructor takes everything down in reverse dependence. Since these pointers belong to
 * the whole process, the lifetimes of two instances must not overlap.
 */
#include "tools/demo/HeadlessLevel.h"

#include "core/Debug.h"
#include "core/Locale.h"
#include "game/api/IGame.h"
#include "game/app/ArchiveMounts.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/file/LocalFileSystem.h"
#include "world/api/IObjectManager.h"

#include <filesystem>
#include <iterator>
#include <system_error>

namespace quor::tal2::tool {

void HeadlessLevel::QuietConsole::output(const std::string& text) {
    // A script's refusals are the only lines worth a build's log.
    if (text.rfind("Error ", 0) == 0)
        Debug(DebugType::Warning) << text;
    OldConsole::output(text);
}

int GameArchiveIdList::getArchiveIdCount() { return static_cast<int>(std::size(io::kGameArchiveIds)); }

// An index below 0 or past the table gives -1 instead of reading outside it.
int GameArchiveIdList::getArchiveId(int index) {
    return index >= 0 && index < getArchiveIdCount() ? static_cast<int>(io::kGameArchiveIds[index]) : -1;
}

bool mountModArchives(const std::string& modPath) {
    io::IFileManager& files = *io::fileManager;
    files.clearArchives();
    const std::optional<io::GamePath> folder = io::GamePath::confine(modPath + "Archives/");
    if (!folder)
        return false;
    bool mounted = false;
    // The call stands left of the "or", so every archive of the table is tried even after one has
    // mounted. The menu and level archives added below do not count towards the result.
    for (const char* name : gw::kModArchives)
        mounted = files.addArchive(*folder, *io::GamePath::confine(name)) || mounted;
    files.addArchive(*folder, *io::GamePath::confine("menu.tpa"));
    files.addMergeDirectory(*folder, *io::GamePath::confine("Tarvos/Levels/"), std::string());
    return mounted;
}

HeadlessLevel::HeadlessLevel() : mPreviousRegistry(classManager) {
    classManager = mRegistry;
    io::mainConsole = &mConsole;
    io::archiveIdList = &mIds;
    mStarted = mModules.initModules();
}

HeadlessLevel::~HeadlessLevel() {
    if (world::IObjectManagerForImpl* objects = world::getObjectManagerForImpl())
        objects->deleteAllRegisteredObjects();
    // Cleared before mGame lets go of the game, so that the global never points at a dead object;
    // a game set by other code stays.
    if (gw::game == mGame.get())
        gw::game = nullptr;
    mGame.reset();
    mModules.closeModules();
    io::mainConsole = nullptr;
    io::archiveIdList = nullptr;
    classManager = mPreviousRegistry;
}

bool HeadlessLevel::load(const std::string& root, const std::string& modPath, const std::string& levelName,
    const std::string& modeScript, gw::GamePlayMode mode, const std::vector<std::string>& botScripts) {
    if (!mStarted || !io::fileManager) {
        debugError() << "headless level: the engine did not start";
        return false;
    }
    // From here on relative paths count from the root. The destructor does not restore the former
    // working folder.
    std::error_code error;
    std::filesystem::current_path(root, error);
    if (error) {
        debugError() << "headless level: cannot enter " << root;
        return false;
    }
    // The machine's files and the packed-archive handler, as the application's file system starts.
    io::installLocalFileSystem();
    locale.setLocale(LocaleEnglish);
    if (!mountModArchives(modPath)) {
        debugError() << "headless level: no archives of " << modPath << " in " << root;
        return false;
    }
    mGame = SmartPtr<HeadlessGame>(new HeadlessGame("tarvos/levels/" + levelName + "/"));
    mGame->setGamePlayMode(mode);
    // Script names in scripts count from the running script's folder, as in the programs.
    io::mainConsole->setUseRelativePaths(true);
    // The global is a plain pointer; mGame keeps the ownership.
    gw::game = mGame.get();
    std::string result;
    const std::string none;
    if (!io::mainConsole->run("Tarvos/Game/Init.con", none, none, none, none, none, none, none, none, result)) {
        debugError() << "headless level: Tarvos/Game/Init.con not run: " << result;
        return false;
    }
    // The scripts run in the order given, and the first that fails ends the load with the effects
    // of the earlier ones still in place.
    for (const std::string& script : botScripts)
        if (!io::mainConsole->run(script, none, none, none, none, none, none, none, none, result)) {
            debugError() << "headless level: " << script << " not run: " << result;
            return false;
        }
    mGame->levelLoader().load(mGame->getGameLevelPath(), modeScript, "host");
    return true;
}

}  // namespace quor::tal2::tool
