#pragma once
// The module of the collision classes: simple and grid collision meshes and portal meshes, which mesh
// files name by class id. No singletons, nothing to start or stop. It comes with one reference.
#include "core/IModule.h"

namespace quor::tal2::geom {

IModule* newCollisionModule();

}  // namespace quor::tal2::geom
