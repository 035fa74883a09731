/*
 * Finds firing directions towards an object for the 3d aim statements and keeps the working values
 * stored through setAimErrors and setShooter. Unlike the ground statements it adds no correction
 * learnt from misses, and the caller's direction serves as the fallback. The getters report what
 * the last search left in the tracking.
 */
#include "game/ai/plan/BAPAAimAt3d.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/PlanTargets.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPAAimAtObject3d::s_pool(sizeof(BAPAAimAtObject3d), 5);

BAPAAimAt3d::BAPAAimAt3d(BAPCondition* breakCondition, const Vec3& aimOffset, std::uint64_t controls, int behaviourId,
    float setting1, float setting2)
    : BAPAction(behaviourId), mBreakCondition(adopt(breakCondition, this)),
      mAimOffset(aimOffset), mSettings{setting1, setting2} {
    this->controls = controls;
}

// The break condition was adopted in the constructor and dies with the statement.
BAPAAimAt3d::~BAPAAimAt3d() { delete mBreakCondition; }

bool BAPAAimAt3d::execute(Bot*, bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return false;
}

void BAPAAimAt3d::setAimErrors(float yaw, float pitch) {
    mEntryFloats[0] = yaw;
    mEntryFloats[1] = pitch;
}

void BAPAAimAt3d::setShooter(const Vec3& facing, const Vec3& right, const Vec3& up, float height) {
    // Stored as right, facing, up, which differs from the parameter order; readers of the axes
    // depend on these indices.
    mReferenceAxes[0] = right;
    mReferenceAxes[1] = facing;
    mReferenceAxes[2] = up;
    // Shares its array with the aim errors, which hold slots 0 and 1.
    mEntryFloats[2] = height;
}

bool BAPAAimAt3d::getLastAimVec(Vec3& out) {
    // Written even after a failed search, unlike in the ground statements, so the return value
    // decides whether out is a found aim.
    out = mTracking.getLastAimVec();
    return mTracking.isValid();
}

bool BAPAAimAt3d::getPredictedPosition(Vec3& out) {
    out = mTracking.getPredictedPosition();
    return mTracking.isValid();
}

bool BAPAAimAt3d::getImpactTime(float& out) {
    out = mTracking.getImpactTime();
    return mTracking.isValid();
}

BAPAAimAtObject3d::BAPAAimAtObject3d(Bot* bot, unsigned int handle, const Pos3& aimOffset, BAPCondition* breakCondition,
    std::uint64_t controls, int behaviourId, float setting1, float setting2)
    : BAPAAimAt3d(breakCondition, aimOffset, controls, behaviourId, setting1, setting2), mBot(bot), mTarget(handle) {}

bool BAPAAimAtObject3d::getVectorToTarget(const Pos3& from, Vec3& out) {
    Information* target = lookUpInformation(mTarget);
    if (!target)
        return false;
    out = target->getPosition() - from;
    return true;
}

bool BAPAAimAtObject3d::getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity,
    Vec3& direction, float precision, float drag, float exitVelocity, float gravityModifier, bool highArc) {
    Information* target = lookUpInformation(mTarget);
    // Without a record, direction and tracking stay as they were.
    if (!target)
        return false;
    mTracking.placeMuzzle(weapon, muzzleOffset);
    mTracking.setBallistics(drag, exitVelocity, gravityModifier);
    Vec3 point, speed;
    aimTargetOf(mBot, mTarget, *target, true, point, speed);
    // With keepLastOnFailure false, a failed search also stores direction as the last aim. The
    // zero shift fits because no correction was added to the target; the aim offset remains part
    // of the prediction.
    return mTracking.search(point - mTracking.getMuzzle() + getAimOffset(), speed - shooterVelocity, precision, highArc,
        direction, Vec3(0.0f, 0.0f, 0.0f), false);
}

}  // namespace quor::gw::ai
