#pragma once
// The demo level's path maps, made on the level the engine has loaded (its terrain and its world's objects):
// a search map for the soldiers and one for the jeep, both flooded from the two teams' spawn points, and a
// search type on each, created with the shared random generator seeded to a fixed value (the searches'
// tie-breaks draw from it), so the same level always gives the same bytes. The files go into the level's
// path-finding folder, where loadMaps reads them.
#include <string>

namespace quor::gw::ai {
class AIPathfinding;
}

namespace quor::tal2::tool {

// The search maps' and search types' names, as the level's bot script declares them too.
inline constexpr const char* kDemoSoldierMap = "demo_soldier";
inline constexpr const char* kDemoJeepMap = "demo_jeep";

// Sizes the cell grid after the current terrain (one cell a world unit) and declares the maps and their spawn
// points on the empty service; false (reported) without a terrain or spawn points.
bool declareDemoPathMaps(gw::ai::AIPathfinding& service);
// Declares the maps and creates them; the creation's report, empty when the maps could not be declared.
std::string makeDemoPathMaps(gw::ai::AIPathfinding& service);
// Deletes the creation's 8-bit pictures of the declared maps' levels (for people to look at; no load reads
// them), which would make up most of the demo root's size.
void dropDemoPathMapPictures();

}  // namespace quor::tal2::tool
