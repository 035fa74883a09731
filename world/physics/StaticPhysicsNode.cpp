/*
 * Placements go through to the owning object, if there is one, while the vector queries are
 * answered from shared constants.
 */
#include "world/physics/StaticPhysicsNode.h"

#include "world/api/ICompositeObject.h"
#include "world/physics/PhysicsMath.h"

namespace quor::tal2::world {

void StaticPhysicsNode::setAbsoluteTransformation(const Mat4& transformation) {
    if (mObject)
        mObject->setAbsoluteTransformation(transformation);
}

void StaticPhysicsNode::setAbsolutePosition(const Pos3& position) {
    if (mObject)
        mObject->setAbsolutePosition(position);
}

// These getters return references, so the value must outlive the call; shared constants provide
// that without a field in each node.
const Vec3& StaticPhysicsNode::getPositionalSpeed() { return kPhysicsZero; }
const Vec3& StaticPhysicsNode::getRotationalSpeed() { return kPhysicsZero; }
const Vec3& StaticPhysicsNode::getPositionalAcceleration() { return kPhysicsZero; }
const Vec3& StaticPhysicsNode::getRotationalAcceleration() { return kPhysicsZero; }
const Vec3& StaticPhysicsNode::getPositionalFriction() { return kPhysicsZero; }
const Vec3& StaticPhysicsNode::getRotationalFriction() { return kPhysicsZero; }
const Vec3& StaticPhysicsNode::getDragOffset() { return kPhysicsZero; }
const Vec3& StaticPhysicsNode::getCenterOfMassOffset() { return kPhysicsZero; }
// Ones instead of zeros, unlike the getters above.
const Vec3& StaticPhysicsNode::getInertiaModifier() { return kPhysicsOne; }

}  // namespace quor::tal2::world
