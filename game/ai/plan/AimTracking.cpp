/*
 * Turns world positions into the muzzle-relative terms of the aimer and its answers back into
 * world terms. placeMuzzle and setBallistics have to run before search, because the search and the
 * later impact queries use the muzzle, drag, exit velocity and gravity stored there. Each search
 * also overwrites the stored prediction and validity.
 */
#include "game/ai/plan/AimTracking.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/world/InformationPlugIn.h"

namespace quor::gw::ai {

AimTracking::AimTracking() { mTransform.set(Vec3(0, 0, 0), Vec3(0, 0, 0), Vec3(0, 0, 0), Vec3(0, 0, 0)); }

Vec3 AimTracking::placeMuzzle(const Mat4& weapon, const Vec3& muzzleOffset) {
    mTransform = weapon;
    Vec3 turned;
    weapon.rotateVec(muzzleOffset, turned);
    mTransform.at(3) = weapon.at(3) + turned;
    return mTransform.at(3);
}

void AimTracking::setBallistics(float drag, float exitVelocity, float gravityModifier) {
    mAimer.setDrag(drag);
    mAimer.setExitVelocity(exitVelocity);
    mAimer.setGravity(gravityModifier * (aiEnvironment ? aiEnvironment->getGravity() : 0.0f));
}

bool AimTracking::search(const Vec3& relativePosition, const Vec3& relativeVelocity, float precision, bool highArc,
    Vec3& direction, const Vec3& shift, bool keepLastOnFailure) {
    const float now = aiGameTime();
    // The aimer refuses a sample less than about 0.001 s newer than the stored one, so a second
    // search at the same clock time works with the earlier sample.
    mAimer.addTargetSample(relativePosition, relativeVelocity, now);
    Vec3 predicted(0.0f, 0.0f, 0.0f);
    mValid = mAimer.getFiringDirection(now, precision, highArc, direction, predicted, &mImpactTime);
    if (mValid || !keepLastOnFailure)
        mLastAim = direction;
    // If the aimer fails before its first finite step, predicted is still zero and the stored
    // position is the muzzle plus shift.
    mPredicted = predicted + getMuzzle() + shift;
    return mValid;
}

void AimTracking::getImpactPosition(Vec3& out, float flightTime) const {
    mAimer.getImpactPosition(out, mTransform.at(2), flightTime);
    out += getMuzzle();
}

bool AimTracking::getNearestImpactPosition(Vec3& out, float& flightTime) const {
    const bool found = mAimer.getNearestImpactPoint(mTransform.at(2), out, flightTime);
    out += getMuzzle();
    return found;
}

void AimTracking::getPredictedPosition(float dt, Vec3& out) const {
    mAimer.getPredictedTargetPosition(aiGameTime() + dt, out);
    out += getMuzzle();
}

}  // namespace quor::gw::ai
