/*
 * Drives a wheeled vehicle by computing a turn and a throttle from one reading and one order.
 * steer holds the law: it either locks the wheel for a coarse turn or samples the terrain ahead,
 * converts the roughness into a speed ceiling and regulates towards it. controlTowardsDirection
 * wraps it with the car's own limits. Nothing is remembered between calls, so the damping works
 * from the current yaw rate and speed alone.
 */
#include "game/ai/entry/CarControl.h"

#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/GroundMath.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/util/ResponseCurves.h"
#include "geom/api/ITerrain.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Vec2;
using quor::tal2::Vec3;
using quor::tal2::io::PlayerInput;

namespace car_control {

constexpr float kCoarseAngle = 0.5235988f;  // 30 degrees
constexpr float kLookAhead = 20.0f;
constexpr float kAxisLine = 3.0f;
constexpr float kLineSeconds = 0.025f;

// The largest step between successive terrain normals along one side's look-ahead line.
float sideBumpiness(const quor::tal2::geom::ITerrain& terrain, const Vec2& start, const Vec2& travel) {
    // Samples lie 1 m apart (20 m times 0.05). The first one falls on the start point itself and
    // so adds no step. Taking the largest step rather than a sum lets a single sharp edge count in
    // full.
    Vec3 previous;
    terrain.getNormal(start.x, start.y, previous);
    float largest = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        Vec3 normal;
        const Vec2 at = start + travel * (kLookAhead * t);
        terrain.getNormal(at.x, at.y, normal);
        // Rounding can push the dot product of two unit normals just above 1, where acos gives
        // NaN; the clamp prevents that. Normals more than 90 degrees apart count as 90.
        const float step = std::acos(std::clamp(normal.dot(previous), 0.0f, 1.0f)) * ground::kRadiansToDegrees;
        largest = std::max(largest, step);
        previous = normal;
    }
    return largest;
}

void line(const Vec3& from, const Vec2& along, unsigned int colour) {
    const Vec2 unit = normalisedXZ(along);
    // The renderer is not tested here; drawAxes does that before it calls. The line lasts only
    // 0.025 s, so it must be drawn anew on each steering call to stay visible.
    aiDebugRenderer->renderLine(from, from + Vec3(unit.x * kAxisLine, 0.0f, unit.y * kAxisLine), colour, kLineSeconds);
}

}  // namespace car_control

void CarControl::drawAxes(const GroundVehicle& vehicle, const Vec2* wanted) {
    if (!aiDebugRenderer)
        return;
    if (wanted)
        car_control::line(vehicle.position, *wanted, 0xffff0000u);
    car_control::line(vehicle.position, vehicle.groundRight(), 0xff00ff00u);
    car_control::line(vehicle.position, vehicle.groundForward(), 0xff0000ffu);
}

float CarControl::bumpiness(const GroundVehicle& vehicle, const Vec2& travel) {
    const quor::tal2::geom::ITerrain* terrain = quor::tal2::geom::terrainBase;
    if (!terrain)
        return 0.0f;
    const Vec2 right = vehicle.groundRight();
    // travel must have unit length, or the sampled stretch is no longer 20 m. The two lines start
    // at the sides of the vehicle's box, roughly where its wheels run.
    const Vec2 at = vehicle.groundPosition();
    return car_control::sideBumpiness(*terrain, at + right * vehicle.boxMinX, travel) +
           car_control::sideBumpiness(*terrain, at + right * vehicle.boxMaxX, travel);
}

float CarControl::speedCeiling(float bumpiness, float fallOff) {
    // A curve value of 0 leaves 20, 0.5 gives 10, and 0.95 would give 1 but is raised to 2, so
    // rough ground alone never stops the vehicle.
    return std::max(20.0f * (1.0f - SCurve::calculate(fallOff * bumpiness)), 2.0f);
}

void CarControl::steer(const GroundVehicle& vehicle, PlayerInput& input, const DriveOrder& order, float coarseLimit,
    bool clampTurn) {
    drawAxes(vehicle, &order.direction);
    const Vec2 velocity(vehicle.velocity.x, vehicle.velocity.z);
    const float s = velocity.getMagnitude();
    const float g = order.drive;
    float a = order.angle;
    if (g != 0.0f && order.motion != g)
        a = -a;  // still moving against the drive
    if (g == 0.0f || std::fabs(a) > coarseLimit) {
        setInput(input, vehicle.turnInput, signOf(a));
        // Wheels turn a vehicle only while it rolls. Up to 2 m/s it is therefore driven, forward
        // when there is no drive, and above that it coasts: drive -1 gives throttle -1 at 1 m/s
        // and 0 at 5 m/s.
        setInput(input, vehicle.throttleInput, s > 2.0f ? 0.0f : (g != 0.0f ? g : 1.0f));
        return;
    }
    // At rest the look-ahead runs along the facing.
    const Vec2 travel = s > 0.0f ? velocity * (1.0f / s) : normalisedXZ(vehicle.groundFacing());
    // Rolling divides the ceiling: a roll rate of 0.1 halves it.
    const float ceiling = speedCeiling(bumpiness(vehicle, travel), vehicle.bumpinessFallOff) /
                          (1.0f + 10.0f * std::fabs(vehicle.rollRate()));
    // Damping by the yaw rate is strongest near the wanted heading and fades with the angle. At
    // 0.1 rad the divisor is 4, so a yaw rate of 0.2 takes 0.05 off the turn.
    float turn = a - std::clamp(vehicle.yawRate() / (1.0f + 30.0f * std::fabs(a)), -10.0f, 10.0f);
    if (clampTurn)
        turn = std::clamp(turn, -1.0f, 1.0f);
    const float target = std::min(order.maxSpeed, ceiling) * g;
    const float e = target - s;
    // The speed term grows as the error shrinks, which eases the throttle off before the target.
    // With a target of 10, a speed of 9 still gives full throttle, while 9.8 already gives -1.
    const float throttle =
        std::clamp(2.0f * (e - std::clamp(s / (1.0f + 30.0f * std::fabs(e)), -10.0f, 10.0f)), -1.0f, 1.0f);
    setInput(input, vehicle.turnInput, turn);
    setInput(input, vehicle.throttleInput, throttle);
}

bool CarControl::controlTowardsDirection(Information* vehicle, IPIControlInfo*, IPIMobile*, IPIPhysical*,
    PlayerInput& input, const Vec2& direction, float maxSpeed, float drive, float angle, float motion) {
    GroundVehicle reading;
    readGroundVehicle(vehicle, reading);
    steer(reading, input, {direction, maxSpeed, drive, angle, motion}, car_control::kCoarseAngle, false);
    return true;
}

bool CarControl::resetControls(PlayerInput& input, bool movement, bool look, bool actions) {
    using namespace quor::tal2::io;
    // Unlike the boats' reset this one does not brake: the throttle goes straight to 0 and a
    // single call is enough.
    if (movement)
        for (int id : {PIYaw, PIRoll, PIPitch, PIThrottle})
            input.setInput(id, 0.0f);
    if (look)
        for (int id : {PIMouseLookX, PIMouseLookY})
            input.setInput(id, 0.0f);
    if (actions)
        for (int id :
            {PIFire, PIAltFire, PIMenuSelect1, PIMenuSelect2, PIMenuSelect3, PICrouch, PILie, PIUse, PIReload})
            input.setInput(id, 0.0f);
    return true;
}

}  // namespace quor::gw::ai
