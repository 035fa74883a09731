// The game mounts the archives of the map its menu chose, or of the level's map; nothing without a menu.
#include "game/api/GwMenu.h"
#include "game/api/ISetup.h"
#include "game/rules/LevelLoader.h"

namespace quor::gw {

void LevelLoader::mountArchives(const std::string& levelPath) {
    if (!setup || !gwMenu)
        return;
    std::string mapId = gwMenu->getCurrentMapId();
    if (mapId.empty())
        mapId = gwMenu->getMapId(levelPath);
    setup->loadArchives(mapId);
}

}  // namespace quor::gw
