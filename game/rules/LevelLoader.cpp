/*
 * Loads a level by running its scripts through the main console, in an order where each step
 * relies on the one before. Old spawn points and templates are cleared, the initialising script
 * and the object scripts define new templates, and the game-mode script, the warm-ups and the
 * level's objects follow. The console's and the texture manager's checksums are shared state that
 * the load switches on and off around these steps, so moving a step can change the result that
 * server and clients compare. Managers are tested before use, and a missing one mostly means that
 * its step is skipped.
 */
#include "game/rules/LevelLoader.h"

#include "core/Debug.h"
#include "core/Locale.h"
#include "core/Profiler.h"
#include "core/StringHelpers.h"
#include "game/api/GamePlayMode.h"
#include "game/api/IMenuWorld.h"
#include "game/api/IGame.h"
#include "game/api/ISetup.h"
#include "geom/api/IStandardMeshLightmaps.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "io/api/IFileManager.h"
#include "io/api/INetworkManager.h"
#include "io/api/Console.h"
#include "io/file/System.h"
#include "menu/api/IMenuManager.h"
#include "rend/api/ITexture.h"
#include "tools/api/LevelObjects.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/ISpawnPointManager.h"

#include <set>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kBlankLinesAfterLoad = 30;
// Where a level keeps its game-mode scripts: the map list and the level list look for them there too.
constexpr const char* kGameTypesFolder = "GameTypes/";

// Scripts in "ai" folders: bots' content, which only AI levels run and no checksum covers.
bool isInAiFolder(const std::string& path) {
    // Both separators are needed: "objects/ai/x.con" matches, "objects/aim/x.con" does not. The
    // test is for lower case, so the caller lowers the file's name first.
    return path.find("/ai/") != std::string::npos || path.find("\\ai\\") != std::string::npos;
}

// Names that differ only in case count as equal, so a set ordered by this keeps just one of them.
struct LessIgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const { return compareIgnoreCase(a, b) < 0; }
};

}  // namespace

bool LevelLoader::run(const std::string& path, const std::string& firstArgument) {
    if (!io::mainConsole)
        return false;
    std::string result;
    const std::string none;
    return io::mainConsole->run(path, firstArgument, none, none, none, none, none, none, none, result);
}

void LevelLoader::setTextureChecksumActive(bool active) {
    if (rend::textureManager)
        rend::textureManager->setDdsChecksumActive(active);
}

