/*
 * Picks a pose from fire and control first, then lets water correct it, and holds the result until
 * the time duration has passed.
 */
#include "game/ai/plan/BAPAComponentSoldierPose.h"

#include "core/Random.h"
#include "game/ai/api/IAIEnvironment.h"

#include <algorithm>
#include <limits>

namespace quor::gw::ai {

namespace {
// Deeper than this a soldier cannot crouch; any water at all keeps him from lying.
constexpr float kStandingDepth = 0.4f;
}  // namespace

// With a fire threshold of 2 the stored one lies between 2 and 12. The lowest float as last
// decision time makes the first call decide at once.
BAPAComponentSoldierPose::BAPAComponentSoldierPose(SoldierPose normal, SoldierPose incomingFire, float fireThreshold,
    SoldierPose danger, float controlThreshold, float timeDuration)
    : mNormalPose(normal), mIncomingFirePose(incomingFire),
      mFireObjectsThreshold(fireThreshold + 5.0f * fireThreshold * quor::tal2::Rand.getUniform()), mDangerPose(danger),
      mCurrentPose(normal), mControlThreshold(std::clamp(controlThreshold, -1.0f, 1.0f)), mTimeDuration(timeDuration),
      mLastDecisionTime(std::numeric_limits<float>::lowest()) {}

SoldierPose BAPAComponentSoldierPose::computeCurrentPose(float incomingFire, float control, float now,
    const quor::tal2::Pos3& position) {
    if (now - mLastDecisionTime < mTimeDuration)
        return mCurrentPose;
    mLastDecisionTime = now;
    SoldierPose pose = mNormalPose;
    // Heavy fire wins over low control, and a value equal to its threshold triggers neither.
    if (incomingFire > mFireObjectsThreshold)
        pose = mIncomingFirePose;
    else if (control < mControlThreshold)
        pose = mDangerPose;
    float depth = 0.0f;
    if (aiEnvironment)
        depth = aiEnvironment->getWaterLevel(position.x, position.z) - aiEnvironment->getHeight(position.x, position.z);
    // Water level 10.0 over ground at 9.5 gives depth 0.5, so he stands; at depth 0.2 a lying pose
    // becomes crouching. Dry ground gives a negative depth and changes nothing.
    if (depth > kStandingDepth)
        pose = SPStanding;
    else if (depth > 0.0f && pose == SPLying)
        pose = SPCrouching;
    mCurrentPose = pose;
    return pose;
}

}  // namespace quor::gw::ai
