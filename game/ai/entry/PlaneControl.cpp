/*
 * Flies an aircraft by turning a wanted direction into throttle, pitch, roll and turn inputs. The
 * two entry points, one for aiming along a direction and one for reaching a point, each look ahead
 * along the flight path, work out how much altitude is lacking, adjust the goal for take-off, and
 * hand over to one shared control law. That law works in a wings-level frame, mixes the goal with
 * the demand to climb and the limits of the airspeed, and then projects the result onto the
 * aircraft's own axes. The bot's airborne state decides whether take-off rules apply.
 */
#include "game/ai/entry/PlaneControl.h"

#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai::PlaneControl {

using quor::tal2::io::PlayerInputMap;

namespace {

float clamp1(float x) { return std::clamp(x, -1.0f, 1.0f); }
float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

Vec3 crossOf(const Vec3& a, const Vec3& b) {
    Vec3 c;
    c.cross(a, b);
    return c;
}

Vec3 normalised(Vec3 v) {
    v.normalize();
    return v;
}

void line(const Vec3& from, const Vec3& along, unsigned int colour) {
    if (aiDebugRenderer)
        aiDebugRenderer->renderLine(from, from + along, colour, 0.05f);
}

IPIMobile* mobileOf(Information* aircraft) {
    return aircraft ? static_cast<IPIMobile*>(aircraft->getPlugIn(IPTMobile)) : nullptr;
}

// Gives 0 when the mobile part or its template is missing; onGround then accepts any airspeed
// above 0 as fast enough.
float maxSpeedOf(Information* aircraft) {
    AIObject* object = aircraft->getObject();
    auto* mobile = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    return mobile && mobile->getTemplate() ? mobile->getTemplate()->getMaxSpeed() : 0.0f;
}

// The climb demand; a safe altitude of 0 asks for a full climb only below the ground.
float climbDemand(float altitudeTerm, float safeAltitude) {
    if (safeAltitude == 0.0f)
        return altitudeTerm > 0.0f ? 1.0f : 0.0f;
    return clamp01(altitudeTerm / safeAltitude);
}

// Whether the bot's aircraft is still on the ground; reports the take-off once it is high and fast enough.
bool onGround(Bot* bot, Information* aircraft, float airspeed) {
    // Read before the event is raised, so the tick that reports the take-off is still flown by the
    // ground rules.
    const bool grounded = !bot->isAirBorn();
    if (grounded && aircraft->getAltitude() > 50.0f && airspeed > 0.5f * maxSpeedOf(aircraft))
        bot->event_airborn();
    return grounded;
}

Vec3 unitVelocity(IPIMobile& mobile, float airspeed) {
    const Vec3 v = mobile.getSpeed();
    // A standing aircraft has no direction of flight; its velocity is returned unscaled to avoid
    // dividing by zero.
    return airspeed != 0.0f ? Vec3(v * (1.0f / airspeed)) : v;
}

}  // namespace

const AITemplateControlInfo3d* controlsOf(Information* aircraft) {
    AIObject* object = aircraft ? aircraft->getObject() : nullptr;
    auto* part = object ? static_cast<AIObjectControlInfo*>(object->getPlugIn(AIOFControlInfo)) : nullptr;
    return part ? dynamic_cast<const AITemplateControlInfo3d*>(part->getTemplate()) : nullptr;
}

namespace {

// The mobile view and the aircraft controls the laws fly with; false without either.
bool flightParts(Information* aircraft, IPIMobile*& mobile, const AITemplateControlInfo3d*& controls) {
    mobile = mobileOf(aircraft);
    controls = controlsOf(aircraft);
    return mobile && controls;
}

}  // namespace

// A logarithmic curve that keeps 0 and +-1 in place and strengthens small commands: 0.1 becomes
// log10(1.9) = 0.279. The mouse look uses it too.
float shape(float command) {
    return command >= 0.0f ? std::log10(9.0f * command + 1.0f) : -std::log10(1.0f - 9.0f * command);
}