bool LevelLoader::load(const std::string& levelPath, const std::string& gameModeScript, const std::string& argument) {
    // The previous level's manager goes with its level; only objective mode has one.
    world::releaseObjectiveManager();
    if (mGame.getGamePlayMode() == GPM_OBJECTIVEMODE && world::objectiveManagerFactory)
        world::objectiveManager = world::objectiveManagerFactory->createObjectiveManager();
    // The profiler runs during the load whatever its setting; the setting is kept here and put
    // back once the level's scripts and score settings are through.
    const bool profiling = profiler && profiler->getEnable();
    if (profiler)
        profiler->setEnable(true);
    // Taken before the archives are mounted, so that a load time measured from it includes the
    // mounting.
    mLevelLoadStart = io::System::getExactTime();
    mountArchives(levelPath);
    // What the editors saved into the level's folder is what loads, before the same files of its archive.
    if (io::fileManager)
        io::fileManager->setLooseLevelFolder(io::GamePath::confine(levelPath).value_or(io::GamePath()));
    // Done before the first script of this load, since a later clearing would also take spawn
    // points that a script had added.
    if (world::spawnPointManager)
        world::spawnPointManager->removeAll();
    run("tarvos/Game/GlobalSpawnGroups.con");

    // The texture sum starts from zero for each level, and it is zeroed before the switch goes on
    // so that nothing of the last level is counted.
    if (rend::textureManager)
        rend::textureManager->setDdsChecksum(0);
    setTextureChecksumActive(true);
    if (io::mainConsole)
        io::mainConsole->setCrc32Active(true);
    // The last level's templates must go before Init.con and the object scripts run; done later,
    // this would delete the new ones as well.
    if (world::objectTemplateManager)
        world::objectTemplateManager->deleteAll();
    runInitScript(levelPath);
    run("Animations/AnimationStates.con");
    loadAllConFiles("objects/");
    // Comes after the object scripts, because the templates it pre-caches are the ones they
    // define.
    if (world::objectTemplateManager)
        world::objectTemplateManager->preCacheObjects();
    if (rend::textureManager)
        rend::textureManager->preCacheTexture("texture/flags_o");

    // Only the texture checksum pauses for the game-mode script; the console's CRC-32 stays on. An
    // empty script name skips the step without a report.
    setTextureChecksumActive(false);
    const std::string modeScript = levelPath + kGameTypesFolder + gameModeScript;
    if (!gameModeScript.empty() && !run(modeScript, argument))
        debugError() << "Level game mode script not found: " << modeScript;
    setTextureChecksumActive(true);
    // Makes and destroys objects of its own, so it must stay ahead of the clearing of objects and
    // network registrations below. After the objects script it would lead to the level's own
    // objects being destroyed.
    preCacheLevelObjects();
    // The team skins' warm-up objects go now, so that the level's objects get network ids in creation
    // order from here on.
    if (world::objectManager)
        world::objectManager->destroyObjects();
    if (io::networkManager)
        io::networkManager->clear();
    // The level's own objects are those its objects script makes now (tools/api/LevelObjects.h).
    tool::forgetLevelScriptObjects();
    run(levelPath + tool::kLevelObjectsScript);
    run("Tarvos/Game/MaterialManagerSettings.con");
    runScoreSettings();
    if (IMenuWorld* menu = menuWorld())
        menu->setInGameMap();
    if (profiler)
        profiler->setEnable(profiling);
    // Waits until the objects script has run, so that the level's own objects are among those
    // updated.
    if (world::objectManager) {
        for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
            object->updateComponents();
    }
    auto* lightmaps = geom::standardMeshRenderer ? static_cast<geom::IStandardMeshLightmaps*>(
                                                       geom::standardMeshRenderer->queryInterface(geom::IID_IStandardMeshLightmaps))
                                                 : nullptr;
    // Skipped when the setup does not render. The palette is loaded even if the lightmaps option
    // is off; the lightmaps themselves need the menu manager and its option.
    if (setup && setup->getRendering() && lightmaps) {
        lightmaps->loadLightmapPalette();
        if (menu::menuManager && menu::menuManager->getVideoOptions().lightmaps)
            lightmaps->loadLightmaps();
    }
    // From here both checksums are off, so the view scripts at the end, which only one of the
    // programs runs, cannot make the sums differ.
    setTextureChecksumActive(false);
    if (io::mainConsole) {
        io::mainConsole->setCrc32Active(false);
        // Read first, because the zero set next would otherwise lose the size to restore.
        const int history = io::mainConsole->getMaxHistorySize();
        io::mainConsole->setMaxHistorySize(0);
        io::mainConsole->setMaxHistorySize(history);
        for (int i = 0; i < kBlankLinesAfterLoad; ++i)
            io::mainConsole->output(" ");
    }
    runViewScripts(levelPath);
    return true;
}

// The tests run from left to right: a path that is refused or has no file never reaches the
// console.
bool LevelLoader::runIfPresent(const std::string& path) {
    const std::optional<io::GamePath> confined = io::GamePath::confine(path);
    return confined && io::fileManager && io::fileManager->fileExists(*confined) && run(path);
}

void LevelLoader::runInitScript(const std::string& levelPath) {
    const std::string initScript = levelPath + "Init.con";
    // The level's folder comes from the map list or the network: confined before the file manager sees it.
    const std::optional<io::GamePath> init = io::GamePath::confine(initScript);
    // A missing script is only reported; the load goes on, which is why load can return true for a
    // level that is not there.
    if (!init || !io::fileManager || !io::fileManager->fileExists(*init)) {
        debugError() << "Level init.con file not found: " << initScript
                     << "\n\nThis is usually caused by a missing map."
                     << "\n\nPlease make sure the level exists and is spelled correctly in maplist.con."
                     << "\nFor Linux servers also make sure all paths are lower-case.";
    }
    const std::optional<io::GamePath> level = init ? io::GamePath::confine(levelPath) : std::nullopt;
    if (level && io::fileManager) {
        // The folder is added before Init.con runs, so that files the script asks for can be found
        // through it. The level's lexicon is optional and is loaded before the script too.
        io::fileManager->addPath(*level);
        const std::optional<io::GamePath> lexicon = level->within("", "lexiconAll.dat");
        if (lexicon && io::fileManager->fileExists(*lexicon))
            locale.loadLexicon(*lexicon, true, true);
    }
    // Unlocked just for the run of Init.con and locked again after it, so the scripts that follow
    // find the alternative path locked.
    if (rend::textureManager)
        rend::textureManager->setAlternativePathLocked(false);
    run(initScript);
    if (rend::textureManager)
        rend::textureManager->setAlternativePathLocked(true);
}

