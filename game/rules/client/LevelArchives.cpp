// The game mounts the archives of the map its menu chose, or of the level's map; nothing without a menu.
#include "game/api/IMenuWorld.h"
#include "game/api/ISetup.h"
#include "game/rules/LevelLoader.h"

namespace quor::gw {

void LevelLoader::mountArchives(const std::string& levelPath) {
    IMenuWorld* menu = menuWorld();
    if (!setup || !menu)
        return;
    std::string mapId = menu->getCurrentMapId();
    if (mapId.empty())
        mapId = menu->getMapId(levelPath);
    setup->loadArchives(mapId);
}

}  // namespace quor::gw
