#pragma once
// Makes a bot leave what it operates once that is damaged: the urgency rises with the damage of the bot's
// current equipment (0 while whole, above 1 before the factor once the damage is more than slight). Every
// full evaluation switches the bail-out generator on for the bot; its target flag is never cleared.
#include "game/ai/behaviour/BotBehaviour.h"

namespace quor::gw::ai {

class BBPBailOut;

class BBBailOut final : public BotBehaviour {
public:
    BBBailOut(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, UrgeCurve* curve,
        float* weights);

    // Light: the stored urgency. Full: factor J(100 o S(1 - health)), o the order factor when ordered.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

private:
    BBPBailOut* mBailOut;
};

}  // namespace quor::gw::ai
