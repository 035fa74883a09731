#pragma once
// The patch terrain module's console commands and the accessors they act through (none adds a
// reference). In registration order: the GeometryTemplate settings of the active terrain template, the
// Terrain settings of the current terrain, and (not in the server build) the Water settings of the
// current patch terrain's water and of the "PatchTerrain" shader builder.
#include "core/ConsoleBinding.h"

namespace quor::tal2::geom {

class ITerrain;
class ITerrainTemplate;
class IPatchShaderBuilder;
class PatchTerrainTemplate;
class WaterPatch;

// The active geometry template as a terrain template (a ROAM terrain's too); null when there is none.
ITerrainTemplate* getPatchTerrainTemplate();
// The same, but only a patch terrain template.
PatchTerrainTemplate* getRealPatchTerrainTemplate();
// The current terrain.
ITerrain* getTerrain();

const console::ConsoleTable& patchTerrainCommands();

#ifndef TARVOS_DEDICATED
// The current terrain's water patches; null for a terrain without them.
WaterPatch* getWater();
// The shader manager's "PatchTerrain" builder; null when there is none.
IPatchShaderBuilder* getPatchShaderBuilder();

const console::ConsoleTable& patchWaterCommands();
#endif

}  // namespace quor::tal2::geom
