// The dedicated server mounts the archives of its own map, whatever the level.
#include "game/api/ISetup.h"
#include "game/rules/LevelLoader.h"

namespace quor::gw {

void LevelLoader::mountArchives(const std::string&) {
    if (setup)
        setup->loadArchives(setup->getMapId());
}

}  // namespace quor::gw
