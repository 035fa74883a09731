#pragma once
// The ground vehicles' and boats' evasive plan: one emergency move straight to where a ray up to 30 degrees
// off the own heading leaves the vehicle's free box.
#include "game/ai/generator/BBPAvoidCollision.h"

namespace quor::gw::ai {

class BBPAvoidCollision2d final : public BBPAvoidCollision {
public:
    explicit BBPAvoidCollision2d(int behaviourId) : BBPAvoidCollision(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;
    // The turn of the ray from the own heading v (radians) for the obstacle's heading w and offset D.
    static float turnAngle(const Vec2& v, const Vec2& w, const Vec2& D);
};

}  // namespace quor::gw::ai
