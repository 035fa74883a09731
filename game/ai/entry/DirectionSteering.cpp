/*
 * Steers a tank or a boat one tick at a time along a ground direction, or the tank along a pair of
 * points. Each run function checks the break condition, reads the vehicle, turns the geometry into
 * an angle and a speed, and nudges yaw and throttle toward them. The move carries the state
 * between ticks: turning mode or status, and the last facing and speed. Those last two are
 * recorded after the output is written, because the output needs the previous values for its
 * rates.
 */
#include "game/ai/entry/DirectionSteering.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/BoatControl.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/entry/EntryMove.h"
#include "game/ai/entry/GroundMath.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/Information.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using quor::tal2::io::PlayerInput;

namespace direction_steering {

constexpr float kDegree = 0.017453292f;

// Zero when u lies along or against the facing the normal belongs to, -90 degrees at the normal
// itself and +90 opposite it. Ahead and behind read alike, so callers also test the dot product
// with the facing. The clamp keeps rounding from pushing acos out of its domain, which would give
// NaN.
float angleTo(const Vec2& normal, const Vec2& u) {
    return std::acos(std::clamp(ground::dot(normal, u), -1.0f, 1.0f)) - ground::kHalfPi;
}

}  // namespace direction_steering

bool openDirectionVehicle(Bot* bot, GroundVehicle& vehicle, PlayerInput*& input, bool& ok, bool& finished) {
    Information* own = vehicleRecordOf(bot);
    input = bot ? bot->getPlayerInput() : nullptr;
    if (!own || !input)
        return !failStatement(ok, finished);
    wakePhysics(own);
    if (!readGroundVehicle(own, vehicle))
        return !failStatement(ok, finished);
    return true;
}

void pathLevels(const GroundVehicle& vehicle, int& level, int& minLevel) {
    BoatControl::levels(vehicle, level, minLevel);
}

DirectionAim tankFacingAim(const GroundVehicle& tank, const Vec3& direction) {
    const Vec2 F = tank.groundFacing();
    const Vec2 N = normalisedXZ(ground::normalOf(F));
    const Vec2 D(direction.x, direction.z);
    // Behind, it turns the same way as just ahead of it would, as in following points.
    const float a = direction_steering::angleTo(N, D);
    return {ground::dot(F, D) > 0.0f ? a : ground::kHalfPi * signOf(a), 0.0f};
}

// Above the two lowest levels the bound grows with speed: 25 at a speed of 10. Standing or
// reversing, it is zero or negative and the point does not count as reached.
bool tankPassedFirstPoint(const GroundVehicle& tank, const Pos2& a, int level, int minLevel) {
    const float distance = (a - tank.groundPosition()).getMagnitude();
    if (level == minLevel)
        return distance < 4.0f;
    if (level == minLevel + 1)
        return distance < 5.0f;
    return distance < 2.5f * tank.signedSpeed();
}

// At the two lowest levels distance is tested before the angle, so a far point is approached
// without slowing for a turn. At the lowest level with maxSpeed 15, 20 degrees off and 30 away,
// the result is min(6, 3) = 3; at 70 away it is 6.
float tankWantedSpeed(int level, int minLevel, float angle, float distance, float maxSpeed) {
    const float degrees = angle / direction_steering::kDegree;
    if (level <= minLevel) {
        if (distance > 60.0f)
            return 0.4f * maxSpeed;
        if (degrees > 30.0f)
            return std::min(0.3f * maxSpeed, 2.0f);
        if (degrees > 15.0f)
            return std::min(0.4f * maxSpeed, 3.0f);
        return degrees > 2.0f ? std::min(0.5f * maxSpeed, 3.5f) : 0.4f * maxSpeed;
    }
    if (level == minLevel + 1) {
        if (distance > 40.0f)
            return maxSpeed;
        if (degrees > 50.0f)
            return std::min(0.4f * maxSpeed, 3.0f);
        return degrees > 15.0f ? std::min(0.6f * maxSpeed, 4.0f) : maxSpeed;
    }
    if (degrees > 50.0f && distance < 20.0f)
        return std::min(0.6f * maxSpeed, 5.0f);
    return degrees > 30.0f && distance < 20.0f ? 0.7f * maxSpeed : maxSpeed;
}

