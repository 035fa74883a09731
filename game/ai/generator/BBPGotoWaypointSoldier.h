#pragma once
// The goto-waypoint generator of soldiers: the standard move tree after the standing pose, without
// look-ahead. A running plan is kept for a new goal within 4 x top speed of its target.
#include "game/ai/generator/BBPGotoWaypoint.h"

namespace quor::gw::ai {

class BBPGotoWaypointSoldier final : public BBPGotoWaypoint {
public:
    explicit BBPGotoWaypointSoldier(int behaviourId) : behaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;

private:
    int behaviourId;
};

}  // namespace quor::gw::ai
