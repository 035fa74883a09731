/*
 * Moves a node that has a position but no rotation: the rotational getters return shared
 * constants, and a step turns drag and the gathered acceleration into speed and position. Gravity
 * is added last, so it acts in the next step along with whatever is gathered until then.
 */
#include "world/physics/PointPhysicsNode.h"

#include "core/Debug.h"
#include "world/api/IPhysicsSystem.h"
#include "world/physics/PhysicsMath.h"

#include <algorithm>

namespace quor::tal2::world {

const Vec3& PointPhysicsNode::getRotationalSpeed() { return kPhysicsZero; }
const Vec3& PointPhysicsNode::getRotationalAcceleration() { return kPhysicsZero; }
const Vec3& PointPhysicsNode::getRotationalFriction() { return kPhysicsZero; }
const Vec3& PointPhysicsNode::getDragOffset() { return kPhysicsZero; }
const Vec3& PointPhysicsNode::getCenterOfMassOffset() { return kPhysicsZero; }
const Vec3& PointPhysicsNode::getInertiaModifier() { return kPhysicsOne; }

void PointPhysicsNode::reset() {
    mPositionalSpeed = Vec3();
    mPositionalAcceleration = Vec3();
}

void PointPhysicsNode::updatePhysics(float timeStep) {
    Vec3& a = mPositionalAcceleration;
    if (mDrag > 0.0f) {
        if (mMass < 0.00001f)
            debugError() << "Mass 0 when calculating drag.";
        const float radius = getBoundingRadius();
        // The submerged share, at most 1, blends the speed scale from 1 in air to 25 under water:
        // depth 1 at radius 2 gives w = 0.5 and k = 13.
        const float w = std::min(mUnderWater / radius, 1.0f);
        const float k = 25.0f * w + (1.0f - w);
        const Vec3 wind = basicPhysicsSystem ? basicPhysicsSystem->getWind() : Vec3();
        const Vec3 u = mPositionalSpeed * k - wind;
        a -= u * (3.1415927f * radius * radius * mDrag / mMass);
    }
    // Massless drag is infinite: such an acceleration is dropped, as the rigid body drops it.
    if (!isFinite(a))
        a = Vec3();
    const float h = timeStep / 4;
    Pos3 position = getAbsolutePosition();
    // Speed is advanced before position in each quarter step. From rest with acceleration 8 over a
    // step of 1, the speeds 2, 4, 6, 8 move it by 5, where one whole step would give 8 and the
    // exact value is 4.
    for (int i = 0; i < 4; ++i) {
        mPositionalSpeed += a * h;
        position += mPositionalSpeed * h;
    }
    setAbsolutePosition(position);
    a = Vec3();
    const float gravity = basicPhysicsSystem ? basicPhysicsSystem->getGravity() : 0.0f;
    a.y += mGravityModifier * gravity;
}

}  // namespace quor::tal2::world
