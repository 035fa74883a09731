/*
 * Gathers the speeds, accelerations and friction applied to a body, and answers for its motion.
 * Speed and acceleration changes pass from a fixed node to its parent, one level per call, until a
 * node without a forward target stores them. Friction is accepted only by such a node. Speed
 * queries at a point go to the root node instead, and clearStep empties what one step has
 * gathered.
 */
#include "world/physics/PhysicsNode.h"

#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "world/api/ICompositeObject.h"
#include "world/object/ObjectTree.h"
#include "world/physics/PhysicsMath.h"
#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

IBase* PhysicsNode::create(unsigned int iid, IBase* outer) { return pooledFactory<PhysicsNode>(iid, outer); }

IPhysicsNode* PhysicsNode::getRootNode() {
    // A node without an object counts as its own root.
    if (!mObject || !mObject->getParent())
        return this;
    ICompositeObject* root = getRootParent(mObject);
    return root ? root->getPhysicsNode() : nullptr;
}

IPhysicsNode* PhysicsNode::getTopFixParent() {
    if (!mFixedToParent)
        return this;
    IPhysicsNode* top = this;
    while (IPhysicsNode* parent = top->getParent())
        top = parent;
    return top;
}

// Null means the change stays here, either because this node moves on its own or because it has no
// parent node.
IPhysicsNode* PhysicsNode::forwardTarget() { return mFixedToParent ? getParent() : nullptr; }

const Vec3& PhysicsNode::getPositionalSpeed() {
    // The test is on the object's parent, not on mFixedToParent, so even a child node that moves
    // on its own reads zero here while its stored speed is kept.
    return mObject && mObject->getParent() ? kPhysicsZero : mPositionalSpeed;
}

const Vec3& PhysicsNode::getRotationalSpeed() {
    return mObject && mObject->getParent() ? kPhysicsZero : mRotationalSpeed;
}

void PhysicsNode::addSpeedAtAbsolutePosition(const Pos3& point, const Vec3& speed) {
    if (IPhysicsNode* parent = forwardTarget()) {
        parent->addSpeedAtAbsolutePosition(point, speed);
        return;
    }
    mPositionalSpeed += speed;
    // The lever arm crossed with the speed gives the spin: a point 2 along x, given speed 3 along
    // y, adds 6 about z. Mass and inertia play no part here.
    mRotationalSpeed += crossOf(point - getAbsolutePosition(), speed);
}

void PhysicsNode::addSpeedAtRelativePosition(const Vec3& offset, const Vec3& speed) {
    if (IPhysicsNode* parent = forwardTarget()) {
        parent->addSpeedAtRelativePosition(offset, speed);
        return;
    }
    mPositionalSpeed += speed;
    mRotationalSpeed += crossOf(offset, speed);
}

void PhysicsNode::addAccelerationAtAbsolutePosition(const Pos3& point, const Vec3& acceleration) {
    if (IPhysicsNode* parent = forwardTarget()) {
        parent->addAccelerationAtAbsolutePosition(point, acceleration);
        return;
    }
    mPositionalAcceleration += acceleration;
    // The centre-of-mass offset is taken as stored, in world axes.
    mRotationalAcceleration += crossOf(point - getAbsolutePosition() - mCenterOfMassOffset, acceleration);
}

void PhysicsNode::addAccelerationAtRelativePosition(const Vec3& offset, const Vec3& acceleration) {
    if (IPhysicsNode* parent = forwardTarget()) {
        parent->addAccelerationAtRelativePosition(offset, acceleration);
        return;
    }
    mPositionalAcceleration += acceleration;
    // The lever arm runs from the centre of mass: offset 3 with the centre at 1 leaves 2. The
    // speed methods measure from the node's position instead.
    mRotationalAcceleration += crossOf(offset - mCenterOfMassOffset, acceleration);
}

void PhysicsNode::addFrictionAtAbsolutePosition(const Pos3& point, const Vec3& friction) {
    if (forwardTarget()) {
        // The sample is dropped, not passed to the parent.
        debugError() << "addFriction only works on rootParents.";
        return;
    }
    // Samples of one step are averaged, not summed.
    const float n = mFrictionCount;
    // Samples of 2 and then 4 leave a mean of 3. Both means need the old count, so it is raised
    // last.
    mPositionalFriction = (mPositionalFriction * n + friction) / (n + 1);
    mRotationalFriction = (mRotationalFriction * n + crossOf(point - getAbsolutePosition(), friction)) / (n + 1);
    mFrictionCount = n + 1;
}

Vec3 PhysicsNode::getTangentSpeed(const Pos3& point) {
    IPhysicsNode* root = getRootNode();
    if (!root)
        return Vec3();
    return crossOf(root->getRotationalSpeed(), point - root->getAbsolutePosition()) + root->getPositionalSpeed();
}

void PhysicsNode::clearStep() {
    mPositionalAcceleration = Vec3();
    mRotationalAcceleration = Vec3();
    mPositionalFriction = Vec3();
    mRotationalFriction = Vec3();
    // The count must go with the means; a leftover 3 would shrink a first sample of 4 to 1.
    mFrictionCount = 0;
}

// Offsets, the inertia modifier and the tie to the parent survive a reset.
void PhysicsNode::reset() {
    mPositionalSpeed = Vec3();
    mRotationalSpeed = Vec3();
    clearStep();
}

Vec3 PhysicsNode::getGeometryInertia(geom::IGeometry* geometry) {
    const LocalBoundingBox& box = geometry->getBoundingBox();
    const Vec3 s = box.mMax - box.mMin;
    // Works on full side lengths: 2, 3 and 6 along x, y and z give about 4.33, 13.33 and 15. The
    // geometry must not be null.
    return Vec3((s.x * s.x + s.y * s.y) / 3, (s.x * s.x + s.z * s.z) / 3, (s.y * s.y + s.z * s.z) / 3);
}

}  // namespace quor::tal2::world
