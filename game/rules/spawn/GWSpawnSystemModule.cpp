#include "game/rules/spawn/GWSpawnSystemModule.h"

#include "game/rules/spawn/GWSpawnPointManager.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "world/api/IObjectTemplateManager.h"

namespace quor::gw {

using namespace quor::tal2;

void GWSpawnSystemModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_GWSpawnPointTemplate, "quor.gw.GWSpawnPoint", &GWSpawnPointTemplate::create);
    classes.emplace_back(CID_GWSpawnPointManager, "quor.gw.GWSpawnPointManager", &GWSpawnPointManager::create);
}

bool GWSpawnSystemModule::init() {
    mainConsoleObjects.registerConsoleObjects(spawnSystemCommands().objects());
    // The last class registered under a name wins: "SpawnPoint" now makes the game's spawn points.
    if (world::objectTemplateManager)
        world::objectTemplateManager->registerTemplateClass(CID_GWSpawnPointTemplate, "SpawnPoint");
    return true;
}

bool GWSpawnSystemModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(spawnSystemCommands().objects());
    return true;
}

}  // namespace quor::gw
