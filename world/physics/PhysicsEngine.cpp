/*
 * Turns an engine's rpm into thrust and measures the load that the thrust or the wheel contacts
 * put on it. For thrust kinds, the physics step compares the engine's height with the water level,
 * derives a push from rpm and forward speed, records it through the feedback loop and applies it
 * to the root node. Other kinds leave the step early, and their torque, ratio and per-side rpm are
 * there for callers to read. Feedback gathers until takeFeedback clears it.
 */
#include "world/physics/PhysicsEngine.h"

#include "geom/api/ITerrain.h"
#include "world/api/ICompositeObject.h"
#include "world/api/ILodObject.h"
#include "world/api/IPhysicsSystem.h"
#include "world/object/ObjectTransform.h"
#include "world/physics/EngineTemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quor::tal2::world {

namespace {

enum : int {
    kThrust = 1,
    kWheeled = 2,
    kTracked = 4,
    kInWater = 8,
};

}  // namespace

int PhysicsEngine::getEngineType() const { return mTemplate ? mTemplate->mEngineType : 0; }

float PhysicsEngine::getCurrentTorque() const {
    return mTemplate ? mTemplate->mTorque * mTemplate->mTorqueCurve.getValue(std::min(std::abs(mRpm), 1.0f)) : 0.0f;
}

float PhysicsEngine::getCurrentRatio() const {
    if (!mTemplate)
        return 0;
    // Both are cast first, as whole-number division would give 0 for every gear below the top;
    // gear 1 of 5 reads the curve at 0.2.
    const float position = static_cast<float>(mGear) / static_cast<float>(mTemplate->mNumberOfGears);
    return mTemplate->mDifferential * 3.5f / mTemplate->mGearRatioCurve.getValue(position);
}

float PhysicsEngine::getCurrentDifferentialRPM(float side) const {
    if (!(getEngineType() & kTracked) || side == 0)
        return mRpm;
    // Steering speeds up one side and slows the other: rpm 0.5 with steering 0.4 gives 0.8 on the
    // negative side and 0.2 on the positive.
    const float turn = side < 0 ? 1 + 1.5f * mSteering : 1 - 1.5f * mSteering;
    return std::clamp(mRpm * turn, -1.0f, 1.0f);
}

float PhysicsEngine::feedbackLoop(const Vec3& force, const Vec3& direction) {
    const int type = getEngineType();
    // An engine without torque takes no load.
    const float torque = getCurrentTorque();
    float r = torque != 0 ? force.dot(direction) * getCurrentRatio() / torque : 0.0f;
    if (!std::isfinite(r))
        r = 0;
    if (type & kWheeled)
        r = std::clamp(r, -1.0f, 1.0f);
    if (!(type & kTracked)) {
        // A running mean, scaled by 0.99 at every sample: two loads of 1 give 0.99, then 0.985.
        mFeedback = 0.99f * (mFeedback * mFeedbackCount + r) / (mFeedbackCount + 1);
        // Tracked drive instead keeps the strongest load in the direction of the rpm, and leaves
        // the count alone.
        mFeedbackCount += 1;
    } else if (mRpm >= 0 ? r > mFeedback : r < mFeedback) {
        mFeedback = r;
    }
    return r;
}

void PhysicsEngine::updatePhysics(float) {
    IPhysicsNode* root = getRootNode();
    if (root) {
        // A nearly idle engine takes over the root's sleepiness; a faster one keeps the root
        // awake, unless its sleepiness is negative.
        if (std::abs(mRpm) < 0.05f)
            setSleepiness(root->getSleepiness());
        else if (root->getSleepiness() >= 0)
            root->setIsAwake();
    }
    const int type = getEngineType();
    if (!(type & kThrust))
        return;
    const Pos3 p = getAbsolutePosition();
    // With no terrain the level is minus infinity, so no engine drowns.
    const float water =
        geom::terrainBase ? geom::terrainBase->getWaterLevel(p.x, p.z) : -std::numeric_limits<float>::infinity();
    if (water > p.y && !(type & kInWater)) {
        mRpm = 0;  // drowned
    } else if (water <= p.y && (type & kInWater) && std::abs(mRpm) > 0.02f) {
        mRpm = 1;  // the propeller races in the air
    } else {
        const Vec3 d = getAbsoluteTransformation().at(2);
        IPhysicsNode* top = this;
        while (IPhysicsNode* parent = top->getParent())
            top = parent;
        const float zeroAt = basicPhysicsSystem ? basicPhysicsSystem->getAirDensityZeroAtHeight() : 0.0f;
        const float f = zeroAt > 0 ? std::clamp(p.y / zeroAt, 0.0f, 1.0f) : 1.0f;
        const float noEffect = mTemplate ? mTemplate->mNoPropellerEffectAtSpeed : 0.0f;
        // Forward speed eats into the rpm, less so with height. At y 0, with rpm 1 and half the
        // no-effect speed, m is 0.5 and l is 0.1 + 0.25 = 0.35. Multiplying m by its absolute
        // value keeps the sign, so the push can reverse.
        const float m = noEffect != 0 ? mRpm - (1 - f) * top->getPositionalSpeed().dot(d) / noEffect : mRpm;
        const float l = 0.1f * std::abs(mRpm) + m * std::abs(m);
        feedbackLoop(d * l, d);
        if (root)
            root->addAccelerationAtAbsolutePosition(p, d * (l * getCurrentRatio()));
    }
    spinPropeller();
}

void PhysicsEngine::spinPropeller() {
    ICompositeObject* child = mObject ? mObject->getChild() : nullptr;
    auto* lod = child ? static_cast<ILodObject*>(child->queryInterface(IID_ILodObject)) : nullptr;
    if (!lod)
        return;
    if (ILodSelector* selector = lod->getLodSelector())
        selector->setLodSelectorCompareValue(std::abs(mRpm));
    if (ICompositeObject* level = child->getChild()) {
        Mat4 transformation = getTransformation(level);
        // The roll per call drops at the threshold: rpm 0.07 gives 28, rpm 0.08 gives 1.6.
        roll(transformation, std::abs(mRpm) >= 0.08f ? mRpm * 20 : mRpm * 400);
        setTransformation(level, transformation);
    }
}

}  // namespace quor::tal2::world
