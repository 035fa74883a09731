#pragma once
// Trees sway in the wind and swing after a push. SwayerTemplate holds one tree template's sway settings;
// Swayer gives one tree its random phases and computes the wind sway; CollisionSwayer adds the decaying
// swing after a push (or the lasting bend of a bush). A sway is two angles in degrees, about the tree's
// own x and z axes, left in shared statics that getSwayMatrix turns into a rotation: a caller reads the
// matrix straight after the update of the tree it draws.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::geom {

// Normalises in place: a vector of length 1 (within 2^-23) stays, one of length below 2^-23 becomes zero.
void normalizeSwayVector(Vec2& v);
// sin of the angle, the angle first held within -1000 to 1000.
float limitedSin(float angle);
float limitedCos(float angle);

class SwayerTemplate {
public:
    SwayerTemplate(bool bushSwayEnable, float forceRangeDegrees, float forceLengthSeconds, float forcePeriodSeconds,
        float windFactor, float windFrequency, float rangeDegrees, float periodSeconds, Vec2& direction);
    virtual ~SwayerTemplate() = default;

    // Normalises the caller's vector, stores it and recomputes the wind axis from it.
    virtual void setSwayDirection(Vec2& direction);
    virtual const Vec2& getSwayDirection() { return mDirection; }
    virtual float setSwayWindFactor(float factor) { return mWindFactor = factor; }
    virtual float getSwayWindFactor() { return mWindFactor; }
    virtual float setSwayRangeDegrees(float degrees) { return mRangeDegrees = degrees; }
    virtual float getSwayRangeDegrees() { return mRangeDegrees; }
    // Also draws a new wind frequency from the shared generator: 0.5 x period x uniform.
    virtual float setSwayPeriodSeconds(float seconds);
    virtual float getSwayPeriodSeconds() { return mPeriodSeconds; }
    virtual float setSwayForceRangeDegrees(float degrees) { return mForceRangeDegrees = degrees; }
    virtual float getSwayForceRangeDegrees() { return mForceRangeDegrees; }
    virtual float setSwayForcePeriodSeconds(float seconds) { return mForcePeriodSeconds = seconds; }
    virtual float getSwayForcePeriodSeconds() { return mForcePeriodSeconds; }
    virtual float setSwayForceLengthSeconds(float seconds) { return mForceLengthSeconds = seconds; }
    virtual float getSwayForceLengthSeconds() { return mForceLengthSeconds; }
    virtual void setSwayEnable(bool on) { mSwayEnable = on; }
    virtual bool getSwayEnable() { return mSwayEnable; }
    virtual void setCollisionSwayEnable(bool on) { mCollisionSwayEnable = on; }
    virtual bool getCollisionSwayEnable() { return mCollisionSwayEnable; }
    virtual void setBushSwayEnable(bool on) { mBushSwayEnable = on; }
    virtual bool getBushSwayEnable() { return mBushSwayEnable; }
    // The 39-byte stream form; load is false when the stream ends early.
    virtual bool load(io::IStream* stream);
    virtual bool save(io::IStream* stream);

    float getWindFrequency() const { return mWindFrequency; }
    const Vec2& getWindAxis() const { return mWindAxis; }

private:
    bool mBushSwayEnable;
    float mWindFrequency;
    float mRangeDegrees;
    float mPeriodSeconds;
    float mWindFactor;
    Vec2 mDirection;
    Vec2 mWindAxis{0.0f, 0.0f};
    float mForcePeriodSeconds;
    float mForceRangeDegrees;
    float mForceLengthSeconds;
    bool mSwayEnable = false;
    bool mCollisionSwayEnable = false;
};

class Swayer {
public:
    // Phases and speed from the shared generator.
    Swayer();
    virtual ~Swayer() = default;

    // The wind sway at time t, scaled by fade (0 to 1), into the shared angles.
    virtual void update(float time, SwayerTemplate& settings, float fade);
    // The 12-byte stream form: phase A, phase B, speed.
    virtual bool load(io::IStream* stream);
    virtual bool save(io::IStream* stream);

    // The rotation of the last update: about x, then about z.
    static Mat4& getSwayMatrix();

    static inline Mat4 m_swayMatrix = Mat4::getIdentity();
    static inline float m_angleDegreesX = 0.0f;
    static inline float m_angleDegreesZ = 0.0f;

    float mPhaseA;
    float mPhaseB;
    float mSpeed;
};

class CollisionSwayer : public Swayer {
public:
    CollisionSwayer() = default;

    void update(float time, SwayerTemplate& settings, float fade) override;
    // A push in the tree's frame: a world direction in x-z turned by the tree's transformation. A tree that
    // still swings ignores it (a bush takes it).
    virtual void applySwayForceDirection(const Vec2& direction, float force, Mat4 transformation, float time,
        SwayerTemplate& settings);
    virtual void applySwayForce(float force, float time, SwayerTemplate& settings);

    float getAmplitude() const { return mAmplitude; }
    const Vec2& getPushAxis() const { return mPushAxis; }

private:
    // Ends the swing.
    void stopSwing();

    float mAmplitude = 0.0f;
    float mEndTime = 0.0f;
    Vec2 mPushAxis{1.0f, 0.0f};
    // Each tree's own swing: its starting amplitude, whether it has stepped yet, and its phase origin.
    float mStartAmplitude = 0.0f;
    bool mFirstStep = true;
    float mPhaseOrigin = 0.0f;
};

}  // namespace quor::tal2::geom
