/*
 * Moves a vehicle by arithmetic instead of driving it: each run reads the position and axes from
 * the bot's own record, works out one time step, and writes the resulting matrix to the AI object.
 * Both moves first put the vehicle's physics to sleep and take their ground from the path-finding
 * height query. The Medium move limits its turn and checks for arrival before it steps, while the
 * Light move faces its node at once and drops it after stepping. Early returns leave the
 * transformation as it was.
 */
#include "game/ai/entry/ReducedDetailMove.h"

#include "core/Debug.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/BoatControl.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/entry/EntryMove.h"
#include "game/ai/entry/GroundMath.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/entry/TankControl.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

namespace reduced_detail {

// Lower bound of the turn per tick, 0.225 degrees, so that a slow vehicle or a tiny time step
// still brings the heading round.
constexpr float kSmallestTurn = 0.003926991f;  // pi / 800

// Without a timer the step is 0: the vehicle is still placed on the ground but does not advance.
float timeStep() { return aiTimer ? aiTimer->getTimeIncrease() : 0.0f; }

// The defaults describe level ground at height 0, which is what callers get without an
// environment.
struct Ground {
    float height = 0.0f;
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float radius = 0.0f;
};

Ground pathGround(Bot* bot, float x, float z) {
    Ground ground;
    if (aiEnvironment)
        aiEnvironment->getPathfindingHeightAndNormal(bot, x, z, ground.height, ground.normal, ground.radius);
    return ground;
}

// Rows right, up, forward at the position; column 3 as it was.
void place(Mat4& m, const Vec3& right, const Vec3& up, const Vec3& forward, const Vec3& position) {
    m.at(0) = right;
    m.at(1) = up;
    m.at(2) = forward;
    m.at(3) = position;
}

// Standing on ground of normal n, heading along h.
void standOn(Mat4& m, const Vec3& n, const Vec3& h, const Vec3& position) {
    const Vec3 heading = ground::normalised(h);
    const Vec3 right = ground::normalised(ground::crossOf(n, heading));
    // Forward is rebuilt from right and the normal, which tilts the wanted heading into the ground
    // plane and keeps the axes perpendicular on a slope.
    place(m, right, n, ground::normalised(ground::crossOf(right, n)), position);
}

// The bot's vehicle, which the entry places itself: its physics put to sleep. Null without one.
AIObject* placedVehicle(Bot* bot, Information*& own) {
    own = vehicleRecordOf(bot);
    AIObject* object = own ? own->getObject() : nullptr;
    // Awake physics would move the vehicle as well and compete with the transformation the entry
    // writes.
    if (object)
        sleepPhysics(own);
    return object;
}

}  // namespace reduced_detail

// A quarter turn, angle pi/2, takes (1, 0, 0) to (0, 0, 1). The result is built before it is
// assigned, so source and target may be the same vector.
void rotateAboutUp(const Vec3& source, Vec3& target, float angle) {
    const float a = std::clamp(angle, -1000.0f, 1000.0f);
    const float c = std::cos(a), s = std::sin(a);
    target = Vec3(c * source.x - s * source.z, 0.0f, s * source.x + c * source.z);
}

