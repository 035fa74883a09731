#include "world/physics/PointResponsePhysics.h"

#include "core/Debug.h"
#include "world/api/IObject.h"

namespace quor::tal2::world {

void PointResponsePhysics::setNextToCheck(IResponsePhysics*) {
    debugError() << "PointResponsePhysics shouldn't use setNextToCheck";
}

void PointResponsePhysics::resetNextToCheck() { debugError() << "PointResponsePhysics shouldn't use resetNextToCheck"; }

// The path tests against objects, the terrain and the water, and the hit they find, come with the
// collision passes; until then a point object hits nothing.
void PointResponsePhysics::solveImpulse(IPhysicsNode*) {}
void PointResponsePhysics::checkVsTerrain(float) {}
void PointResponsePhysics::checkObjectVsObject(IObject*, IObject*, float, float) {}

}  // namespace quor::tal2::world
