#pragma once
// The idle generator of ground vehicles: a plan that resets all of the bot's controls on every pass and
// never ends. It keeps its own valid plan; a valid plan of another behaviour is left for the caller to
// replace, an invalid one it deletes.
#include "game/ai/generator/BBPIdle.h"

namespace quor::gw::ai {

class BAPStatement;

class BBPIdle2d final : public BBPIdle {
public:
    using BBPIdle::BBPIdle;
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getType() override { return 1; }
    BotScript* createPlan(Bot* bot) override;

    // While(true) { ResetControls(all) } for the behaviour, its parent the generator; null when a node is
    // missing.
    static BotScript* restingPlan(int behaviourId, void* generator);
};

}  // namespace quor::gw::ai
