/*
 * Keeps a waypoint urgency per bot, apart from the behaviour's own urgency, and adds it to the
 * move inclination. A full evaluation recomputes it from the waypoints when the bot's current and
 * ordered positions differ, and otherwise carries the stored value on.
 */
#include "game/ai/behaviour/BBMoveToFixed.h"

#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

BBMoveToFixed::BBMoveToFixed(unsigned char behaviourId, unsigned char group)
    : BotBehaviour(nullptr, nullptr), mFixedUrgency(0.0f, mMaxBots) {
    setIdentity(behaviourId, group, nullptr, false);
}

float BBMoveToFixed::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation) {
        setTargetChanged(bot, false);
        bot->addToMoveInclination(mFixedUrgency.get(bot));
        return 0.0f;
    }
    const float radio = radioMoveFactor(bot);
    float fixed = mFixedUrgency.get(bot);
    ISAI* sai = aiMain ? aiMain->getSAI(bot->getSide()) : nullptr;
    if (sai && sai->getBotCurrentPos(bot) != sai->getBotOrderedPos(bot)) {
        Information* own = ownInformation(bot);
        fixed = own ? waypointUrgency(bot, own->getPosition()) : 0.0f;
    }
    if (orderFactorApplies(bot, getBehaviourId()))
        fixed *= orderFactor(bot);
    // The scaled value is stored and is the next starting point while the positions agree, so the
    // factors compound: 0.8 under a combined factor of 0.5 becomes 0.4, then 0.2.
    fixed = fixed * radio * factor;
    mFixedUrgency.set(bot, fixed);
    if (!(fixed > 0.0f)) {
        setTargetChanged(bot, false);
        return 0.0f;
    }
    setTargetChanged(bot, waypointGoalChanged(bot));
    bot->addToMoveInclination(fixed);
    return 0.0f;
}

}  // namespace quor::gw::ai
