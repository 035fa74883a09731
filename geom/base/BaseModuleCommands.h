#pragma once
// The geometry base module's console commands, as tables in registration order: the tree renderer's settings;
// GeometryTemplate.setSkin; the tree mesh template properties (geom/tree/TreeMeshCommands.h); the simple
// geometry template properties (type, color, tesselation, reloadShader); the standard and animated mesh
// template properties and scale (geom/mesh/MeshTemplateCommands.h); the Object.geometry commands of the
// active object's geometry, the tree's (color, applySwayForce, applySway) before the others (reload, type,
// color, tesselation, scale); and the class-wide switches of ParticleSystem, StandardMesh and Renderer.
// The shader commands and StandardMesh.lightmapEnable are the drawing's (geom/draw/DrawCommands.h).
#include "core/ConsoleBinding.h"

#include <vector>

namespace quor::tal2::geom {

const std::vector<const console::ConsoleTable*>& baseModuleCommandTables();

}  // namespace quor::tal2::geom
