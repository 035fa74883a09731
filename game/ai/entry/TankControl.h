#pragma once
// The tracked vehicles' law: the car's, with a coarse-steering threshold of the caller's (at most 90
// degrees) and the fine turn held to [-1, 1]; and turning on the spot toward an angle.
#include "core/Vector.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

class Information;
class IPIControlInfo;
class IPIMobile;
class IPIPhysical;

class TankControl {
public:
    static bool controlTowardsDirection(Information* vehicle, IPIControlInfo* control, IPIMobile* mobile,
        IPIPhysical* physical, quor::tal2::io::PlayerInput& input, const quor::tal2::Vec2& direction, float maxSpeed,
        float drive, float angle, float motion, float thresholdDegrees);
    // Turns on the spot: the turn input against the angle, a gentle throttle in the drive direction once the
    // tank moves faster than the angle allows. The second float and the flag pointer are not used.
    static void turnTowardsDirection(float angle, float, bool forward, Information* vehicle, IPIMobile* mobile,
        IPIControlInfo* control, quor::tal2::io::PlayerInput& input, bool*);
    static bool resetControls(quor::tal2::io::PlayerInput& input, bool movement, bool look, bool actions);

    // The signed angle on the spot toward d (ground plane) for a tank whose forward and right axes are given
    // (all normalised): up to +-pi/2 ahead, beyond it behind, pi straight behind.
    static float turnAngle(const quor::tal2::Vec2& d, const quor::tal2::Vec2& forward, const quor::tal2::Vec2& right);
};

}  // namespace quor::gw::ai
