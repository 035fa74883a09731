/*
 * Passes a node's spatial queries and moves on to the composite object it is attached to, so the
 * node stores no transformation of its own. Without an object, reads give a neutral result (no
 * parent, radius 0, identity or zero) and writes do nothing.
 */
#include "world/physics/PhysicsNodeBase.h"

#include "world/api/ICompositeObject.h"
#include "world/physics/PhysicsMath.h"

namespace quor::tal2::world {

IPhysicsNode* PhysicsNodeBase::getParent() {
    ICompositeObject* parent = mObject ? mObject->getParent() : nullptr;
    return parent ? parent->getPhysicsNode() : nullptr;
}

float PhysicsNodeBase::getBoundingRadius() { return mObject ? mObject->getBoundingRadius() : 0.0f; }

const Mat4& PhysicsNodeBase::getAbsoluteTransformation() {
    // The result is a reference, so the fallback has to be a constant that outlives the call; a
    // temporary would dangle.
    return mObject ? mObject->getAbsoluteTransformation() : kPhysicsIdentity;
}

void PhysicsNodeBase::setAbsoluteTransformation(const Mat4& transformation) {
    if (mObject && isFinite(transformation))
        mObject->setAbsoluteTransformation(transformation);
}

const Mat4& PhysicsNodeBase::getRelativeTransformation() {
    return mObject ? mObject->getRelativeTransformation() : kPhysicsIdentity;
}

Pos3 PhysicsNodeBase::getAbsolutePosition() { return mObject ? mObject->getAbsolutePosition() : Pos3(kPhysicsZero); }

void PhysicsNodeBase::setAbsolutePosition(const Pos3& position) {
    if (mObject && isFinite(position))
        mObject->setAbsolutePosition(position);
}

Vec3 PhysicsNodeBase::getRelativePosition() { return mObject ? mObject->getRelativePosition() : Vec3(); }

}  // namespace quor::tal2::world
