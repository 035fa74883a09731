#pragma once
// The patch terrain module's console commands and the accessors they act through (none adds a
// reference). In registration order: the GeometryTemplate settings of the active terrain template and the
// Terrain settings of the current terrain. The Water commands are the drawing's
// (geom/terrain/patchdraw/PatchWaterCommands.h).
#include "core/ConsoleBinding.h"

namespace quor::tal2::geom {

class ITerrain;
class ITerrainTemplate;
class PatchTerrainTemplate;

// The active geometry template as a terrain template (a ROAM terrain's too); null when there is none.
ITerrainTemplate* getPatchTerrainTemplate();
// The same, but only a patch terrain template.
PatchTerrainTemplate* getRealPatchTerrainTemplate();
// The current terrain.
ITerrain* getTerrain();

const console::ConsoleTable& patchTerrainCommands();

}  // namespace quor::tal2::geom
