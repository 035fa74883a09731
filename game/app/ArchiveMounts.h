#pragma once
// Mounting a mod's packed archives: the file manager's archives are cleared, the table's archives of every
// mod path of the mod are added from the path's "Archives/" folder, path by path, and the console's script
// checksum starts from the mod's "init.con" checksum, so that a level's content checksum depends on it.
// Then the running mod's paths add their menu archive and every level archive below
// "Archives/Tarvos/Levels/", and the game reloads the two menu textures that must not have mip-maps.
#include <string>

namespace quor::gw {

class Mods;

// The archives of one mod path, in mounting order.
inline constexpr const char* kModArchives[] = {"shaders.tpa", "objects.tpa", "animations.tpa", "font.tpa",
    "treeMesh.tpa", "texture_001.tpa", "texture.tpa", "sound_001.tpa", "sound.tpa", "standardMesh_001.tpa",
    "standardMesh.tpa", "ai.tpa", "aiMeshes.tpa", "menu_001.tpa", "Tarvos/game.tpa"};

// True when at least one archive of the mod's table was mounted.
bool mountModArchives(const Mods& mods, const std::string& modId, const std::string& runningModId);
// The last step: the game reloads the menu textures that must not have mip-maps (client/), the server
// program has none (server/).
void reloadMipmapFreeTextures();

}  // namespace quor::gw
