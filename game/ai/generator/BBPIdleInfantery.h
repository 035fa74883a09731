#pragma once
// The idle generator of soldiers: the resting plan of the ground vehicles. The plan variables are cleared on
// every call, also when the plan is kept; any plan that is not kept is deleted.
#include "game/ai/generator/BBPIdle.h"

namespace quor::gw::ai {

class BBPIdleInfantery final : public BBPIdle {
public:
    using BBPIdle::BBPIdle;
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getType() override { return 3; }
    BotScript* createPlan(Bot* bot) override;
};

}  // namespace quor::gw::ai
