/*
 * Turns a bot's waypoint list into a move plan for the movers that use ground lists.
 * followWaypoints first reads the orders, then either keeps the running plan, retargets it or
 * drops it and builds a new one. The goal-changed flag on the list and the plan the bot already
 * holds decide between these, so a call without a new goal changes nothing while a plan of the
 * behaviour runs.
 */
#include "game/ai/generator/BBPGotoWaypoint.h"

#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/GotoMoveTrees.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPInfoWrapper.h"

namespace quor::gw::ai {

namespace {

bool groundList(int kind) { return kind == WPKMoveTo || kind == WPKPatrol; }

// Compares squared distances on the ground plane, so height plays no part. With a top speed of 10
// the limit is 40: an offset of 30 in x and 40 in z gives 2500 against 1600, which is far.
bool farFrom(const Pos3& target, const Pos3& goal, float topSpeed) {
    const float dx = goal.x - target.x, dz = goal.z - target.z;
    const float limit = 4.0f * topSpeed;
    return dx * dx + dz * dz > limit * limit;
}

}  // namespace

bool BBPGotoWaypoint::readOrders(Bot* bot, WaypointList*& list, VehicleReads& vehicle) {
    list = bot->getWaypoints();
    return list && readVehicle(bot, vehicle, VNBody);
}

bool BBPGotoWaypoint::startAfresh(Bot* bot, WaypointList& list, int& kind, Pos3& goal) {
    dropPlan(bot);
    clearPlanState(bot);
    kind = list.getId();
    return !list.getWayPointError() && list.getGoalPoint(goal);
}

BotScript* BBPGotoWaypoint::followWaypoints(Bot* bot, int behaviourId, GotoMover mover) {
    WaypointList* list = nullptr;
    VehicleReads vehicle;
    if (!isInitiated(bot) || !readOrders(bot, list, vehicle))
        return notInitiated(bot);
    const float reach = 4.0f * vehicle.radius;
    if (holdsPlanOf(bot, behaviourId)) {
        // A blocked list returns before the flag is cleared, so the new goal is still pending once
        // the error is gone.
        if (!list->getGoalChanged() || list->getWayPointError())
            return bot->getPlan();
        list->setGoalChanged(false);
        if (auto* wrapper = dynamic_cast<BAPIWMoveTo*>(bot->getPlan())) {
            const int kind = list->getId();
            if (!groundList(kind)) {
                dropPlan(bot);
                return nullptr;
            }
            Pos3 goal;
            if (!list->getGoalPoint(goal))
                return nullptr;
            // The equality flips the test by mover: a ground vehicle keeps its plan when the goal
            // is far, any other mover when it is near.
            if (farFrom(wrapper->getPosition(), goal, vehicle.topSpeed) == (mover == GotoMover::Ground))
                return bot->getPlan();
            dropPlan(bot);
            clearPlanState(bot);
            return standardMoveTree(bot, goal, vehicle,
                gotoMoveEnd(mover, GotoPath::Retarget, kind, reach, list->getWayPointRadius()), mover, behaviourId,
                this);
        }
    }
    int kind = 0;
    Pos3 goal;
    // startAfresh comes first, so the old plan is gone even when the list turns out to be of
    // another kind.
    if (!startAfresh(bot, *list, kind, goal) || !groundList(kind))
        return nullptr;
    return standardMoveTree(bot, goal, vehicle,
        gotoMoveEnd(mover, GotoPath::Build, kind, reach, list->getWayPointRadius()), mover, behaviourId, this);
}

}  // namespace quor::gw::ai
