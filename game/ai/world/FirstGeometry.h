#pragma once
// The first geometry of a world object's tree, as the environment finds it; null while there is no
// environment or the object has none.
#include "game/ai/api/IAIEnvironment.h"

namespace quor::gw::ai {

inline quor::tal2::geom::IGeometry* firstGeometryOf(quor::tal2::world::IObject* object) {
    return aiEnvironment ? aiEnvironment->getFirstGeometry(object) : nullptr;
}

}  // namespace quor::gw::ai
