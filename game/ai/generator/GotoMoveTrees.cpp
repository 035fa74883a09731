/*
 * Assembles the move trees of the goto-waypoint generators, with PlanParts recording whether a
 * node is missing. gotoMoveEnd first settles how the move stops; goalMove turns that into a stop
 * condition and a path-finding move. standardMoveTree then adds the pose or the look-ahead and
 * puts the wrapper around the result. Since the builders return null after a failure, the state of
 * the parts is checked before a node is built on another.
 */
#include "game/ai/generator/GotoMoveTrees.h"

#include "game/ai/api/AIEnums.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPInfoWrapper.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// Five degrees.
constexpr float kLookAheadAngle = 0.0872664600610733f;
// A retargeted patrol ends within this of its new goal (or the waypoint radius when larger); a soldier's
// fresh patrol within the smaller of the two.
constexpr float kRetargetRadius = 50.0f;

}  // namespace

// The retarget test comes before the mover, so a soldier's retargeted patrol takes the larger
// radius and only his fresh one the smaller. With a waypoint radius of 20 these are 50 and 20;
// with 80 they are 80 and 50. Other movers on a fresh patrol use the larger of reach and waypoint
// radius: 12 and 20 give 20.
MoveEnd gotoMoveEnd(GotoMover mover, GotoPath path, int kind, float reach, float waypointRadius) {
    const bool retarget = path == GotoPath::Retarget;
    if (kind == WPKPatrol) {
        if (retarget)
            return {true, std::max(kRetargetRadius, waypointRadius), waypointRadius};
        if (mover == GotoMover::Soldier)
            return {true, std::min(waypointRadius, kRetargetRadius), waypointRadius};
        return {true, std::max(reach, waypointRadius), waypointRadius};
    }
    // A fresh ground move stops within 1 of the goal. A retargeted one has no stop of its own, and
    // its radius of 1 is then not read by goalMove.
    if (mover == GotoMover::Ground)
        return {!retarget, 1.0f, 0.5f * waypointRadius};
    return {false, 0.0f, waypointRadius};
}

BAPStatement* goalMove(PlanParts& parts, Bot* bot, const Pos3& goal, const VehicleReads& vehicle, const MoveEnd& end,
    int behaviourId) {
    if (parts.failed())
        return nullptr;
    // Nearness is measured on the ground plane, so the goal's height does not matter. Without a
    // goal end the condition is constantly false, and the move is not stopped by it.
    BAPCondition* stop =
        end.atGoal ? static_cast<BAPCondition*>(parts.add(new BAPConPosition(Pos2(goal.x, goal.z), end.radius)))
                   : parts.add(new BAPConFalse());
    // The move takes the stop condition in its constructor, so a missing condition has to be
    // caught before the move is made.
    if (parts.failed())
        return nullptr;
    return parts.around(new BAPAMoveToFinding(bot, goal, vehicle.topSpeed, vehicle.topSpeed, stop,
                            vehicle.driveControls, behaviourId, true, end.goalRadius),
        stop);
}

BAPStatement* lookAhead(PlanParts& parts, Bot* bot, const VehicleReads& vehicle, int behaviourId) {
    if (parts.failed())
        return nullptr;
    BAPCondition* never = parts.add(new BAPConFalse());
    if (parts.failed())
        return nullptr;
    return parts.around(new BAPALookAhead(bot, kLookAheadAngle, never, vehicle.lookControls, behaviourId), never);
}

// Works without PlanParts, so a missing pose does not mark the caller's build as failed. For the
// same reason the condition must be deleted by hand when there is no pose to take it.
BAPStatement* createPosePlan(int behaviourId) {
    BAPCondition* always = checkPointer(new BAPConTrue());
    if (!always)
        return nullptr;
    auto* pose = checkPointer(new BAPASoldierPose(SPStanding, always, behaviourId));
    if (!pose)
        delete always;
    return pose;
}

BotScript* standardMoveTree(Bot* bot, const Pos3& goal, const VehicleReads& vehicle, const MoveEnd& end,
    GotoMover mover, int behaviourId, void* generator) {
    PlanParts parts;
    BAPStatement* move = goalMove(parts, bot, goal, vehicle, end, behaviourId);
    BAPStatement* body = move;
    // After a failed move no pose is made, as it would not yet belong to any tree.
    if (mover == GotoMover::Soldier && !parts.failed()) {
        // Without its pose the soldier still moves.
        if (BAPStatement* pose = createPosePlan(behaviourId)) {
            parts.add(pose);
            auto* serial = parts.add(new BAPCombinerSerial(behaviourId));
            if (parts.failed())
                return nullptr;
            // The order matters in a serial: the soldier stands up first and moves afterwards.
            parts.append(serial, pose);
            parts.append(serial, move);
            body = serial;
        }
    } else if (mover != GotoMover::Soldier && vehicle.lookAhead) {
        BAPStatement* look = lookAhead(parts, bot, vehicle, behaviourId);
        auto* parallel = parts.failed() ? nullptr : parts.add(new BAPCombinerParallel(behaviourId, false));
        if (parts.failed())
            return nullptr;
        parts.append(parallel, move);
        parts.append(parallel, look);
        body = parallel;
    }
    // Catches a failed move that went through neither branch, before the wrapper is built around a
    // null body.
    if (parts.failed())
        return nullptr;
    return parts.finish(parts.around(new BAPIWMoveTo(goal, body, behaviourId), body), generator);
}

}  // namespace quor::gw::ai
