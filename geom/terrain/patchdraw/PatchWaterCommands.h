#pragma once
// The Water console commands (the game's only: the server draws no water) and the accessors they act
// through, neither adding a reference: the current patch terrain's water colours and depths, then the
// water settings of the "PatchTerrain" shader builder.
#include "core/ConsoleBinding.h"

namespace quor::tal2::geom {

class IPatchShaderBuilder;
class WaterPatch;

// The current terrain's water patches; null for a terrain without them.
WaterPatch* getWater();
// The shader manager's "PatchTerrain" builder; null when there is none.
IPatchShaderBuilder* getPatchShaderBuilder();

const console::ConsoleTable& patchWaterCommands();

}  // namespace quor::tal2::geom
