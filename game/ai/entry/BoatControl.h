#pragma once
// The boats' law: a manoeuvring branch for sharp turns (brake or reverse, rudder by side and motion), speed
// ceilings by the path-finding level under the boat and the angle to steer, a regulated throttle, a
// logarithmic rudder, and a braking reset that says when the boat has slowed down. Boats write the fixed
// yaw and throttle inputs.
#include "core/Vector.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

class BAPAMoveTo;
class Bot;
struct GroundVehicle;
class Information;

class BoatControl {
public:
    // False when the manoeuvre decision fails, else speedControl's answer.
    static bool towardsDirection(Bot* bot, Information* vehicle, const quor::tal2::Vec2& direction, BAPAMoveTo* move,
        quor::tal2::io::PlayerInput& input, float speedCap);
    // False without a mobile view.
    static bool speedControl(Information* vehicle, const quor::tal2::Vec2& direction, float drive, float angle,
        BAPAMoveTo* move, float speedCap, quor::tal2::io::PlayerInput& input, float motion);
    // done false while the movement group is still braking a boat faster than 1 m/s.
    static bool resetControls(Bot* bot, bool movement, bool look, bool actions, bool& done);

    // The law on a reading of the boat, at path-finding level L of a vehicle whose lowest level is m.
    static void speedControl(const GroundVehicle& boat, int level, int minLevel, const quor::tal2::Vec2& direction,
        float drive, float angle, BAPAMoveTo& move, float speedCap, quor::tal2::io::PlayerInput& input, float motion);
    // The speed ceiling at level L (lowest m) for the unsigned angle a.
    static float speedCeiling(int level, int minLevel, float a, float maxSpeed);
    // The braking throttle for a forward speed v: full reverse of the motion above 1 m/s, a logarithmic touch
    // from 0.03 m/s, nothing below.
    static float brakingThrottle(float v);
    // The path-finding level of the boat's own position (m off the map) and the vehicle's lowest level.
    static void levels(const GroundVehicle& boat, int& level, int& minLevel);
};

}  // namespace quor::gw::ai
