#pragma once
// Where an object is in the world: the translation of its absolute transformation.
#include "world/api/IObject.h"

namespace quor::tal2::world {

inline Vec3 positionOf(IObject* object) { return object->getAbsoluteTransformation().at(3); }

}  // namespace quor::tal2::world
