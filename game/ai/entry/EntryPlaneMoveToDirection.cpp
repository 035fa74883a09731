/*
 * Steers an aircraft onto an attack line with two turn circles, its own and the one touching the
 * line at its point. Each tick lineUpOnCircle turns position and course into a wanted direction
 * and lateral error, targetsFor turns those into yaw, pitch and roll targets, and updateAngle
 * moves the current inputs toward them using the rotation since the last run. The approach state
 * and the previous axes live in the move, so they must be written back each tick.
 */
#include "game/ai/entry/EntryPlaneMoveToDirection.h"

#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/entry/PlaneEntrySteps.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo3dDirection.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using quor::tal2::io::PlayerInput;

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kRightAngle = kHalfTurn / 2.0f;
constexpr float kTurnRadius = 80.0f;
// Circle centres closer together than this count as the same circle.
constexpr float kOnCircle = 6.0f;
constexpr float kApproachAngle = 0.18325958f;  // 10.5 degrees
constexpr float kClimbAngle = 0.43633232f;     // 25 degrees
constexpr float kFineAngle = 0.08726646f;      // 5 degrees
constexpr float kCoarseAngle = 0.21816616f;    // 12.5 degrees

float clampCosine(float x) { return std::clamp(x, -1.0f, 1.0f); }
// The angle between two unit vectors, less a right angle: positive towards the first's side.
float offRight(float cosine) { return std::acos(clampCosine(cosine)) - kRightAngle; }

// The full-circle heading of a ground-plane direction, measured from +z.
float heading(float cosine, float x) {
    // The arc cosine covers only half the circle and the sign of x picks the half: cosine 0 gives
    // 90 degrees for x = 1 and 270 for x = -1.
    const float h = std::acos(clampCosine(cosine));
    return x < 0.0f ? 2.0f * kHalfTurn - h : h;
}

// Values for updateAngle rather than plain angles throughout, since the fine branch squares yaw
// and bank.
struct Targets {
    float yaw, pitch, roll;
};

// The pitch that climbs at 25 degrees, steeper the more the aircraft banks.
float climbPitch(float nose, float bank) { return -(kClimbAngle - nose) / (1.0001f - std::sin(bank)); }

Targets targetsFor(const Vec3& Rb, const Vec3& Ub, const Vec3& Fb, const Vec3& D, float e, bool tooLow) {
    // Bank is positive when the right axis points upward: a y of 0.5 gives 30 degrees.
    const float bank = kRightAngle - std::acos(clampCosine(Rb.y));
    const float nose = std::asin(clampCosine(Fb.y));
    // Height comes before lining up: yaw is aimed at 0 and the current bank is the roll target.
    // With wings and nose level the pitch target is about -25 degrees, and the 1.0001 in
    // climbPitch keeps its divisor above zero even at a bank of 90.
    if (tooLow)
        return {0.0f, climbPitch(nose, bank), bank};
    // The lateral error picks the branch: 3 degrees is corrected finely, 8 coarsely, and anything
    // from 12.5 up takes the hard turn at the end.
    if (std::fabs(e) < kFineAngle) {
        // atan2 over the z extent keeps the Part's angles and stays finite where z is 0.
        const float climb = std::atan2(D.y, std::fabs(D.z)) - std::atan2(Fb.y, std::fabs(Fb.z));
        // With level wings the first term vanishes and the limit is 25 degrees less the nose
        // angle, so 15 for a nose at 10; banking raises it.
        const float limit = 1.2f * (1.0f - std::cos(std::fabs(bank))) * kRightAngle + (kClimbAngle - nose);
        // Squaring with the sign kept makes small errors fade quickly: 0.08 becomes 0.0064.
        return {signOf(e) * e * e, -std::min(climb, limit), signOf(bank) * bank * bank};
    }
    if (std::fabs(e) < kCoarseAngle)
        return {e, std::max(climbPitch(nose, bank), offRight(Ub.dot(D))), 0.9f * bank - 0.1f * offRight(Rb.dot(D))};
    // Level flight turns the nose hard; a direction in the wing plane rolls fully rather than dividing by 0.
    const float lift = std::max(std::fabs(Ub.dot(D)), 1e-6f);
    return {0.0f, -kRightAngle, 0.1f * bank + 0.9f * std::atan(Rb.dot(D)) / lift};
}

}  // namespace

