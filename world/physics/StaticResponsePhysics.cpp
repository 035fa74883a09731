/*
 * Reports a call made on an object that has a parent, then hands it to the base class either way.
 */
#include "world/physics/StaticResponsePhysics.h"

#include "core/Debug.h"
#include "world/api/IObject.h"

namespace quor::tal2::world {

void StaticResponsePhysics::setDirtyNextToCheck() {
    if (mObject && mObject->getParent())
        debugError() << "setDirtyNextToCheck on non root parent!";
    ResponsePhysicsBase::setDirtyNextToCheck();
}

}  // namespace quor::tal2::world
