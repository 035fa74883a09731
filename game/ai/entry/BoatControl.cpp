/*
 * Steers a boat by writing its yaw and throttle inputs. towardsDirection asks the shared manoeuvre
 * decision for drive, angle and motion; the pointer overload of speedControl then reads the boat
 * and its path-finding level, and the other overload applies the law. The move object carries the
 * last heading and speed from one call to the next, which the throttle regulator depends on.
 * resetControls stands apart from that chain and has to be called again until it reports done.
 */
#include "game/ai/entry/BoatControl.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/CommonControls.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/entry/GroundMath.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Vec2;
using quor::tal2::io::PlayerInput;
namespace boat_ids = quor::tal2::io;

namespace boat_control {

constexpr float kManoeuvreAngle = 0.5235988f;  // 30 degrees
constexpr float kDegree = 0.017453292f;

float current(const PlayerInput& input, int id) { return input.getInput(id); }

}  // namespace boat_control

// The lower the level above the vehicle's minimum, the sooner a turn costs speed. For an angle of
// 20 degrees the ceiling is 0.4 of maxSpeed at the lowest level, 0.6 one level up and the full
// maxSpeed above that.
float BoatControl::speedCeiling(int level, int minLevel, float a, float maxSpeed) {
    const float degrees = a / boat_control::kDegree;
    if (level <= minLevel) {
        if (degrees > 30.0f)
            return 0.3f * maxSpeed;
        if (degrees > 15.0f)
            return 0.4f * maxSpeed;
        return degrees > 2.0f ? 0.5f * maxSpeed : 0.4f * maxSpeed;
    }
    if (level == minLevel + 1) {
        if (degrees > 50.0f)
            return 0.4f * maxSpeed;
        return degrees > 15.0f ? 0.6f * maxSpeed : maxSpeed;
    }
    if (degrees > 50.0f)
        return 0.6f * maxSpeed;
    return degrees > 30.0f ? 0.8f * maxSpeed : maxSpeed;
}

float BoatControl::brakingThrottle(float v) {
    const float magnitude = std::fabs(v);
    if (magnitude > 1.0f)
        return -signOf(v);
    // The curve meets full throttle without a jump, as log10(1 + 9) is 1. A forward speed of 0.5
    // gives log10(5.5), so a throttle of about -0.74.
    if (magnitude > 0.03f)
        return -signOf(v) * std::log10(1.0f + 9.0f * magnitude);
    return 0.0f;
}

void BoatControl::levels(const GroundVehicle& boat, int& level, int& minLevel) {
    // Equal levels select the lowest ceilings in speedCeiling, so a boat without path finding, or
    // off the map, is driven at the cautious end.
    level = minLevel = 0;
    if (!aiPathfinding)
        return;
    minLevel = static_cast<int>(aiPathfinding->getVehicleMinLevel(boat.vehicleNumber));
    level = minLevel;
    if (aiPathfinding->isValidPosition(boat.vehicleNumber, Vec2(boat.groundPosition())))
        level = aiPathfinding->getLevel(boat.vehicleNumber, boat.position);
}

