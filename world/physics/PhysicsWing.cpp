/*
 * Turns the flow at a wing's lift point into an acceleration of its top fixed parent, and for a
 * regulating wing also derives the regulator input. Both use the axes in mWingMatrix, so the wing
 * object has to set that matrix before the step.
 */
#include "world/physics/PhysicsWing.h"

#include "geom/api/ITerrain.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsSystem.h"
#include "world/physics/WingTemplate.h"

#include <algorithm>

namespace quor::tal2::world {

void PhysicsWing::updatePhysics(float) {
    auto* wing = dynamic_cast<Wing*>(mObject);
    IPhysicsNode* top = getTopFixParent();
    if (!wing || !mTemplate || !top)
        return;
    const float gravity = basicPhysicsSystem ? basicPhysicsSystem->getGravity() : 0.0f;
    const float factor = (wing->mWingLift + wing->mFlapLift) * gravity / -9.82f;
    const Mat4& m = top->getAbsoluteTransformation();
    IPhysicsNode* parent = getParent();
    Vec3 offset;
    m.rotateVec(wing->getRelativePosition() + mTemplate->mPositionOffset, offset);
    const Pos3 p = (parent ? parent->getAbsolutePosition() : getAbsolutePosition()) + offset;
    // Without terrain the level lies far below, so the point counts as being in air.
    const float water = geom::terrainBase ? geom::terrainBase->getWaterLevel(p.x, p.z) : -1e30f;
    const bool underWater = p.y < water;
    Vec3 v = getTangentSpeed(p);
    if (!underWater && basicPhysicsSystem)
        v -= basicPhysicsSystem->getWind();
    const Vec3 forward = mWingMatrix.at(2);
    const Vec3 up = mWingMatrix.at(1);
    const float lift = calculateLift(v, forward, up, factor);
    float height = 10.0f;
    if (!underWater) {
        const float zeroAt = basicPhysicsSystem ? basicPhysicsSystem->getAirDensityZeroAtHeight() : 0.0f;
        // Lift in air fades linearly with height: with the zero at 1000, a point at 250 keeps
        // 0.75. A zero height of 0 or less leaves no lift in air, while under water the factor
        // stays 10.
        height = 1.0f - (zeroAt > 0.0f ? std::clamp(p.y / zeroAt, 0.0f, 1.0f) : 1.0f);
    }
    const float l = std::clamp(lift * height, -200.0f, 200.0f);
    top->addAccelerationAtAbsolutePosition(p, up * -l);
    if (!mTemplate->mRegulate)
        return;
    // The regulator works on a flow of the same speed but straight along the parent's axis, so the
    // actual flow direction does not affect it.
    const Vec3 u = m.at(2) * v.getMagnitude();
    const float r1 = calculateLift(u, forward, up, factor);
    const float r2 = wing->calculateNeutralLift(u, -mTemplate->mPitchOffset, factor);
    const float out = -(r1 + mTemplate->mWingToRegulatorRatio * r2 + mTemplate->mRegulateToLift) * gravity / -9.82f;
    wing->mRegulatorInput = std::clamp(out, -1.0f, 1.0f);
}

}  // namespace quor::tal2::world
