#pragma once
// The pose a bot on foot should take while a statement runs: a normal pose, one for heavy incoming fire and
// one for when the control value handed in is low. It decides at most once per time duration, and water
// overrides lying (and, deeper, crouching too).
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"

namespace quor::gw::ai {

class BAPAComponentSoldierPose {
public:
    // The fire threshold is randomised upwards (up to six times it); the control threshold is kept in -1..1.
    BAPAComponentSoldierPose(SoldierPose normal, SoldierPose incomingFire, float fireThreshold, SoldierPose danger,
        float controlThreshold, float timeDuration);
    virtual ~BAPAComponentSoldierPose() = default;

    // The setters store their value as it is.
    virtual void setNormalPose(SoldierPose pose) { mNormalPose = pose; }
    virtual void setIncommingFirePose(SoldierPose pose) { mIncomingFirePose = pose; }
    virtual void setFireObjectsThreshold(float threshold) { mFireObjectsThreshold = threshold; }
    virtual void setDangerPose(SoldierPose pose) { mDangerPose = pose; }
    virtual void setControlThreshold(float threshold) { mControlThreshold = threshold; }
    virtual void setTimeDuration(float seconds) { mTimeDuration = seconds; }
    virtual SoldierPose getNormalPose() { return mNormalPose; }
    virtual SoldierPose getIncommingFirePose() { return mIncomingFirePose; }
    virtual float getFireObjectsThreshold() { return mFireObjectsThreshold; }
    virtual SoldierPose getDangerPose() { return mDangerPose; }
    virtual float getControlThreshold() { return mControlThreshold; }
    virtual float getTimeDuration() { return mTimeDuration; }
    virtual SoldierPose getCurrentPose() { return mCurrentPose; }
    // The pose for the bot at the position now; the last decision while the time duration has not passed.
    virtual SoldierPose computeCurrentPose(float incomingFire, float control, float now,
        const quor::tal2::Pos3& position);

private:
    SoldierPose mNormalPose;
    SoldierPose mIncomingFirePose;
    float mFireObjectsThreshold;
    SoldierPose mDangerPose;
    SoldierPose mCurrentPose;
    float mControlThreshold;
    float mTimeDuration;
    float mLastDecisionTime;
};

}  // namespace quor::gw::ai