DirectionAim tankPathAim(const GroundVehicle& tank, const Pos2& a, const Pos2& b, int level, int minLevel,
    float speedLimit, bool& mode, Vec2& facing) {
    const Pos2 P = tank.groundPosition();
    const Vec2 toA = a - P;
    const float dist = toA.getMagnitude();
    const float v = tank.signedSpeed();
    float reach = 0.0f;
    // Reach shifts the aim from A toward B as the tank nears A. Above the two lowest levels, at v
    // = 10 and 15 from A, it is 45 - 15 = 30, so B's direction weighs twice as much as A's. At the
    // lowest level it stays 0 and the tank heads for A itself.
    if (level == minLevel + 1)
        reach = std::max(0.0f, 2.5f * v - dist);
    else if (level != minLevel)
        reach = std::max(0.0f, 4.5f * v - dist);
    const Vec2 U = normalisedXZ(normalisedXZ(b - P) * reach + toA);
    const Vec2 N = normalisedXZ(ground::normalOf(tank.groundFacing()));
    const float angle = direction_steering::angleTo(N, U);
    const float ahead = ground::dot(tank.groundFacing(), U);
    // Turning mode starts beyond 50 degrees or with the aim behind, and ends only within 20
    // degrees ahead, so it does not flicker around one threshold. The tick that ends it still
    // turns on the spot; driving resumes on the next.
    if (mode) {
        if (ahead > 0.0f && std::fabs(angle) < 20.0f * direction_steering::kDegree)
            mode = false;
        return {ground::kHalfPi * signOf(angle), 0.0f};
    }
    facing = normalisedXZ(facing);
    DirectionAim aim{angle, 0.0f};
    if (std::fabs(angle) > 50.0f * direction_steering::kDegree || ahead < 0.0f) {
        mode = true;
        aim.angle = ground::kHalfPi * signOf(angle);
    }
    aim.speed = ahead < 0.0f
                    ? 0.0f
                    : std::min(tankWantedSpeed(level, minLevel, std::fabs(angle), dist, tank.maxSpeed), speedLimit);
    return aim;
}

DirectionAim boatLineAim(const GroundVehicle& boat, const Pos2& reference, const Vec3& direction, int level,
    int minLevel, int& status) {
    const float r = boat.turnRadius;
    const Vec2 F = boat.groundForward();
    const Vec2 NF = normalisedXZ(ground::normalOf(F));
    const Vec2 ND = normalisedXZ(ground::normalOf(Vec2(direction.x, direction.z)));
    // Runs from the centre of the boat's turning circle to that of an equal circle touching the
    // line at the reference point. Both circles lie on the same side of their headings, so their
    // common outer tangent is parallel to this vector.
    const Vec2 between = (reference + ND * r) - (boat.groundPosition() + NF * r);
    float steer = 0.0f, tableAngle = 0.0f;
    if (between.getMagnitude() < 0.2f * r) {
        // The circles meet: on the line already, steer straight.
        status = 2;
    } else {
        const Vec2 U = normalisedXZ(between);
        float a = direction_steering::angleTo(NF, U);
        // angleTo folds angles behind onto those ahead; this unfolds them, so 60 degrees with the
        // target behind becomes 120.
        if (ground::dot(F, U) < 0.0f)
            a = ground::kPi * signOf(a) - a;
        // Status 1 latches: once within about 10.5 degrees the boat keeps steering by this angle,
        // however large it grows, until the circles meet.
        if (status == 1 || std::fabs(a) < 0.18325958f) {
            status = 1;
            steer = a;
            tableAngle = std::fabs(a);
        } else {
            steer = tableAngle = -ground::kHalfPi;  // keep circling
        }
    }
    return {steer, BoatControl::speedCeiling(level, minLevel, tableAngle, boat.maxSpeed)};
}

// Unsigned: a turn of 5 degrees to either side gives about 0.087, where the boat's measure has a
// sign.
float tankTurnChange(const Vec2& facing, const Vec2& recorded) {
    return std::acos(std::clamp(ground::dot(facing, recorded), -1.0f, 1.0f));
}

float boatTurnChange(const Vec2& facing, const Vec2& recorded) {
    return direction_steering::angleTo(normalisedXZ(ground::normalOf(facing)), recorded);
}

