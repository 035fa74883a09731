/*
 * Builds a single flight node towards the goal of an altitude list, ended by a position condition.
 * The bot's current plan is dealt with first, and only then are the list's kind and the aircraft
 * checked, so a list of the wrong kind also costs the bot a plan whose goal has changed.
 */
#include "game/ai/generator/BBPGotoWaypoint3d.h"

#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPConPosition.h"

#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos3;

PlanGenerator* BBPGotoWaypoint3d::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPGotoWaypoint3d(behaviourId));
}

BotScript* BBPGotoWaypoint3d::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    WaypointList* list = bot->getWaypoints();
    if (!list)
        return notInitiated(bot);
    if (bot->hasPlan()) {
        // Clearing the flag here makes one goal change cause one rebuild; the next call finds it
        // unset and keeps the plan.
        if (list->getGoalChanged()) {
            list->setGoalChanged(false);
            dropPlan(bot);
        } else if (rootBehaviourId(bot->getPlan()) == behaviourId) {
            return bot->getPlan();
        }
        // A valid plan of another behaviour stays for the caller to replace.
    } else {
        dropPlan(bot);
    }
    clearPlanState(bot);
    VehicleReads aircraft;
    const int kind = list->getId();
    if ((kind != WPKAltitudeMoveTo && kind != WPKAltitudePatrol) || !readVehicle(bot, aircraft, VNBody))
        return notInitiated(bot);
    Pos3 goal;
    if (!list->getGoalPoint(goal))
        return nullptr;
    PlanParts parts;
    // Arrival scales with the size of the aircraft: a radius of 5 ends the flight within 20 of the
    // goal.
    BAPCondition* arrived = parts.add(new BAPConPosition(goal, 4.0f * aircraft.radius));
    if (parts.failed())
        return nullptr;
    return parts.finish(parts.around(new BAPAMoveTo3d(bot, goal, goal, aircraft.topSpeed, aircraft.topSpeed, arrived,
                                         aircraft.driveControls, list->getMoveValue(), behaviourId),
                            arrived),
        this);
}

}  // namespace quor::gw::ai
