#pragma once
// The geometry area's modules as a program's module table makes them: the table names them by these functions,
// so it needs none of their headers. Each comes with one reference.
#include "core/IModule.h"

namespace quor::tal2::geom {

// The null height map and terrain classes, the geometry template manager and height map singletons (with the
// drawing's in the game) and the geometry commands (geom/base/GeometryCommands.h); its close lets the current
// terrain go.
IModule* newGeometryModule();
// The geometry template manager's class, the template kinds (particle systems, simple geometry, standard,
// animated and skeleton collision meshes) and the height map; at init the pools of the meshes, particles and
// particle systems and the commands of geom/base/BaseModuleCommands.h; at close the pools close.
IModule* newBaseModule();
// The patch terrain template's class and the GeometryTemplate and Terrain commands
// (geom/terrain/patch/PatchTerrainCommands.h). The patch shader builder and the Water commands are the drawing's.
IModule* newPatchTerrainModule();
// The game's drawing of geometry: the tree and standard mesh renderers' classes and the "StandardMesh" and
// "PatchTerrain" sub-shader builders', the TreeRenderer singleton, the drawing's commands (geom/draw/DrawCommands.h,
// then the Water commands), and the drawers of the geometry kinds the server keeps, installed by init and taken
// out again by close. It starts after the patch terrain module.
IModule* newDrawModule();
// The game's ROAM terrain: its template's class and the Terrain commands on the current terrain's template. The
// GeometryTemplate settings are the terrain templates' shared commands, which the patch terrain module registers.
IModule* newRoamTerrainModule();
// The collision classes: simple and grid collision meshes and portal meshes, which mesh files name by class id.
IModule* newCollisionModule();

}  // namespace quor::tal2::geom