LineUp lineUpOnCircle(const Pos3& position, const Vec3& forward, const Pos3& point, const Vec3& direction,
    int& approach) {
    const Vec2 p(position.x, position.z), q(point.x, point.z);
    const Vec2 nF = normalisedXZ(Vec2(forward.z, -forward.x));
    const Vec2 nL = normalisedXZ(Vec2(direction.z, -direction.x));
    // Both centres lie 80 to the right of their course. An aircraft at the origin flying along +z
    // has its centre at x = 80, z = 0.
    const Vec2 C1 = p + nF * kTurnRadius, C2 = q + nL * kTurnRadius;
    const Vec2 delta = C2 - C1;
    const float apart = delta.getMagnitude();
    // Along the own circle, climbing by the height still missing; at the world origin there is nothing to
    // divide by and it flies level.
    const float fromOrigin = Vec3(position).getMagnitude();
    const Vec3 alongOwn(nF.x, fromOrigin > 0.0f ? (point.y - position.y) / fromOrigin : 0.0f, nF.y);
    // By default the aircraft keeps turning: a lateral error of a right angle sends targetsFor to
    // its hard turn unless it is too low.
    LineUp lineUp{alongOwn, kRightAngle};
    if (apart < kOnCircle) {
        approach = 2;
        lineUp.lateralError = 0.0f;
    } else {
        const float toCentre = heading(delta.y / apart, delta.x);
        float diff = std::fabs(toCentre - heading(nF.y, nF.x));
        // Takes the shorter way round: headings of 350 and 5 degrees differ by 345, which becomes
        // 15.
        if (diff > kHalfTurn)
            diff = 2.0f * kHalfTurn - diff;
        // Once state 1 is reached the angle is no longer tested, so the approach is not given up
        // for a passing deviation; it lasts until the circles meet.
        if (approach == 1 || diff < kApproachAngle) {
            // The point of the line's circle that faces the own centre: with centres at x = 80 and
            // x = 380 on the same z, it lies at x = 300.
            const Vec3 nearPoint(C2.x - kTurnRadius * std::sin(toCentre), point.y,
                C2.y - kTurnRadius * std::cos(toCentre));
            lineUp.wanted = nearPoint - Vec3(position);
            const Vec2 n = normalisedXZ(Vec2(lineUp.wanted.x, lineUp.wanted.z));
            // Zero when the near point is straight ahead, because nF is square to the nose. A
            // point to the right gives a negative error: a cosine of 0.5 yields -30 degrees.
            lineUp.lateralError = offRight(nF.x * n.x + nF.y * n.y);
            approach = 1;
        }
    }
    lineUp.wanted.normalize();
    return lineUp;
}

int EntryPlaneMoveToDirection::getTargetId() { return BAPSTMoveToDirection; }

bool EntryPlaneMoveToDirection::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryPlaneMoveToDirection", __LINE__);
    Information* aircraft = nullptr;
    PlayerInput* input = nullptr;
    auto* move =
        startFlight<BAPAMoveTo3dDirection>(statement, bot, "EntryPlaneMoveToDirection", ok, finished, aircraft, input);
    if (!move)
        return true;
    // The inputs now in force are the starting values that updateAngle works on.
    float yaw = input->getInput(quor::tal2::io::PIYaw);
    float pitch = input->getInput(quor::tal2::io::PIPitch);
    float roll = input->getInput(quor::tal2::io::PIRoll);
    // A course to be taken from the aircraft is taken on the first run here as well.
    move->deriveCourse(bot);

    const quor::tal2::Mat4& m = aircraft->getTransformation();
    const Vec3 Rb = m.at(0), Ub = m.at(1), Fb = m.at(2);
    const Pos3 P = aircraft->getPosition();
    auto* mobile = static_cast<IPIMobile*>(aircraft->getPlugIn(IPTMobile));
    // Altitude is taken at an offset of ten times the velocity, so at speed 50 it looks 500 ahead;
    // without a mobile view the offset is zero.
    const float ahead = aircraft->getAltitude(mobile ? mobile->getSpeed() * 10.0f : Vec3());
    move->setAltitudeAhead(ahead);
    const float deficit = move->getHeight() - ahead;
    Pos3 Q = move->getPosition();
    // Lifts the goal when the ground ahead demands it: at height 200, with 100 wanted and 70 found
    // ahead, the goal is at least 230.
    Q.y = std::max(Q.y, P.y + deficit);

    int approach = move->getApproachState();
    const LineUp lineUp = lineUpOnCircle(P, Fb, Q, move->getDirection(), approach);
    move->setApproachState(approach);

    FlightAxes& previous = move->getPreviousAxes();
    const float bank = kRightAngle - std::acos(clampCosine(Rb.y));
    // The rates are angles turned since the last run, not per second. If the nose has not moved,
    // the right axis is still square to the old forward and the yaw rate is 0.
    const float yawRate = offRight(Rb.dot(previous.forward));
    const float pitchRate = offRight(Ub.dot(previous.forward));
    const float rollRate = bank - (kRightAngle - std::acos(clampCosine(previous.right.y)));
    // A small shortfall is left to the normal steering: with a wanted height of 100, the climb
    // takes over only below 90.
    const Targets t = targetsFor(Rb, Ub, Fb, lineUp.wanted, lineUp.lateralError, deficit > 0.1f * move->getHeight());
    updateAngle(t.yaw, yawRate, yaw, 1.0f, 1.0f, 1.5f);
    updateAngle(t.pitch, pitchRate, pitch, -1.0f, 1.0f, 1.5f);
    updateAngle(t.roll, rollRate, roll, -0.5f, 1.0f, 1.5f);

    setInput(*input, quor::tal2::io::PIYaw, yaw);
    setInput(*input, quor::tal2::io::PIPitch, pitch);
    setInput(*input, quor::tal2::io::PIRoll, roll);
    setInput(*input, quor::tal2::io::PIThrottle, 1.0f);
    ok = true;
    // Has to come after the rates are computed, as they would otherwise compare the axes with
    // themselves.
    previous.take(m);
    return true;
}

}  // namespace quor::gw::ai
