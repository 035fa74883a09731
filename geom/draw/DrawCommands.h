#pragma once
// The console commands of geometry's drawing settings (the game's only), in registration order: the simple
// geometry template's and the active object's shader (GeometryTemplate.shader, Object.geometry.shader) and
// StandardMesh.lightmapEnable of the "StandardMesh" shader builder.
#include "core/ConsoleBinding.h"

namespace quor::tal2::geom {

const console::ConsoleTable& drawCommands();

}  // namespace quor::tal2::geom
