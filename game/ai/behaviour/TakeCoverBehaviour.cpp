/*
 * Starts a cover behaviour with its urgencies at 0 and gives it two short ways out of an
 * evaluation: one keeps the stored urgency while the generator is on, the other switches it off.
 */
#include "game/ai/behaviour/TakeCoverBehaviour.h"

namespace quor::gw::ai {

TakeCoverBehaviour::TakeCoverBehaviour(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    bool generatorFits, const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve) {
    setIdentity(behaviourId, group, generator, generatorFits);
    setParameters(list);
    fillUrgencies(0.0f);
}

float TakeCoverBehaviour::quickPass(Bot* bot) {
    setTargetChanged(bot, false);
    if (initiated(bot))
        return getUrgency(bot);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

float TakeCoverBehaviour::letGo(Bot* bot) {
    // Flag and urgency are stored even when there is no generator to switch off.
    if (initiated(bot))
        unInitGenerator(bot);
    setTargetChanged(bot, false);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

}  // namespace quor::gw::ai
