// The game program's own part of a level: its sky, which the server has no commands for. The sky's meshes
// come first, as the sky is built from them.
#include "game/api/ISetup.h"
#include "game/rules/LevelLoader.h"

namespace quor::gw {

void LevelLoader::runViewScripts(const std::string& levelPath) {
    // A program that draws nothing (the build's level tools) has no sky.
    if (!setup || !setup->getRendering())
        return;
    runIfPresent(levelPath + "SkyMeshes.con");
    runIfPresent(levelPath + "Sky.con");
}

}  // namespace quor::gw
