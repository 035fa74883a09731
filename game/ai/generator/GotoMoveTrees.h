#pragma once
// The plan trees the goto-waypoint generators share: the path-finding move to the list's goal with the end
// its row gives, the look-ahead of a vehicle that looks independently of its steering, the soldier's
// standing pose, and the standard move tree that wraps them as a move to the goal.
#include "core/Vector.h"

namespace quor::gw::ai {

class BAPStatement;
class Bot;
class BotScript;
class PlanParts;
struct VehicleReads;

enum class GotoMover : int { Ground, Boat, Soldier };
// A plan built afresh, or rebuilt for a new goal while the plan of the last one was running.
enum class GotoPath : int { Build, Retarget };

// How a move ends: within the radius of the goal on the ground (atGoal) or never, and the goal radius its
// path search takes.
struct MoveEnd {
    bool atGoal;
    float radius;
    float goalRadius;
};

// The end of a move-to (kind 1) or patrol (kind 2) list's move per mover and path. Reach is 4 x the
// vehicle's radius.
MoveEnd gotoMoveEnd(GotoMover mover, GotoPath path, int kind, float reach, float waypointRadius);

// The move to the goal along a found path at the vehicle's top speed; null once the build failed.
BAPStatement* goalMove(PlanParts& parts, Bot* bot, const quor::tal2::Pos3& goal, const VehicleReads& vehicle,
    const MoveEnd& end, int behaviourId);
// The look along the vehicle's facing that never ends; null once the build failed.
BAPStatement* lookAhead(PlanParts& parts, Bot* bot, const VehicleReads& vehicle, int behaviourId);
// The soldier's standing pose while true; null when either node is missing (reported), nothing left over.
BAPStatement* createPosePlan(int behaviourId);

// MoveTo-wrapper(goal) { the move, beside the look-ahead when the vehicle wants one (ground, boat), or after
// the standing pose (soldier) }; its parent the generator; null when a node is missing.
BotScript* standardMoveTree(Bot* bot, const quor::tal2::Pos3& goal, const VehicleReads& vehicle, const MoveEnd& end,
    GotoMover mover, int behaviourId, void* generator);

}  // namespace quor::gw::ai
