#pragma once
// What the take-cover behaviours of vehicles, aircraft and soldiers share: a light evaluation that keeps the
// last urgency while the generator stays on for the bot and drops it otherwise, and the way they let go of
// a bot (generator off, urgency 0, target unchanged).
#include "game/ai/behaviour/BotBehaviour.h"

namespace quor::gw::ai {

class TakeCoverBehaviour : public BotBehaviour {
protected:
    TakeCoverBehaviour(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, bool generatorFits,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);

    // Target flag clear; the stored urgency while the generator is on for the bot, else 0 (stored).
    float quickPass(Bot* bot);
    // The generator off for the bot, the target flag clear, urgency 0 (stored); returns 0.
    float letGo(Bot* bot);
};

}  // namespace quor::gw::ai
