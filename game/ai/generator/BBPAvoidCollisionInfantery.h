#pragma once
// The soldier's evasive plan: stand up first, then step 45 degrees off the heading while that point lies in
// the free box, else shift it further sideways and, by where that lands, back off a little, head for the
// waypoint goal, or both.
#include "game/ai/generator/BBPAvoidCollision.h"

namespace quor::gw::ai {

class BBPAvoidCollisionInfantery final : public BBPAvoidCollision {
public:
    explicit BBPAvoidCollisionInfantery(int behaviourId) : BBPAvoidCollision(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;

private:
    // The move after standing up, when the evasion point lies outside the free box.
    BAPStatement* sideMove(Bot* bot, const Situation& s, const Evasion& e);
};

}  // namespace quor::gw::ai
