#pragma once
// The console commands of trees, three tables that the geometry base module registers in its order: the
// tree renderer's settings (treeRenderer), the tree mesh template's properties on the active geometry
// template (GeometryTemplate) and the tree commands on the active object's geometry (Object.geometry).
#include "core/ConsoleBinding.h"

namespace quor::tal2::geom {

const console::ConsoleTable& treeRendererCommands();
const console::ConsoleTable& treeMeshTemplateCommands();
const console::ConsoleTable& treeMeshObjectCommands();

}  // namespace quor::tal2::geom
