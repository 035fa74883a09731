#pragma once
// The console commands of trees: the tree renderer's settings (treeRenderer), the tree mesh template's
// properties on the active geometry template (GeometryTemplate) and the tree commands on the active
// object's geometry (Object.geometry), in that order.
#include "core/ConsoleBinding.h"

namespace quor::tal2::geom {

const console::ConsoleTable& treeMeshCommands();

}  // namespace quor::tal2::geom
