#pragma once
// Runs the bot's idle plan: its urgency is the decision pass's factor itself, so idling wins whenever no
// other behaviour exceeds what the bot's orders, memory and last choice give it.
#include "game/ai/behaviour/BotBehaviour.h"

namespace quor::gw::ai {

class BBPIdle;

class BBIdle final : public BotBehaviour {
public:
    BBIdle(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, UrgeCurve* curve, float* weights);

    // Initiates the idle generator by its type, then the urgency is factor.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // Only the urgency goes back to 1.
    void reset(Bot* bot) override { setUrgency(bot, 1.0f); }

private:
    BBPIdle* mIdle;
};

}  // namespace quor::gw::ai
