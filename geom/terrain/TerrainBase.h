#pragma once
// Installing the current terrain (geom::terrainBase, geom/api/ITerrain.h).
#include "geom/api/ITerrain.h"

namespace quor::tal2::geom {

// Installs the terrain and returns it. The terrain installed before is released first; with null a new
// null terrain is made through the class registry (and installed even when that fails). A given terrain
// hands one reference over to the base. A terrain whose release installs another (a level terrain's
// clean-up installs a null one) cannot have that one left behind or be released twice: whatever the
// release installed is released too before the new terrain goes in.
ITerrain* setTerrainBase(ITerrain* terrain);
// Releases the current terrain and empties the base (at shut-down).
void releaseTerrainBase();

}  // namespace quor::tal2::geom