bool towardsDirection(const Vec3& direction, PlayerInput& input, const Mat4& transformation, float altitudeTerm,
    float safeAltitude, bool onGround, IPIMobile& mobile, const AITemplateControlInfo3d& controls, float throttleFloor,
    float airspeed, bool descentBoost) {
    checkpointPassed("PlaneControl", __LINE__);
    const Vec3 d = normalised(direction);
    const Vec3& Rb = transformation.at(0);
    const Vec3& Ub = transformation.at(1);
    const Vec3& F = transformation.at(2);
    // The aircraft's frame with its wings level.
    const Vec3 R = normalised(Vec3(F.z, 0.0f, -F.x));
    const Vec3 U = crossOf(F, R);
    const Vec3 Fh = crossOf(R, Vec3(0.0f, 1.0f, 0.0f));
    // The second test catches a steep climb or dive, where a goal can be in front of the nose yet
    // behind the heading.
    const bool behind = d.dot(F) < 0.0f || d.dot(Fh) < 0.0f;

    const Vec3 w = mobile.getRotationalSpeed();
    const float wR = R.dot(w), wU = U.dot(w), wF = F.dot(w);
    const Vec3& at = transformation.at(3);
    line(at, Ub * (50.0f * wR), 0xff0000u);
    line(at, Rb * (50.0f * wU), 0xff00u);
    line(at, F * (50.0f * wF), 0xffu);

    const float c = climbDemand(altitudeTerm, safeAltitude);
    const float cosRoll = U.dot(Ub), sinRoll = U.dot(Rb);
    // The climb the airspeed allows: -0.5 at rest, 0.333 from 43 on.
    const float q = clamp01(airspeed / 43.0f);
    // This is 10 to the power 1 - q. At an airspeed of 21.5, q is 0.5 and e is 3.16, which gives a
    // climb limit of about 0.133 before the template's own maximum applies.
    const float e = std::exp((1.0f - q) * 2.3025851f);
    const float L = std::min(std::max(-0.833f * (e - 1.0f) / 9.0f + 0.333f, -1.0f), controls.getMaxClimbAngle());
    // U.y is the cosine of the pitch angle; with the nose vertical it gives nothing to scale by
    // and k stays 1.
    float k = 1.0f;
    if (U.y > 0.0f)
        k = F.y <= 0.0f ? L / U.y : (L >= 0.0f ? L * U.y : L * (1.0f - U.y));

    const float throttle = std::max(throttleFloor, c);
    // The climb demand displaces the goal as it grows: c = 0.4 with U.d = 0.2 below the limit k
    // gives 0.6 * 0.2 + 0.4 = 0.52, and c = 1 ignores the goal's height altogether.
    float P0 = (1.0f - c) * std::min(k, U.dot(d)) + c;
    // On the ground there is no sideways steering; a goal behind asks for a full turn, since its
    // projection shrinks toward 0 as it nears straight behind.
    const float lateral = onGround ? 0.0f : (behind ? signOf(R.dot(d)) : R.dot(d));
    // When nearly lined up, a small downward command is strengthened: -0.01 becomes -0.3, -0.1
    // becomes -0.447, and from -0.5 on it is full.
    if (descentBoost && P0 < 0.0f && F.dot(d) > 0.9f && lateral < 0.1f)
        P0 = -clamp01(std::max(0.3f, std::log10(1.0f - 18.0f * P0)));
    // Comes after the climb demand so that it overrides even a full one: with F.y = 0.5 and L =
    // 0.333 the command is at most -0.398, which lowers a nose too steep for the airspeed.
    if (F.y > L)
        P0 = std::min(P0, -std::log10(9.0f * (F.y - L) + 1.0f));
    // The present rotation rates are fed back into both commands, fully in pitch and by a tenth in
    // yaw.
    const float P = clamp1(P0 + clamp1(wR));
    const float Y = clamp1(lateral - 0.1f * clamp1(wU));

    // P and Y belong to the level frame and are projected on the body axes here. Banked so that Ub
    // lies along R, cosRoll is 0 and R.Ub is 1, so the pitch control carries out the sideways
    // command.
    const float pitch = clamp1(-(P * cosRoll + Y * R.dot(Ub)));
    const float turn = clamp1(P * U.dot(Rb) + Y * R.dot(Rb));
    // Continuous through inverted flight, where it runs on towards +-2.
    const float bank = cosRoll >= 0.0f ? sinRoll : 2.0f * signOf(sinRoll) - sinRoll;
    // The absolute value keeps the lower bound of the clamp below the upper one, which std::clamp
    // requires.
    const float maxRoll = std::fabs(controls.getMaxRollAngle());
    // A hard climb takes the banking away: the factor is 1 at P = 0.866, about 0.5 at 0.933 and 0
    // at P = 1.
    const float request = std::clamp(P >= 0.866f ? Y * (1.0f - P) / 0.134f : Y, -maxRoll, maxRoll);
    // With no rotation about F the terms cancel where bank equals -request, so that is the bank
    // held; without a request the wings are levelled.
    const float roll = clamp1(0.5f * clamp1(wF) + bank + request);

    setInput(input, controls.getDriveThrottleControl(), throttle);
    setInput(input, controls.getDrivePitchControl(), shape(pitch));
    setInput(input, controls.getDriveRollControl(), shape(roll));
    setInput(input, controls.getDriveTurnControl(), shape(turn));
    return true;
}

