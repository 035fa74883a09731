/*
 * Computes how far a plant leans at a given time and turns that into a rotation. The template
 * holds settings that many swayers can share, while a swayer keeps its own random phases and
 * speed. An update writes two angles in degrees, and the matrix getter builds the rotation from
 * them, so update has to run first. The collision variant runs the plain sway and then adds the
 * lean from a push.
 */
#include "geom/tree/Swayer.h"

#include "core/Random.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kDegreesToRadians = 0.017453292f;

// Angles past 1000 radians either way are treated as the limit itself.
float limited(float angle) { return std::clamp(angle, -1000.0f, 1000.0f); }

}  // namespace

float limitedSin(float angle) { return std::sin(limited(angle)); }
float limitedCos(float angle) { return std::cos(limited(angle)); }

// Scales to length 1: (3, 4) becomes (0.6, 0.8). A vector already within rounding of length 1 is
// left untouched, and one too short to divide by becomes zero.
void normalizeSwayVector(Vec2& v) {
    const float lengthSquared = v.x * v.x + v.y * v.y;
    if (std::fabs(lengthSquared - 1.0f) < 1.1920929e-07f)
        return;
    if (lengthSquared < 1.4210855e-14f) {
        v.set(0.0f, 0.0f);
        return;
    }
    const float inverse = 1.0f / std::sqrt(lengthSquared);
    v.set(v.x * inverse, v.y * inverse);
}

SwayerTemplate::SwayerTemplate(bool bushSwayEnable, float forceRangeDegrees, float forceLengthSeconds,
    float forcePeriodSeconds, float windFactor, float windFrequency, float rangeDegrees, float periodSeconds,
    Vec2& direction)
    : mBushSwayEnable(bushSwayEnable), mWindFrequency(windFrequency), mRangeDegrees(rangeDegrees),
      mPeriodSeconds(periodSeconds), mWindFactor(windFactor), mDirection(direction),
      mForcePeriodSeconds(forcePeriodSeconds), mForceRangeDegrees(forceRangeDegrees),
      mForceLengthSeconds(forceLengthSeconds) {
    // Normalises the member copy, not the caller's vector, and derives the wind axis. The
    // qualified name makes plain that no override runs during construction.
    SwayerTemplate::setSwayDirection(mDirection);
}

// Also normalises the caller's vector in place. The wind axis for (0.6, 0.8) is (-0.8, 0.6); its
// first part is never positive and its second never negative, whatever the direction's signs.
void SwayerTemplate::setSwayDirection(Vec2& direction) {
    normalizeSwayVector(direction);
    mWindAxis.set(-std::fabs(direction.y), std::fabs(direction.x));
    mDirection = direction;
}

float SwayerTemplate::setSwayPeriodSeconds(float seconds) {
    mPeriodSeconds = seconds;
    // Overwrites the wind frequency with a random one scaled by the period, so a frequency set
    // earlier is lost.
    mWindFrequency = 0.5f * seconds * Rand.getUniform();
    return seconds;
}

// Reads in the order save writes. The direction goes through locals and setSwayDirection because
// the wind axis is not stored and must be derived again. After a failed read, fields already read
// keep their new values.
bool SwayerTemplate::load(io::IStream* stream) {
    float direction[2];
    const bool read = io::safeRead(stream, mWindFrequency) && io::safeRead(stream, mRangeDegrees) &&
                      io::safeRead(stream, mPeriodSeconds) && io::safeRead(stream, mWindFactor) &&
                      io::safeRead(stream, direction[0]) && io::safeRead(stream, direction[1]) &&
                      io::safeRead(stream, mForcePeriodSeconds) && io::safeRead(stream, mForceRangeDegrees) &&
                      io::safeRead(stream, mForceLengthSeconds) && io::safeRead(stream, mSwayEnable) &&
                      io::safeRead(stream, mCollisionSwayEnable) && io::safeRead(stream, mBushSwayEnable);
    if (!read)
        return false;
    Vec2 stored(direction[0], direction[1]);
    setSwayDirection(stored);
    return true;
}

bool SwayerTemplate::save(io::IStream* stream) {
    io::write(stream, mWindFrequency);
    io::write(stream, mRangeDegrees);
    io::write(stream, mPeriodSeconds);
    io::write(stream, mWindFactor);
    io::write(stream, mDirection.x);
    io::write(stream, mDirection.y);
    io::write(stream, mForcePeriodSeconds);
    io::write(stream, mForceRangeDegrees);
    io::write(stream, mForceLengthSeconds);
    io::write(stream, mSwayEnable);
    io::write(stream, mCollisionSwayEnable);
    io::write(stream, mBushSwayEnable);
    return true;
}

// Random phases and speed keep plants with the same settings out of step; a draw of 0.5 gives a
// speed of 1.2.
Swayer::Swayer() {
    mPhaseA = kTwoPi * Rand.getUniform();
    mPhaseB = kTwoPi * Rand.getUniform();
    mSpeed = 1.0f + 0.4f * Rand.getUniform();
    m_swayMatrix.setIdentity();
}