bool runMediumMove(BAPStatement* statement, Bot* bot, bool& ok, bool& finished, const MediumMoveRules& rules) {
    if (rules.checkpoint)
        checkpointPassed(rules.source, __LINE__);
    BAPAMoveTo* move = openMove(statement, bot, rules.source, rules.followsObject, ok, finished);
    if (!move)
        return true;
    Information* own = nullptr;
    AIObject* object = reduced_detail::placedVehicle(bot, own);
    if (!object)
        return failStatement(ok, finished);
    if (rules.reset == MediumMoveRules::GroundReset && bot->getPlayerInput())
        TankControl::resetControls(*bot->getPlayerInput(), true, false, false);
    bool braked = true;
    if (rules.reset == MediumMoveRules::BoatReset)
        BoatControl::resetControls(bot, true, false, false, braked);
    // The cast relies on followsObject being set just for object moves; the same flag was handed
    // to openMove.
    if (rules.followsObject && !lookUpInformation(static_cast<BAPAMoveToObject*>(move)->getTargetHandle())) {
        ok = finished = true;
        return true;
    }
    Vec3 q = own->getPosition();
    const Pos2* point = nextPoint(*move, bot, ok, finished);
    if (!point)
        return true;
    const Vec2 d = *point - Pos2(q.x, q.z);
    const float dist = d.getMagnitude();
    // The second test catches a distance of exactly zero, which would otherwise be divided by
    // below. An ordinary move ends here once the path is used up; a follower stays unfinished and
    // waits for its object to move on.
    if (dist < move->getMaxPointRemovalDistance() || !(dist > 0.0f)) {
        finished = !rules.followsObject && bot->reachedEndOfPath();
        return true;
    }
    if (rules.releaseFromSpawner)
        object->releaseObjectFromSpawner();
    GroundVehicle vehicle;
    readGroundVehicle(own, vehicle);
    Mat4 m = own->getTransformation();
    const Vec2 u = d * (1.0f / dist);
    const Vec2 F = normalisedXZ(vehicle.groundForward());
    const float c = ground::dot(F, u);
    // The angle to the side axis less a quarter turn gives the signed offset from the nose, but
    // folds directions behind the vehicle to the front. The correction for c < 0 unfolds them: 120
    // degrees off with a side product of 0.866 gives 30 - 90 = -60, then -180 + 60 = -120.
    float a = std::acos(std::clamp(ground::dot(ground::normalOf(F), u), -1.0f, 1.0f)) - ground::kHalfPi;
    if (c < 0.0f)
        a = ground::kPi * signOf(a) - a;
    // The up axis' y slows the vehicle on slopes, and the floor of 0.2 keeps it moving while the
    // point lies beside or behind it. At factor 0.5, top speed 10, level ground and c = 0.1 the
    // speed is 0.5 * 10 * 0.2 = 1.
    const float v = rules.speedFactor * vehicle.maxSpeed * m.at(1).y * std::max(c, 0.2f);
    const float t = reduced_detail::timeStep();
    // Arc length over radius: a step of 1 on a turn radius of 5 allows 0.2 radians. The radius is
    // held to at least 1, which also rules out a division by zero.
    const float theta = std::max(t * v / std::max(vehicle.turnRadius, 1.0f), reduced_detail::kSmallestTurn);
    Vec3 heading(u.x, 0.0f, u.y);
    // Within the allowed turn the vehicle faces the point directly; beyond it the nose swings by
    // theta alone. The position below moves straight towards the point either way, so heading and
    // travel may differ for some ticks.
    if (theta < 2.0f * ground::kPi && std::fabs(a) > theta)
        rotateAboutUp(Vec3(F.x, 0.0f, F.y), heading, theta * signOf(a));
    const Pos2 from(q.x, q.z);
    // A step longer than the remaining distance lands on the point instead of overshooting it.
    if (t * v <= dist)
        q += Vec3(u.x, 0.0f, u.y) * (v * t);
    else if (dist > 0.5f || !rules.halfMetreStep)
        q += Vec3(d.x, 0.0f, d.y);
    else
        q += Vec3(m.at(2).x, 0.0f, m.at(2).z) * 0.5f;
    // Refused when both ends of the step are invalid, so a vehicle standing on an invalid position
    // can still step back onto a valid one. The return comes before the transformation is written,
    // so the vehicle stays put.
    if (rules.checkValidity && move->usesPathfinding() && aiPathfinding &&
        !aiPathfinding->isValidPosition(vehicle.vehicleNumber, Vec2(from)) &&
        !aiPathfinding->isValidPosition(vehicle.vehicleNumber, Vec2(q.x, q.z)))
        return true;
    if (rules.onWater) {
        Vec3 n(0.0f, 1.0f, 0.0f);
        const float h = aiEnvironment ? aiEnvironment->getHeightAndNormal(q.x, q.z, n) : 0.0f;
        const float w = aiEnvironment ? aiEnvironment->getWaterLevel(q.x, q.z) : h;
        // Too shallow to float: with water at 10, lodHeight 1 and the bed at 9.5, 9 <= 9.5 puts
        // the boat on the bed, tilted to its normal. In deeper water it rides level.
        if (w - vehicle.lodHeight <= h) {
            q.y = h + 0.5f * vehicle.boxHeight;
            reduced_detail::standOn(m, n, heading, q);
        } else {
            q.y = w + vehicle.lodHeight;
            const Vec3 up(0.0f, 1.0f, 0.0f);
            const Vec3 h3 = ground::normalised(heading);
            reduced_detail::place(m, ground::crossOf(up, h3), up, h3, q);
        }
    } else {
        const float y = own->getPosition().y;
        const reduced_detail::Ground below = reduced_detail::pathGround(bot, q.x, q.z);
        // A vehicle high above the ground sinks by one radius per tick instead of dropping at
        // once. With ground at 100 and radius 2, a height of 110 goes to 108, 106 and 104, and
        // then to the ground plus lodHeight.
        q.y = y > below.height && y - below.height > 2.0f * below.radius ? y - below.radius
                                                                         : below.height + vehicle.lodHeight;
        reduced_detail::standOn(m, below.normal, heading, q);
    }
    object->setTransformation(m, bot->getSide());
    move->setStatus(0);
    return true;
}

