// The front-end, mod and menu commands: start-up requests (which the world's start acts on once), the map
// list's entries, the running mod and its custom games, the program's mode, the menus' names, the bots'
// debugging switches, the world-border fog and the tree billboards.
#include "game/app/Mods.h"
#include "game/app/Setup.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/WorldLoading.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"
#include "io/api/GamePath.h"

namespace quor::gw::commands {

namespace {

using Properties = SetupProperties;

template <class G, class S>
ConsoleRow setupProperty(const char* name, G getter, S setter) {
    return onApplication(property(name, on(setupProperties, getter), on(setupProperties, setter)));
}

// A text of the record that the running mod's, or the mod being collected's, init script fills.
template <std::string CustomGame::*Field>
ConsoleRow customGameText(const char* name) {
    return onApplication(property(
        name, [] { return mods()->current().*Field; },
        [](const std::string& text) { mods()->current().*Field = text; }));
}

// The level's folder comes from a script: a path outside the game's folders is refused (reported where it
// is confined) and the folder stays.
void setGameLevelPath(const std::string& path) {
    if (const auto confined = tal2::io::GamePath::confine(path))
        application()->mod().setLevelPath(confined->str());
}

// The map list's operation answers whether it took the entry; the command answers nothing (a refused
// name is reported where it is refused).
void addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    setupMapList()->addLevel(level, modeWord, mod);
}

}  // namespace

const ConsoleTable& frontEndCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        onApplication(method("joinServer", on(startRequests, &SetupStartRequests::joinServer))),
        onApplication(method("hostServer", on(startRequests, &SetupStartRequests::hostServer))),
        onApplication(method("continueCampaign", on(startRequests, &SetupStartRequests::continueCampaign))),
        onApplication(method("continueSkirmish", on(startRequests, &SetupStartRequests::continueSkirmish))),
        onApplication(method("goToInterface", on(startRequests, &SetupStartRequests::goToInterface))),
        onApplication(method("addLevel", addLevel)),
        onApplication(method("addModPath", on(mods, &Mods::addModPath))),
        onApplication(property("settingsPath", on(setupContent, &SetupContent::getSettingsPath),
            on(setupContent, &SetupContent::setSettingsPath))),
        customGameText<&CustomGame::name>("customGameName"),
        customGameText<&CustomGame::version>("customGameVersion"),
        customGameText<&CustomGame::url>("customGameUrl"),
        customGameText<&CustomGame::info>("customGameInfo"),
        onApplication(method("addModServerInfoIcon", on(mods, &Mods::addModServerInfoIcon))),
        onApplication(method("setRentAServerUrl", on(setupProperties, &Properties::setRentAServerUrl))),
        onApplication(property("dedicatedServer", on(application, &Setup::getDedicatedServer),
            on(setupMode, &SetupMode::setDedicatedServer))),
        onApplication(
            property("gameMode", on(application, &Setup::getGameMode), on(setupMode, &SetupMode::setGameMode))),
        onApplication(property("useMenu", on(application, &Setup::getUseMenu), on(setupMode, &SetupMode::setUseMenu))),
        onApplication(property("gameLevelPath", on(application, &Setup::getGameLevelPath), setGameLevelPath)),
        setupProperty("team", &Properties::getTeam, &Properties::setTeam),
        setupProperty("menuMain", &Properties::getMenuMain, &Properties::setMenuMain),
        setupProperty("menuInGame", &Properties::getMenuInGame, &Properties::setMenuInGame),
        setupProperty("menuMap", &Properties::getMenuMap, &Properties::setMenuMap),
        setupProperty("aiPathfindingDebuggingActive", &Properties::getAIPathfindingDebuggingActive,
            &Properties::setAIPathfindingDebuggingActive),
        setupProperty("aiSensingDebuggingActive", &Properties::getAISensingDebuggingActive,
            &Properties::setAISensingDebuggingActive),
        onApplication(property("worldBorderFog", on(renderSettings, &SetupRenderSettings::getWorldBorderFog),
            on(renderSettings, &SetupRenderSettings::setWorldBorderFog))),
        onApplication(method("createBillboards", on(worldLoading, &WorldLoading::createBillboards))),
    };
    return table;
}

}  // namespace quor::gw::commands
