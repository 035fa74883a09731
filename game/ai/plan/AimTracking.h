#pragma once
// The aim statements' hold on their target: the aimer with the projectile of the weapon aiming now, the
// weapon's transformation with the muzzle as its translation, and what the last search gave (whether it
// found a direction, the direction, the target predicted at impact in world terms, the impact time).
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "game/ai/plan/Aimer.h"

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Vec3;

class AimTracking {
public:
    AimTracking();

    // The weapon's transformation, its translation replaced by the muzzle: the weapon's place plus the
    // offset turned by the weapon. Returns the muzzle.
    Vec3 placeMuzzle(const Mat4& weapon, const Vec3& muzzleOffset);
    // Gravity is the modifier times the environment's (none without an environment).
    void setBallistics(float drag, float exitVelocity, float gravityModifier);
    // Samples the target relative to the muzzle at the AI clock's time and searches the firing direction
    // from direction; the last direction becomes direction, after a failed search only without
    // keepLastOnFailure. The prediction is kept in world terms, moved by shift.
    bool search(const Vec3& relativePosition, const Vec3& relativeVelocity, float precision, bool highArc,
        Vec3& direction, const Vec3& shift, bool keepLastOnFailure);

    // Along the forward axis of the transformation, from the muzzle.
    void getImpactPosition(Vec3& out, float flightTime) const;
    // The muzzle is added to out also when no closest approach was found (out is then the caller's).
    bool getNearestImpactPosition(Vec3& out, float& flightTime) const;
    // The target predicted at the AI clock's time plus dt, in world terms.
    void getPredictedPosition(float dt, Vec3& out) const;

    const Mat4& getTransform() const { return mTransform; }
    Vec3 getMuzzle() const { return mTransform.at(3); }
    const Aimer& getAimer() const { return mAimer; }
    bool isValid() const { return mValid; }
    const Vec3& getLastAimVec() const { return mLastAim; }
    const Vec3& getPredictedPosition() const { return mPredicted; }
    float getImpactTime() const { return mImpactTime; }

private:
    Aimer mAimer;
    Mat4 mTransform;
    Vec3 mLastAim{0.0f, 0.0f, 0.0f};
    Vec3 mPredicted{0.0f, 0.0f, 0.0f};
    float mImpactTime = 0.0f;
    bool mValid = false;
};

}  // namespace quor::gw::ai
