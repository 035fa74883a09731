#pragma once
// The goto-waypoint generator of aircraft: a flight to the goal of an altitude list within reach of it,
// rebuilt whenever the goal changes. Any other list leaves the aircraft without a plan.
#include "game/ai/generator/BBPGotoWaypoint.h"

namespace quor::gw::ai {

class BBPGotoWaypoint3d final : public BBPGotoWaypoint {
public:
    explicit BBPGotoWaypoint3d(int behaviourId) : behaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;

private:
    int behaviourId;
};

}  // namespace quor::gw::ai
