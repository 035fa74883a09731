/*
 * Converts the health lost by the bot's current equipment into an urgency through two response
 * curves, and starts the generator on full evaluations that find a physical body.
 */
#include "game/ai/behaviour/BBBailOut.h"

#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

BBBailOut::BBBailOut(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, UrgeCurve* curve,
    float* weights)
    : BotBehaviour(weights, curve), mBailOut(dynamic_cast<BBPBailOut*>(generator)) {
    setIdentity(behaviourId, group, generator, mBailOut != nullptr);
    // A light evaluation before the first full one therefore reads 0.
    fillUrgencies(0.0f);
}

float BBBailOut::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation)
        return getUrgency(bot);
    Information* own = ownInformation(bot);
    auto* body = own ? dynamic_cast<IPIPhysical*>(own->getPlugIn(IPTPhysical)) : nullptr;
    // Nothing known of the equipment: nothing to leave, and the generator stays as it is.
    if (!body) {
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    // Applied before the J curve, so an order shifts the input of that curve instead of scaling
    // the finished urgency.
    const float order = orderFactorApplies(bot, getBehaviourId()) ? orderFactor(bot) : 1.0f;
    const float damage = 1.0f - body->getHealth();
    const float urgency = JCurve::calculate(100.0f * (order * SCurve::calculate(damage)));
    // mBailOut is null if the constructor's cast failed, hence the test before its use.
    if (planner())
        mBailOut->init(bot);
    return settle(bot, factor * urgency);
}

}  // namespace quor::gw::ai