void writeDirectionOutput(PlayerInput& input, const DirectionAim& aim, float turnChange, float signedSpeed,
    float recordedSpeed, float yawScale, float throttleGain) {
    using namespace quor::tal2::io;
    // The updates are incremental, so they start from the inputs as they stand. The yaw gain of +1
    // makes a positive angle lower the yaw, while a negative throttle gain raises the throttle
    // when speed falls short.
    float yaw = input.getInput(PIYaw), throttle = input.getInput(PIThrottle);
    updateAngle(aim.angle, turnChange, yaw, 1.0f, 1.0f, yawScale);
    updateLinear(aim.speed, signedSpeed, recordedSpeed, throttle, throttleGain, 1.0f, 1.0f);
    input.setInput(PIYaw, yaw);
    input.setInput(PIThrottle, throttle);
}

namespace direction_steering {

// Checkpoint, break condition, the vehicle: false when the move has answered already.
bool openDirectionMove(IGroundDirectionMove& move, Bot* bot, const char* source, GroundVehicle& vehicle,
    PlayerInput*& input, bool& ok, bool& finished) {
    checkpointPassed(source, __LINE__);
    // Checked before the vehicle, so a move whose break condition holds ends in success even
    // without one.
    if (conditionHolds(move.getBreakCondition(), bot)) {
        ok = finished = true;
        return false;
    }
    finished = false;
    return openDirectionVehicle(bot, vehicle, input, ok, finished);
}

}  // namespace direction_steering

bool runTankDirection(IGroundDirectionMove& move, Bot* bot, bool& ok, bool& finished) {
    GroundVehicle tank;
    PlayerInput* input = nullptr;
    if (!direction_steering::openDirectionMove(move, bot, "EntryTankMoveToDirection", tank, input, ok, finished))
        return true;
    DirectionAim aim;
    Vec2 facing = tank.groundFacing();
    if (conditionHolds(move.getFacingCondition(), bot)) {
        aim = tankFacingAim(tank, move.getDirection());
    } else {
        int level = 0, minLevel = 0;
        pathLevels(tank, level, minLevel);
        Pos2* a = move.getFirstPoint();
        bool exists = false;
        Pos2* b = move.getSecondPoint(exists);
        // At most one point is passed in a tick, and both are fetched again so that the aim uses
        // the points after the advance.
        if (exists && a && b && tankPassedFirstPoint(tank, *a, level, minLevel)) {
            move.advancePoint(bot);
            a = move.getFirstPoint();
            b = move.getSecondPoint(exists);
        }
        ok = exists && a && b;
        if (!ok) {
            finished = true;
            return true;
        }
        bool mode = move.getMode();
        aim = tankPathAim(tank, *a, *b, level, minLevel, move.getSpeedLimit(), mode, facing);
        move.setMode(mode);
    }
    writeDirectionOutput(*input, aim, tankTurnChange(facing, move.getLastFacing()), tank.signedSpeed(),
        move.getLastSpeed(), 0.8f, -0.9f);
    move.setLastFacing(facing);
    move.setLastSpeed(tank.signedSpeed());
    ok = true;
    return true;
}

bool runBoatDirection(IGroundDirectionMove& move, Bot* bot, bool& ok, bool& finished) {
    GroundVehicle boat;
    PlayerInput* input = nullptr;
    if (!direction_steering::openDirectionMove(move, bot, "EntryBoatMoveToDirection", boat, input, ok, finished))
        return true;
    int level = 0, minLevel = 0, status = move.getStatus();
    pathLevels(boat, level, minLevel);
    const DirectionAim aim = boatLineAim(boat, move.getReferencePoint(), move.getDirection(), level, minLevel, status);
    move.setStatus(status);
    const Vec2 facing = boat.groundForward();
    // Magnitude of the whole velocity with the sign of the forward part: moving backwards at 6
    // gives -6.
    const float v = boat.speed * (boat.forwardSpeed() < 0.0f ? -1.0f : (boat.forwardSpeed() > 0.0f ? 1.0f : 0.0f));
    writeDirectionOutput(*input, aim, boatTurnChange(facing, move.getLastFacing()), v, move.getLastSpeed(), 1.5f,
        -1.0f);
    move.setLastFacing(facing);
    move.setLastSpeed(v);
    // Success here leaves finished false: the move goes on until its break condition holds or the
    // vehicle cannot be opened.
    ok = true;
    return true;
}

}  // namespace quor::gw::ai