// Team deathmatch and capture the flag try their own settings first and take the general ones only
// when that script could not run; the other modes go straight to the general ones.
void LevelLoader::runScoreSettings() {
    const char* general = "Tarvos/Game/ScoreManagerSettings.con";
    switch (mGame.getGamePlayMode()) {
    case GPM_TDM:
        if (!run("Tarvos/Game/ScoreManagerSettingsTDM.con"))
            run(general);
        break;
    case GPM_CTF:
        if (!run("Tarvos/Game/ScoreManagerSettingsCTF.con"))
            run(general);
        break;
    default:
        run(general);
        break;
    }
}

void LevelLoader::loadAllConFiles(const std::string& folder) {
    const auto confined = io::fileManager ? io::GamePath::confine(folder) : std::nullopt;
    if (!confined)
        return;
    // Stays on from the search until the last script has run, so it also covers files those
    // scripts open. The early return stands before it, so the mode is not left on when the folder
    // is refused.
    io::fileManager->setArchiveOnlyMode(true);
    // Without a game the level counts as one without bots, and scripts in "ai" folders are left
    // out.
    const bool aiLevel = game && game->getIsAiLevel();
    std::vector<io::FileInfo> found;
    io::fileManager->findFiles(*confined, true, found);
    // The set makes the running order independent of the order in which the search finds the
    // files. That matters because a running CRC-32 depends on the order of its input.
    std::set<std::string, LessIgnoringCase> scripts;
    for (const io::FileInfo& file : found) {
        // ".con" anywhere in the name, case-sensitive: peers must run the same set for the same checksum.
        if (file.mSize == 0 || file.mName.find(".con") == std::string::npos)
            continue;
        const std::string name = getLowerCase(file.mName);
        if (!aiLevel && isInAiFolder(name))
            continue;
        scripts.insert(folder + name);
    }
    for (const std::string& script : scripts) {
        // Asked anew for each script, so the checksum is switched back on only if it was on
        // before. A bots' script run while it is off leaves it off.
        const bool checksummed = io::mainConsole && io::mainConsole->getCrc32Active();
        if (isInAiFolder(script) && checksummed) {
            io::mainConsole->setCrc32Active(false);
            run(script);
            io::mainConsole->setCrc32Active(true);
        } else {
            run(script);
        }
    }
    io::fileManager->setArchiveOnlyMode(false);
}

// Looks templates up by name, so it needs the object scripts to have run, and the game's team
// skins and kits to be set by then.
void LevelLoader::preCacheLevelObjects() {
    if (!world::objectTemplateManager)
        return;
    constexpr int kTeams[] = {1, 2};
    constexpr int kWarmUps = 3;
    for (int team : kTeams) {
        world::IObjectTemplate* skin = world::objectTemplateManager->getTemplate(mGame.getTeamSkin(team));
        // A team whose skin has no template makes the condition false at once. With both skins
        // found, up to six objects are made in all.
        for (int i = 0; skin && i < kWarmUps; ++i) {
            if (world::IObject* object = skin->createObject()) {
                object->init();
                object->destroy();
            }
        }
    }
    // A kit name without a template is passed over, so one wrong name does not stop the others
    // from being cached.
    for (const auto& [key, name] : mGame.getKits()) {
        if (world::IObjectTemplate* kit = world::objectTemplateManager->getTemplate(name))
            kit->preCache();
    }
    if (world::objectManager) {
        for (const world::IObjectTemplate* cached : world::objectManager->getObjectToPreCacheList())
            cached->preCache();
    }
}

}  // namespace quor::gw
