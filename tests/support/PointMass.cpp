/*
 * Each step turns the inputs into a yaw rate, then moves heading, speed and position on in that
 * order, so the position uses the values just computed.
 */
#include "tests/support/PointMass.h"

#include <algorithm>
#include <cmath>

namespace tarvos::test {

using quor::tal2::Vec3;

void PointMass::step(float turn, float throttle, float dt) {
    const float t = std::clamp(turn, -1.0f, 1.0f);
    switch (mKind.steering) {
    case PointMassKind::Wheels:
        mYawRate = t * mKind.turnRate * mSpeed;
        break;
    case PointMassKind::Tracks:
        mYawRate = t * mKind.turnRate;
        break;
    case PointMassKind::Rudder:
        // Full effect from 2 m/s: at 1 m/s the rate is halved, and going backwards reverses it.
        mYawRate = t * mKind.turnRate * std::clamp(mSpeed / 2.0f, -1.0f, 1.0f);
        break;
    }
    mHeading += mYawRate * dt;
    // Speed settles where thrust equals drag: a car at throttle 1 nears 4.0 / 0.2 = 20 m/s.
    mSpeed += (std::clamp(throttle, -2.0f, 2.0f) * mKind.acceleration - mKind.drag * mSpeed) * dt;
    mPosition += velocity() * dt;
}

quor::tal2::Mat4 PointMass::transformation() const {
    const float s = std::sin(mHeading), c = std::cos(mHeading);
    quor::tal2::Mat4 m;
    m.set(Vec3(c, 0.0f, -s), Vec3(0.0f, 1.0f, 0.0f), Vec3(s, 0.0f, c), mPosition);
    return m;
}

Vec3 PointMass::velocity() const { return Vec3(std::sin(mHeading), 0.0f, std::cos(mHeading)) * mSpeed; }

}  // namespace tarvos::test
