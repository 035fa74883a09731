// The spawn system module: the game's spawn-point template and manager, their commands, and "SpawnPoint" bound
// to the game's template.
#include "core/ModuleBase.h"
#include "game/api/GameModules.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "game/rules/spawn/SpawnSystemCommands.h"
#include "world/api/IObjectTemplateManager.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

struct SpawnSystemParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_GWSpawnPointTemplate, "quor.gw.GWSpawnPoint", &GWSpawnPointTemplate::create},
                {CID_GWSpawnPointManager, "quor.gw.GWSpawnPointManager", &GWSpawnPointManager::create}});
    }
    static const ConsoleObjectList& commands() { return spawnSystemCommands().objects(); }
    static bool init() {
        // The last class registered under a name wins: "SpawnPoint" now makes the game's spawn points.
        if (world::objectTemplateManager)
            world::objectTemplateManager->registerTemplateClass(CID_GWSpawnPointTemplate, "SpawnPoint");
        return true;
    }
};

}  // namespace

IModule* newGWSpawnSystemModule() { return new ModuleOf<SpawnSystemParts>(); }

}  // namespace quor::gw
