// The game program's own part of a level: its sky, which the server has no commands for. The sky's meshes
// come first, as the sky is built from them.
#include "game/rules/LevelLoader.h"

namespace quor::gw {

void LevelLoader::runViewScripts(const std::string& levelPath) {
    runIfPresent(levelPath + "SkyMeshes.con");
    runIfPresent(levelPath + "Sky.con");
}

}  // namespace quor::gw
