#pragma once
// The aircraft's evasive plan: one flight to a point 45 degrees off the own heading, above the own height
// when the aircraft flies higher over the ground than the obstacle, else below it.
#include "game/ai/generator/BBPAvoidCollision.h"

namespace quor::gw::ai {

class BBPAvoidCollision3d final : public BBPAvoidCollision {
public:
    explicit BBPAvoidCollision3d(int behaviourId) : BBPAvoidCollision(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;
};

}  // namespace quor::gw::ai
