/*
 * Turns a wanted ground direction or a signed angle into a tank's turn and throttle inputs. Both
 * steering calls first take a fresh GroundVehicle reading from the record; the direction law is
 * then left to CarControl::steer, while turning on the spot writes the two inputs itself. No state
 * is kept between calls.
 */
#include "game/ai/entry/TankControl.h"

#include "game/ai/entry/CarControl.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/GroundMath.h"
#include "game/ai/entry/GroundVehicle.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Vec2;
using quor::tal2::io::PlayerInput;

bool TankControl::controlTowardsDirection(Information* vehicle, IPIControlInfo*, IPIMobile*, IPIPhysical*,
    PlayerInput& input, const Vec2& direction, float maxSpeed, float drive, float angle, float motion,
    float thresholdDegrees) {
    GroundVehicle reading;
    readGroundVehicle(vehicle, reading);
    // The sign of the threshold is dropped and its size capped: -120 becomes 90 degrees, about
    // 1.57 radians.
    const float limit = std::min(std::fabs(thresholdDegrees), 90.0f) / ground::kRadiansToDegrees;
    CarControl::steer(reading, input, {direction, maxSpeed, drive, angle, motion}, limit, true);
    return true;
}

void TankControl::turnTowardsDirection(float angle, float, bool forward, Information* vehicle, IPIMobile*,
    IPIControlInfo*, PlayerInput& input, bool*) {
    GroundVehicle reading;
    readGroundVehicle(vehicle, reading);
    CarControl::drawAxes(reading, nullptr);
    const float s = Vec2(reading.velocity.x, reading.velocity.z).getMagnitude();
    const float d = forward ? 1.0f : -1.0f;
    // The speed allowed grows with the square of the angle, up to 1: 0.075 at 0.5 radians, 0.3 at
    // 1. Above it the throttle drops from 1 to 0.4.
    const float limit = std::min(0.3f * angle * angle, 1.0f);
    setInput(input, reading.turnInput, -signOf(angle) * d);
    setInput(input, reading.throttleInput, s > limit ? 0.4f * d : d);
}

bool TankControl::resetControls(PlayerInput& input, bool movement, bool look, bool actions) {
    return CarControl::resetControls(input, movement, look, actions);
}

float TankControl::turnAngle(const Vec2& d, const Vec2& forward, const Vec2& right) {
    // Straight right gives -pi/2, ahead 0 and left pi/2. Rounding can push the dot product just
    // past 1, where acos has no value, hence the inner clamp.
    float a = std::clamp(std::acos(std::clamp(ground::dot(d, right), -1.0f, 1.0f)) - ground::kHalfPi, -ground::kHalfPi,
        ground::kHalfPi);
    if (ground::dot(d, forward) < 0.0f)
        a = a == 0.0f ? ground::kPi : a + ground::kHalfPi * signOf(a);
    return a;
}

}  // namespace quor::gw::ai
