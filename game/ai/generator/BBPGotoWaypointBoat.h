#pragma once
// The goto-waypoint generator of boats: the standard move tree to the list's goal, a patrol that resets the
// controls after each leg, and on a beach-landing list inside its zone a landing run straight at the goal
// with the bow held down. Every new goal rebuilds the plan.
#include "core/Vector.h"
#include "game/ai/generator/BBPGotoWaypoint.h"

namespace quor::gw::ai {

class WaypointList;
struct VehicleReads;

class BBPGotoWaypointBoat final : public BBPGotoWaypoint {
public:
    explicit BBPGotoWaypointBoat(int behaviourId) : behaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;

private:
    // MoveTo-wrapper(goal) { Serial { Parallel-any { move, look-ahead }, ResetControls(all) } }.
    BotScript* patrolTree(Bot* bot, const quor::tal2::Pos3& goal, const VehicleReads& boat, WaypointList& list);
    // MoveTo-wrapper(zone centre) { Serial { While(true) { Parallel-any { direct move, look-ahead, pitch held }
    // } } }; null without a zone.
    BotScript* landingTree(Bot* bot, const quor::tal2::Pos3& goal, const VehicleReads& boat, WaypointList& list);

    int behaviourId;
};

}  // namespace quor::gw::ai
