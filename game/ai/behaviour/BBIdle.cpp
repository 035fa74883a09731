/*
 * Prepares the idle generator in the way its type asks for and passes the decision factor on to
 * settle, whose result is the urgency.
 */
#include "game/ai/behaviour/BBIdle.h"

#include "game/ai/generator/BBPIdle.h"

namespace quor::gw::ai {

BBIdle::BBIdle(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, UrgeCurve* curve,
    float* weights)
    : BotBehaviour(weights, curve), mIdle(dynamic_cast<BBPIdle*>(generator)) {
    setIdentity(behaviourId, group, generator, mIdle != nullptr);
    fillUrgencies(1.0f);
    fillTargetFlags(0);
}

float BBIdle::calculateUrgency(Bot* bot, bool, float factor) {
    // A generator of another class leaves mIdle null through the cast; the urgency is still
    // settled then.
    if (mIdle) {
        if (mIdle->getType() == 1)
            mIdle->init(bot);
        else if (mIdle->getType() == 2)
            mIdle->init(50.0f, bot);
        else if (mIdle->getType() == 3)
            mIdle->init(bot);
    }
    return settle(bot, factor);
}

}  // namespace quor::gw::ai
