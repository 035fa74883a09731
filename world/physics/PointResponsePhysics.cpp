#include "world/physics/PointResponsePhysics.h"

#include "core/Debug.h"
#include "world/api/IObject.h"
#include "world/physics/PhysicsMath.h"
#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

IMemoryPool* PointResponsePhysics::mMemoryPool = nullptr;

bool PointResponsePhysics::initMemory() {
    return createPhysicsPool(mMemoryPool, sizeof(PointResponsePhysics), "PointResponsePhysics");
}

void* PointResponsePhysics::operator new(std::size_t size) noexcept {
    return allocPhysicsBlock(mMemoryPool, sizeof(PointResponsePhysics), size, "PointResponsePhysics");
}

void PointResponsePhysics::operator delete(void* p) noexcept { freePhysicsBlock(mMemoryPool, p); }

void PointResponsePhysics::setNextToCheck(IResponsePhysics*) {
    debugError() << "PointResponsePhysics shouldn't use setNextToCheck";
}

void PointResponsePhysics::resetNextToCheck() { debugError() << "PointResponsePhysics shouldn't use resetNextToCheck"; }

// The path tests against objects, the terrain and the water, and the hit they find, come with the
// collision passes; until then a point object hits nothing.
void PointResponsePhysics::solveImpulse(IPhysicsNode*) {}
void PointResponsePhysics::checkVsTerrain(float) {}
void PointResponsePhysics::checkObjectVsObject(IObject*, IObject*, float, float) {}

const Vec3& PointResponsePhysics::getSurfacePositionalSpeed() { return kPhysicsZero; }
const Vec3& PointResponsePhysics::getPositionalAdjusts() { return kPhysicsZero; }

}  // namespace quor::tal2::world
