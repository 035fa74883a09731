#pragma once
// The aircraft's take-cover generator: it needs no threat and no cover. The plan releases the view and the
// buttons, rolls three quarters of a turn to a side drawn once per plan and flies to the point two turn radii
// out on that side. A running plan of this generator is always kept.
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPTakeCover3d final : public BBPPattern {
public:
    explicit BBPTakeCover3d(int behaviourId) : behaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    virtual void init(Bot* bot) { forceInitiated(bot); }
    BotScript* createPlan(Bot* bot) override;

private:
    int behaviourId;
};

}  // namespace quor::gw::ai
