#pragma once
// The demo level's path maps, made on the level the engine has loaded (its terrain and its world's objects)
// as its declaration file says (a search map for the soldiers and one for the jeep, both flooded from the two
// teams' spawn points, and a search type on each), created with the shared random generator seeded to a fixed value
// (the searches' tie-breaks draw from it), so the same level always gives the same bytes. The files go into the level's
// path-finding folder, where loadMaps reads them.
#include "tools/demo/DemoPathMapFile.h"

#include <string>

namespace quor::gw::ai {
class AIPathfinding;
}

namespace quor::tal2::tool {

// Sizes the cell grid after the current terrain (one cell a world unit) and declares the maps, their spawn
// points and the types on the empty service; false (reported) without a terrain, for a map whose groups have no
// spawn points, or when the service refuses a map or a type.
bool declareDemoPathMaps(gw::ai::AIPathfinding& service, const DemoPathMapDeclarations& declarations);
// Declares the maps and creates them; the creation's report, empty when the maps could not be declared.
std::string makeDemoPathMaps(gw::ai::AIPathfinding& service, const DemoPathMapDeclarations& declarations);
// Deletes the creation's 8-bit pictures of the declared maps' levels (for people to look at; no load reads
// them), which would make up most of the demo root's size.
void dropDemoPathMapPictures(const DemoPathMapDeclarations& declarations);

}  // namespace quor::tal2::tool