void BoatControl::speedControl(const GroundVehicle& boat, int level, int minLevel, const Vec2& direction, float drive,
    float angle, BAPAMoveTo& move, float speedCap, PlayerInput& input, float motion) {
    const Vec2 F = boat.groundFacing();
    // The manoeuvre branch: no drive at all, or a plan in MSDrive with more than 30 degrees still
    // to turn. It returns before the last speed and heading are stored.
    if (drive == 0.0f || (move.getStatus() == MSDrive && std::fabs(angle) > boat_control::kManoeuvreAngle)) {
        const float fd = ground::dot(F, direction);
        const float side = signOf(ground::dot(normalisedXZ(ground::normalOf(F)), direction));
        const float v = boat.forwardSpeed();
        input.setInput(boat_ids::PIYaw, 0.0f);
        // Between unit vectors 0.996 is the cosine of about 5 degrees: the boat already points the
        // right way and only has to lose its speed, with the rudder centred.
        if (fd > 0.996f) {
            input.setInput(boat_ids::PIThrottle, brakingThrottle(v));
            return;
        }
        // A boat at rest sets off the way it is to drive: by the sign of its motion alone it would never move.
        const float motionSign = v != 0.0f ? signOf(v) : signOf(drive);
        // A throttle already at full either way is kept below 3 m/s. A boat braked from 5 m/s with
        // -1 thus keeps -1 at 2 m/s and goes on into reverse, instead of flipping back to forward.
        const float throttle = boat_control::current(input, boat_ids::PIThrottle);
        if (std::fabs(v) > 3.0f)
            input.setInput(boat_ids::PIThrottle, -signOf(v));
        else if (throttle != 1.0f && throttle != -1.0f)
            input.setInput(boat_ids::PIThrottle, motionSign);
        // The rudder's effect reverses with the motion, so turning to side +1 while moving
        // backwards takes yaw -1.
        input.setInput(boat_ids::PIYaw, side * motionSign);
        return;
    }
    if (drive != motion)
        angle = -angle;
    const float s = boat.speed;
    // The ceiling takes the unsigned angle; multiplying by drive afterwards makes the target
    // negative for reverse.
    const float target = std::min(speedCap, speedCeiling(level, minLevel, std::fabs(angle), boat.maxSpeed)) * drive;
    float throttle = 0.0f;
    // The second term is the change in speed since the last call, so setLastSpeed has to come
    // after this line; before it, the term would always be 0.
    simpleReg(target - s, move.getLastSpeed() - s, 1.0f, throttle);
    // The sine levels off at 90 degrees, and the yaw rate takes away at most 0.1 to damp the
    // swing. Angle 0.3 with yaw rate 0.5 gives 0.296 - 0.05, about 0.246.
    const float rudder = std::clamp(std::sin(std::clamp(angle, -ground::kHalfPi, ground::kHalfPi)) -
                                        0.1f * std::clamp(boat.yawRate(), -1.0f, 1.0f),
        -1.0f, 1.0f);
    move.setLastHeading(F);
    move.setLastSpeed(s);
    input.setInput(boat_ids::PIYaw, ground::logResponse(rudder));
    input.setInput(boat_ids::PIThrottle, throttle);
}

bool BoatControl::speedControl(Information* vehicle, const Vec2& direction, float drive, float angle, BAPAMoveTo* move,
    float speedCap, PlayerInput& input, float motion) {
    GroundVehicle boat;
    // Both tests come before anything is written, so on false the inputs keep their values and the
    // object is not released from its spawner.
    if (!move || !readGroundVehicle(vehicle, boat))
        return false;
    if (AIObject* object = vehicle->getObject())
        object->releaseObjectFromSpawner();
    int level = 0, minLevel = 0;
    levels(boat, level, minLevel);
    speedControl(boat, level, minLevel, direction, drive, angle, *move, speedCap, input, motion);
    return true;
}

bool BoatControl::towardsDirection(Bot* bot, Information* vehicle, const Vec2& direction, BAPAMoveTo* move,
    PlayerInput& input, float speedCap) {
    float drive = 0.0f, angle = 0.0f, motion = 0.0f;
    if (!CommonControls::actionStatusDecision(bot, vehicle, direction, move, drive, angle, motion))
        return false;
    return speedControl(vehicle, direction, drive, angle, move, speedCap, input, motion);
}

bool BoatControl::resetControls(Bot* bot, bool movement, bool look, bool actions, bool& done) {
    checkpointPassed("BoatControl", __LINE__);
    done = true;
    PlayerInput* input = bot ? bot->getPlayerInput() : nullptr;
    // Without an input there is nothing to wait for, so done stays true.
    if (!input)
        return true;
    if (movement) {
        // The throttle is left out of this loop because the braking below decides its value.
        for (int id : {boat_ids::PIYaw, boat_ids::PIRoll, boat_ids::PIPitch})
            input->setInput(id, 0.0f);
        // Without a boat to read, there is nothing left to brake.
        GroundVehicle boat;
        const float v =
            readGroundVehicle(lookUpInformation(bot->getCurrentEquipment()), boat) ? boat.forwardSpeed() : 0.0f;
        if (std::fabs(v) > 1.0f) {
            input->setInput(boat_ids::PIThrottle, -ground::logResponse(v));
            done = false;
        } else {
            input->setInput(boat_ids::PIThrottle, 0.0f);
        }
    }
    if (look)
        for (int id : {boat_ids::PIMouseLookX, boat_ids::PIMouseLookY})
            input->setInput(id, 0.0f);
    if (actions)
        for (int id : {boat_ids::PIFire, boat_ids::PIAltFire, boat_ids::PIMenuSelect1, boat_ids::PIMenuSelect2,
                 boat_ids::PIMenuSelect3, boat_ids::PIMenuSelect4, boat_ids::PIMenuSelect5, boat_ids::PIMenuSelect6,
                 boat_ids::PICrouch, boat_ids::PILie, boat_ids::PIUse, boat_ids::PIReload})
            input->setInput(id, 0.0f);
    return true;
}

}  // namespace quor::gw::ai
