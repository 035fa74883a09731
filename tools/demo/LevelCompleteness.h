#pragma once
// What a level of the demo root lacks: the content build makes the generated files (height and material maps,
// textures, the map picture and the menus' pictures, the path maps) for the level "demo" only, so a level folder
// copied from it ("demo2.tpa/") packs its scripts alone. Each missing file, and each script line that names another
// level's folder, is said on the warning channel with what the level does without it.
#include <string>
#include <vector>

namespace quor::tal2::tool {

struct DemoRoot;

// The warnings for every level archive of the root but "demo" (whose path maps are added by demo-path-maps after
// the root is written); empty for a whole level.
std::vector<std::string> levelLacks(const DemoRoot& root);
// levelLacks said on the warning channel.
void reportLevelLacks(const DemoRoot& root);

}  // namespace quor::tal2::tool
