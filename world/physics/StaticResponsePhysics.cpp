#include "world/physics/StaticResponsePhysics.h"

#include "core/Debug.h"
#include "world/api/IObject.h"
#include "world/physics/PhysicsMath.h"
#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

IMemoryPool* StaticResponsePhysics::mMemoryPool = nullptr;

bool StaticResponsePhysics::initMemory() {
    return createPhysicsPool(mMemoryPool, sizeof(StaticResponsePhysics), "StaticResponsePhysics");
}

void* StaticResponsePhysics::operator new(std::size_t size) noexcept {
    return allocPhysicsBlock(mMemoryPool, sizeof(StaticResponsePhysics), size, "StaticResponsePhysics");
}

void StaticResponsePhysics::operator delete(void* p) noexcept { freePhysicsBlock(mMemoryPool, p); }

void StaticResponsePhysics::setDirtyNextToCheck() {
    if (mObject && mObject->getParent())
        debugError() << "setDirtyNextToCheck on non root parent!";
    ResponsePhysicsBase::setDirtyNextToCheck();
}

const Vec3& StaticResponsePhysics::getSurfacePositionalSpeed() { return kPhysicsZero; }
const Vec3& StaticResponsePhysics::getPositionalAdjusts() { return kPhysicsZero; }

}  // namespace quor::tal2::world
