#pragma once
// The driving law of wheeled vehicles, which tanks share: full lock while the wanted direction is far off
// the heading (or there is no drive), else a damped fine turn and a throttle held under a speed ceiling that
// rough ground ahead and rolling lower. It writes the inputs the vehicle's control template names.
#include "core/Vector.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

struct GroundVehicle;
class Information;
class IPIControlInfo;
class IPIMobile;
class IPIPhysical;

// What the manoeuvre decision and the entry ask of the law.
struct DriveOrder {
    quor::tal2::Vec2 direction;  // wanted, unit length
    float maxSpeed = 0.0f;
    float drive = 0.0f;   // +1 forward, -1 reverse, 0 none
    float angle = 0.0f;   // radians from the heading to the wanted direction
    float motion = 0.0f;  // sign of the motion along the facing
};

class CarControl {
public:
    static bool controlTowardsDirection(Information* vehicle, IPIControlInfo* control, IPIMobile* mobile,
        IPIPhysical* physical, quor::tal2::io::PlayerInput& input, const quor::tal2::Vec2& direction, float maxSpeed,
        float drive, float angle, float motion);
    // Zeroes the chosen groups of fixed inputs (movement axes, look axes, buttons); unmapped ones stay.
    static bool resetControls(quor::tal2::io::PlayerInput& input, bool movement, bool look, bool actions);

    // The law on a reading of the vehicle: coarse beyond coarseLimit (radians); clampTurn holds the fine
    // turn to [-1, 1] (the car's is not held).
    static void steer(const GroundVehicle& vehicle, quor::tal2::io::PlayerInput& input, const DriveOrder& order,
        float coarseLimit, bool clampTurn);
    // The sum over the vehicle's two sides of the largest step between terrain normals along 20 m of the
    // direction of travel, in degrees; 0 without a terrain.
    static float bumpiness(const GroundVehicle& vehicle, const quor::tal2::Vec2& travel);
    // The speed ceiling for that bumpiness, before rolling lowers it.
    static float speedCeiling(float bumpiness, float fallOff);
    // Short-lived debug lines from the vehicle along its right and forward axes and, when given, the wanted
    // direction.
    static void drawAxes(const GroundVehicle& vehicle, const quor::tal2::Vec2* wanted);
};

}  // namespace quor::gw::ai
