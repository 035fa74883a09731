// The movement and camera settings all soldiers share.
#include "core/Debug.h"
#include "world/game/soldier/GWSoldierTemplate.h"

#include <algorithm>

namespace quor::tal2::world {

float GWSoldierTemplate::latency = 0.1f;
// One row per pose, forward speed first and backward second: pose 0 moves at 6 forward and 4
// backward.
std::array<std::array<float, 2>, GWSoldierTemplate::kPoseCount> GWSoldierTemplate::directionalSpeed{
    {{6.0f, 4.0f}, {2.0f, 2.0f}, {1.0f, 1.0f}}};
std::array<float, GWSoldierTemplate::kPoseCount> GWSoldierTemplate::strafeSpeed{4.0f, 2.0f, 1.0f};
float GWSoldierTemplate::walkSpeedFactor = 1.0f / 3.0f;
// At 20 a tick, an input needs at least seven ticks from 0 to 127; at 12 a tick it needs at least
// eleven to return.
signed char GWSoldierTemplate::moveAcceleration = 20;
signed char GWSoldierTemplate::moveDeacceleration = 12;
float GWSoldierTemplate::cameraShakeFactor = 0.0f;

bool GWSoldierTemplate::setForwardSpeed(int pose, float forward, float backward) {
    // The pose indexes the array directly, so 3 or -1 must be turned away before the write.
    if (pose < 0 || pose >= kPoseCount) {
        debugError() << "setForwardSpeed: no pose " << pose;
        return false;
    }
    directionalSpeed[pose] = {forward, backward};
    return true;
}

bool GWSoldierTemplate::setStrafeSpeed(int pose, float speed) {
    if (pose < 0 || pose >= kPoseCount) {
        debugError() << "setStrafeSpeed: no pose " << pose;
        return false;
    }
    strafeSpeed[pose] = speed;
    return true;
}

// A factor of 1.5 is stored as 1, and -2 as -1.
void GWSoldierTemplate::setCameraShakeFactor(float factor) { cameraShakeFactor = std::clamp(factor, -1.0f, 1.0f); }

}  // namespace quor::tal2::world
