#pragma once
// The goto-waypoint generator of ground vehicles: the standard move tree with the look-ahead of a vehicle
// that looks independently of its steering. A running plan is kept for a new goal farther than 4 x top
// speed from its target.
#include "game/ai/generator/BBPGotoWaypoint.h"

namespace quor::gw::ai {

class BBPGotoWaypoint2d final : public BBPGotoWaypoint {
public:
    explicit BBPGotoWaypoint2d(int behaviourId) : behaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;

private:
    int behaviourId;
};

}  // namespace quor::gw::ai
