/*
 * Multiplies the waypoint urgency by the radio, order and decision factors and, when the product
 * is positive, starts the waypoint generator. A light evaluation repeats the stored urgency, or 0
 * if the generator is not initiated, and adds it to the move inclination.
 */
#include "game/ai/behaviour/BBMoveTo.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/generator/BBPGotoWaypoint.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

BBMoveTo::BBMoveTo(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mGoto(dynamic_cast<BBPGotoWaypoint*>(generator)) {
    setIdentity(behaviourId, group, generator, mGoto != nullptr);
    setParameters(list);
}

float BBMoveTo::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation) {
        setTargetChanged(bot, false);
        if (!initiated(bot))
            setUrgency(bot, 0.0f);
        const float kept = getUrgency(bot);
        bot->addToMoveInclination(kept);
        return kept;
    }
    const float radio = radioMoveFactor(bot);
    Information* own = ownInformation(bot);
    float waypoints = own ? waypointUrgency(bot, own->getPosition()) : 0.0f;
    if (orderFactorApplies(bot, getBehaviourId()))
        waypoints *= orderFactor(bot);
    const float urgency = waypoints * radio * factor;
    setUrgency(bot, urgency);
    // The negated test also catches a product that is not a number. The flag is read before the
    // generator is switched off, so it tells whether the bot was following waypoints until now;
    // nothing is added to the inclination.
    if (!(urgency > 0.0f)) {
        setTargetChanged(bot, initiated(bot));
        unInitGenerator(bot);
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    setTargetChanged(bot, waypointGoalChanged(bot));
    if (mGoto)
        mGoto->init(bot);
    bot->addToMoveInclination(urgency);
    return settle(bot, urgency);
}

}  // namespace quor::gw::ai
