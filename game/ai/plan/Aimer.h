#pragma once
// The bots' ballistic calculator: one sample of a target's motion relative to the shooter, and the
// projectile about to be fired (exit velocity v, drag k, vertical acceleration g). It predicts the target,
// searches the firing elevation that meets it (iterating the time of flight with the prediction), gives the
// projectile's place after a time and its closest approach to the moving target. Positions are relative to
// the muzzle. The projectile after t seconds: V t + a t^2 / 2 with V = v d, a = (k V + (0, g, 0)) / (1 - k).
//
// The model holds only for k below 1 and finite k, g and v: outside it the searches answer false and leave
// their outputs alone, and the impact position is the muzzle, so no NaN or infinite aim leaves here.
#include "core/Vector.h"

namespace quor::gw::ai {

class Aimer {
public:
    using Vec3 = quor::tal2::Vec3;

    Aimer() = default;

    // The owner sets these before each use.
    void setDrag(float k) { mDrag = k; }
    void setGravity(float g) { mGravity = g; }
    void setExitVelocity(float v) { mExitVelocity = v; }
    float getDrag() const { return mDrag; }
    float getGravity() const { return mGravity; }
    float getExitVelocity() const { return mExitVelocity; }

    // Refused (false, nothing changes) unless at least 0.001 s newer than the stored sample.
    bool addTargetSample(const Vec3& position, const Vec3& velocity, float time);
    void getPredictedTargetPosition(float time, Vec3& out) const;
    // On success direction is a unit vector, predicted the target at impact and *impactTime (when given) the
    // game time of impact. A failed search leaves direction alone (except a rejected short one) and keeps in
    // predicted and the vertical extreme what its last finite step computed.
    bool getFiringDirection(float now, float precision, bool highArc, Vec3& direction, Vec3& predicted,
        float* impactTime);
    void getImpactPosition(Vec3& out, const Vec3& direction, float flightTime) const;
    // False, point and flightTime untouched, when no closest approach lies at or after firing.
    bool getNearestImpactPoint(const Vec3& direction, Vec3& point, float& flightTime) const;
    // Half the last time of flight of the firing-direction search.
    float getVerticalExtreme() const { return mVerticalExtreme; }

    unsigned int getSampleCount() const { return mSampleCount; }

private:
    bool ballisticsHold() const;
    Vec3 acceleration(const Vec3& launch) const;
    // The roots of the derivative of the squared distance, in the order they are tried.
    int candidateTimes(const Vec3& launch, float times[3]) const;

    float mDrag = 0.0f;
    float mGravity = 0.0f;
    float mExitVelocity = 1.0f;
    float mSampleTime = 0.0f;
    Vec3 mTargetPosition;
    Vec3 mTargetVelocity;
    unsigned int mSampleCount = 0;
    float mVerticalExtreme = 0.0f;
};

}  // namespace quor::gw::ai