bool aimAtDirection(Bot* bot, Information* aircraft, const Vec3& aim, float throttleFloor, float minimumAltitude,
    PlayerInput& input) {
    IPIMobile* mobile = nullptr;
    const AITemplateControlInfo3d* controls = nullptr;
    if (!flightParts(aircraft, mobile, controls))
        return false;
    const float airspeed = mobile->getSpeedMagnitude();
    const Vec3 ahead = unitVelocity(*mobile, airspeed) * 50.0f;
    const float along = aircraft->getAltitude(ahead);
    const float level = aircraft->getAltitude(Vec3(ahead.x, 0.0f, ahead.z));
    // The larger term belongs to the lower of the two altitudes. Because of the factor 2 the climb
    // demand is full at half the minimum altitude: with a minimum of 100 and 50 ahead, the term is
    // 100.
    const float altitudeTerm = std::max(2.0f * (minimumAltitude - along), 2.0f * (minimumAltitude - level));
    const bool grounded = onGround(bot, aircraft, airspeed);
    Vec3 flown = aim;
    // Take-off replaces the height of the aim with a gentle climb; its sideways part has no
    // effect, as the control law does not steer sideways on the ground.
    if (grounded)
        flown.y = 0.3333f;
    return towardsDirection(flown, input, aircraft->getTransformation(), altitudeTerm, minimumAltitude, grounded,
        *mobile, *controls, throttleFloor, airspeed, true);
}

bool towardsPoint(Bot* bot, Information* aircraft, Pos3 point, float throttleFloor, float safeAltitude,
    PlayerInput& input) {
    IPIMobile* mobile = nullptr;
    const AITemplateControlInfo3d* controls = nullptr;
    if (!flightParts(aircraft, mobile, controls))
        return false;
    const Pos3 at = aircraft->getPosition();
    const float dx = point.x - at.x, dz = point.z - at.z;
    const float d2 = dx * dx + dz * dz;
    if (d2 < 10000.0f && aiEnvironment) {
        // Within 100 m the aimed height blends from the safe height over the point to the point's own.
        const float ground =
            std::max(aiEnvironment->getHeight(point.x, point.z), aiEnvironment->getWaterLevel(point.x, point.z));
        const float m = std::max(at.y, ground + safeAltitude);
        // With the point at 20, m = 120 and 50 m to go, d2 is 2500 and the aimed height is 120 -
        // 0.25 * 100 = 95. The outer max means the blend can raise the point but not lower it.
        point.y = std::max(point.y, m + 0.0001f * d2 * (point.y - m));
    }
    const float airspeed = mobile->getSpeedMagnitude();
    const Vec3 ahead = unitVelocity(*mobile, airspeed) * 100.0f;
    const bool grounded = onGround(bot, aircraft, airspeed);
    float altitude = aircraft->getAltitude(ahead);
    // On a path steeper than 30 degrees downward the altitude straight ahead at level height is
    // checked as well, and the lower value counts.
    if (ahead.y < -50.0f)
        altitude = std::min(altitude, aircraft->getAltitude(normalised(Vec3(ahead.x, 0.0f, ahead.z)) * 100.0f));
    // Set after the blend so that take-off aims high whatever the point's own height.
    if (grounded)
        point.y = 200.0f;
    const Mat4& transformation = aircraft->getTransformation();
    Vec3 direction = Vec3(point) - Vec3(at);
    // At the point itself there is no direction to normalise, so the aircraft keeps to its nose.
    if (direction.getMagnitudeSqr() == 0.0f)
        direction = transformation.at(2);
    return towardsDirection(direction, input, transformation, safeAltitude - altitude, safeAltitude, grounded, *mobile,
        *controls, throttleFloor, airspeed, false);
}

bool resetControls(Bot* bot, Information* aircraft, PlayerInput& input, bool movement, bool look, bool actions) {
    checkpointPassed("PlaneControl", __LINE__);
    IPIMobile* mobile = mobileOf(aircraft);
    const float airspeed = mobile ? mobile->getSpeedMagnitude() : 0.0f;
    const auto clear = [&input](std::initializer_list<PlayerInputMap> ids) {
        for (PlayerInputMap id : ids)
            setInput(input, id, 0.0f);
    };
    // The flight controls are released only at a standstill on the ground; otherwise they keep
    // their last values even when a movement reset is asked for. A missing mobile part counts as
    // standing still.
    if (movement && !bot->isAirBorn() && airspeed < 0.1f)
        clear({quor::tal2::io::PIYaw, quor::tal2::io::PIRoll, quor::tal2::io::PIPitch, quor::tal2::io::PIThrottle});
    if (look)
        clear({quor::tal2::io::PIMouseLookX, quor::tal2::io::PIMouseLookY});
    if (actions)
        clear({quor::tal2::io::PIFire, quor::tal2::io::PIAltFire, quor::tal2::io::PIMenuSelect1,
            quor::tal2::io::PIMenuSelect2, quor::tal2::io::PIMenuSelect3, quor::tal2::io::PICrouch,
            quor::tal2::io::PILie, quor::tal2::io::PIUse, quor::tal2::io::PIReload});
    return true;
}

}  // namespace quor::gw::ai::PlaneControl