void passReachedStrategicNode(Bot* bot, float distance, float step) {
    // The distance is the one measured before the step, so a step at least that long has reached
    // the node. The larger bound keeps fast vehicles or long ticks from overshooting a node
    // without dropping it.
    if (distance <= std::max(step, bot->getMaxPathPosRemovalDistance()))
        bot->dropStrategicPathNode();
}

bool runLightMove(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryMoveToLight", __LINE__);
    BAPAMoveTo* move = openMove(statement, bot, "EntryMoveToLight", false, ok, finished);
    if (!move)
        return true;
    Information* own = nullptr;
    AIObject* object = reduced_detail::placedVehicle(bot, own);
    if (!object)
        return failStatement(ok, finished);
    ok = true;
    // An empty strategic path leaves the vehicle where it stands and counts as success.
    if (bot->getStrategicPathLength() == 0)
        return true;
    const MapPos goal = bot->getStrategicPathCoord(bot->getStrategicPathPosition());
    Vec3 q = own->getPosition();
    const Vec2 toGoal(static_cast<float>(goal.getX()) - q.x, static_cast<float>(goal.getZ()) - q.z);
    const Vec2 D = normalisedXZ(toGoal);
    GroundVehicle vehicle;
    readGroundVehicle(own, vehicle);
    const float step = 0.65f * vehicle.maxSpeed * reduced_detail::timeStep();
    const float before = reduced_detail::pathGround(bot, q.x, q.z).height;
    q.x += step * D.x;
    q.z += step * D.y;
    const reduced_detail::Ground after = reduced_detail::pathGround(bot, q.x, q.z);
    // Keeps the vehicle's height over the ground: at 12 over ground 10, a step to ground 11 gives
    // 13. Both heights must come from the same query, or the difference would build up tick by
    // tick.
    q.y = q.y - before + after.height;
    const Vec3 n = after.normal;
    const Vec3 right = ground::crossOf(n, Vec3(D.x, 0.0f, D.y));
    Mat4 m = own->getTransformation();
    reduced_detail::place(m, right, n, ground::crossOf(right, n), q);
    object->setTransformation(m, bot->getSide());
    move->setStatus(0);
    passReachedStrategicNode(bot, toGoal.getMagnitude(), step);
    return true;
}

}  // namespace quor::gw::ai