void Swayer::update(float time, SwayerTemplate& settings, float fade) {
    // Cleared before the enable test, so a disabled sway leaves the plant upright.
    m_swayMatrix.setIdentity();
    m_angleDegreesX = 0.0f;
    m_angleDegreesZ = 0.0f;
    if (!settings.getSwayEnable())
        return;
    const float range = settings.getSwayRangeDegrees();
    const Vec2& direction = settings.getSwayDirection();
    // The value multiplies time, so a larger one sways faster: 0.5 at speed 1.2 makes 0.6 swings
    // per unit of time.
    const float period = mSpeed * settings.getSwayPeriodSeconds();
    const float base = limitedSin(kTwoPi * period * time + mPhaseA * period);
    const float wind = mSpeed * settings.getWindFrequency();
    const float gust = limitedSin(kTwoPi * wind * time + mPhaseB * wind);
    const Vec2& axis = settings.getWindAxis();
    const float factor = settings.getSwayWindFactor();
    // With range 10, direction (0.6, 0.8), axis (-0.8, 0.6), factor 0.5 and both sines at 1, the
    // angles are 6 - 4 = 2 and 8 + 3 = 11 before fading.
    m_angleDegreesX = (base * (direction.x * range) + factor * gust * (axis.x * range)) * fade;
    m_angleDegreesZ = (base * (direction.y * range) + factor * gust * (axis.y * range)) * fade;
}

bool Swayer::load(io::IStream* stream) {
    return io::safeRead(stream, mPhaseA) && io::safeRead(stream, mPhaseB) && io::safeRead(stream, mSpeed);
}

bool Swayer::save(io::IStream* stream) {
    io::write(stream, mPhaseA);
    io::write(stream, mPhaseB);
    io::write(stream, mSpeed);
    return true;
}

// Rebuilds the matrix from the current angles; the returned reference is to a member that the next
// call or update overwrites.
Mat4& Swayer::getSwayMatrix() {
    Mat4 m;
    m.setIdentity();
    const float r = limited(kDegreesToRadians * m_angleDegreesX);
    m(1, 1) = std::cos(r);
    m(1, 2) = std::sin(r);
    m(2, 1) = -std::sin(r);
    m(2, 2) = std::cos(r);
    Mat4 z;
    setRotateZDeg(z, m_angleDegreesZ);
    m.rotMult(z);
    m_swayMatrix = m;
    return m_swayMatrix;
}

void CollisionSwayer::update(float time, SwayerTemplate& settings, float fade) {
    // Must come first, since it resets the angles that the push is added to.
    Swayer::update(time, settings, fade);
    // An amplitude of 0.5 along (1, 0) bends a bush by 45 degrees about x; fade does not reduce
    // it.
    if (settings.getBushSwayEnable()) {
        // A bush stays bent until the next push.
        m_angleDegreesX += mAmplitude * (90.0f * mPushAxis.x);
        m_angleDegreesZ += mAmplitude * (90.0f * mPushAxis.y);
        return;
    }
    if (mAmplitude == 0.0f || !settings.getCollisionSwayEnable())
        return;
    const float remaining = mEndTime - time;
    // Keeps the push's original strength, because mAmplitude is overwritten below and the decay
    // would otherwise compound.
    if (mStartAmplitude == 0.0f)
        mStartAmplitude = mAmplitude;
    const float period = settings.getSwayForcePeriodSeconds();
    const float length = settings.getSwayForceLengthSeconds();
    // Without a period or a length there is no swing to compute.
    if (remaining < 0.0f || period == 0.0f || length == 0.0f) {
        stopSwing();
        return;
    }
    const float w = kTwoPi / period;
    // Starts the sine at zero on the first step, so the swing begins without a jump.
    if (mFirstStep) {
        mFirstStep = false;
        mPhaseOrigin = w * time;
    }
    const float s = limitedSin(w * time - mPhaseOrigin);
    const float range = settings.getSwayForceRangeDegrees();
    m_angleDegreesX += mAmplitude * s * (range * mPushAxis.x);
    m_angleDegreesZ += mAmplitude * s * (range * mPushAxis.y);
    // Fades linearly and takes effect at the next update: a start of 0.8 with 1 of 4 seconds left
    // gives 0.2.
    mAmplitude = mStartAmplitude * (remaining / length);
}

// Also rearms the first step, so the next push records its own strength and phase.
void CollisionSwayer::stopSwing() {
    mAmplitude = 0.0f;
    mStartAmplitude = 0.0f;
    mFirstStep = true;
}

void CollisionSwayer::applySwayForceDirection(const Vec2& direction, float force, Mat4 transformation, float time,
    SwayerTemplate& settings) {
    // A plant still swinging ignores further pushes, while a bush accepts a new one at once.
    if (mAmplitude != 0.0f && !settings.getBushSwayEnable())
        return;
    const Vec3 v(direction.x, 0.0f, direction.y);
    // Dotting with the matrix rows undoes its rotation, bringing the push into the plant's own
    // space.
    const Vec3 local(transformation.at(0).dot(v), transformation.at(1).dot(v), transformation.at(2).dot(v));
    // The parts swap because a lean along z is a turn about x, and the reverse: with an identity
    // matrix, a push of (1, 0) gives axis (0, 1).
    mPushAxis.set(local.z, local.x);
    normalizeSwayVector(mPushAxis);
    applySwayForce(force, time, settings);
}

// Leaves mPushAxis alone, so a direct call pushes along the previous axis.
void CollisionSwayer::applySwayForce(float force, float time, SwayerTemplate& settings) {
    mAmplitude = force;
    mEndTime = time + settings.getSwayForceLengthSeconds();
}

}  // namespace quor::tal2::geom
