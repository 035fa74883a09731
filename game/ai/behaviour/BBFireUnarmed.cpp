/*
 * Picks a target for a bot that has nothing to fire with, and returns an urgency of 0 on every
 * path. The result leaves by other ways: the stored target, the changed flag and a fire
 * inclination added to the bot. A full evaluation scores the sightings and stores the inclination
 * per bot; the calls in between only add the stored value again while the target still exists.
 */
#include "game/ai/behaviour/BBFireUnarmed.h"

#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/FireTerms.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"

#include <algorithm>
#include <list>

namespace quor::gw::ai {

namespace {

constexpr float kFarthest = 250.0f;

// Which enemies the bot was ordered to fire at, each handle counted once as it is met.
struct Orders {
    Bot* bot;
    bool ordered;
    std::list<unsigned int> handles;
    std::size_t met = 0;

    // Stops searching once as many matches were found as the list has entries, which also covers
    // an empty list. Each match uses up one count, so callers should ask once per record.
    float factorOf(unsigned int handle) {
        if (!ordered || met >= handles.size() || std::find(handles.begin(), handles.end(), handle) == handles.end())
            return 1.0f;
        ++met;
        return orderFactor(bot);
    }
};

}  // namespace

// There are no weights, curve or generator, since the urgency is not computed from any. The
// inclination starts at 0 for each bot, so a light evaluation before the first full one adds
// nothing.
BBFireUnarmed::BBFireUnarmed(unsigned char behaviourId, unsigned char group)
    : BotBehaviour(nullptr, nullptr), mInclination(0.0f, mMaxBots) {
    setIdentity(behaviourId, group, nullptr, false);
    allocateTargets();
    fillUrgencies(0.0f);
}

float BBFireUnarmed::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation) {
        if (!lookUpInformation(getTarget(bot))) {
            setTargetChanged(bot, true);
            bot->setFiringTarget(0xFFFFFFFFu);
            mInclination.set(bot, 0.0f);
        } else {
            setTargetChanged(bot, false);
            bot->addToFireInclination(mInclination.get(bot));
        }
        return 0.0f;
    }
    const float now = aiTimer ? aiTimer->getGameTime() : 0.0f;
    const float* armour = aiSettings ? aiSettings->getArmourClassValues() : nullptr;
    // Without armour values the count is 0, so the range test in the loop rejects every target
    // before the missing table could be read.
    const int strengthTypes = armour ? aiSettings->getNBattleStrengths() : 0;
    const int side = bot->getSide();
    Information* own = ownInformation(bot);
    auto* ownPhysical = own ? static_cast<IPIPhysical*>(own->getPlugIn(IPTPhysical)) : nullptr;
    if (!ownPhysical) {
        setTargetChanged(bot, true);
        mInclination.set(bot, 0.0f);
        return 0.0f;
    }
    const bool ownMobile = own->hasPlugIn(IPTMobile);
    const int ownType = ownPhysical->getStrengthType();
    const Pos3 ownPos = own->getPosition();
    IAIStrategicArea* area = orderedArea(bot);
    // A bot outside its ordered area scores at 0.75. If it is mobile and the target lies outside
    // as well, the two cuts multiply to 0.5625.
    const float areaFactor = !area || area->isInside(ownPos) ? 1.0f : 0.75f;
    Orders orders{bot, bot->isTakingOrders() && bot->isOrderedBehaviour(getBehaviourId()), {}};
    if (orders.ordered)
        orders.handles = bot->getOrderList(getBehaviourId());

    // Read before the loop, because the loop overwrites the stored target whenever a better score
    // turns up.
    const unsigned int prevTarget = getTarget(bot);
    bool prevFound = false;
    float prevScore = 0.0f;
    float best = 0.0f;
    for (Bot::SpottedObject* spotted : bot->getSpottedEnemyRecords()) {
        Information* target = spotted ? lookUpInformation(spotted->handle) : nullptr;
        auto* physical = target ? static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical)) : nullptr;
        if (!physical || target->getSide() == side || target->isOfType(ITLowPriority) ||
            target->isOfType(ITVegetation) || target->isOfType(ITNoTemperature) || physical->getHealth() <= 0.0f)
            continue;
        const int targetType = physical->getStrengthType();
        if (targetType < 0 || targetType >= strengthTypes)
            continue;
        Pos3 tpos = spotted->position;
        if (auto* mobile = static_cast<IPIMobile*>(target->getPlugIn(IPTMobile)))
            mobile->getPositionEstimate(tpos);
        const float dist = std::max((tpos - ownPos).getMagnitude(), 0.5f);
        if (dist > kFarthest)
            continue;
        const float visibility = spotted->outOfSight ? 1.0f / (0.05f * (now - spotted->lostSightTime) + 1.0f) : 1.0f;
        const float ordered = orders.factorOf(spotted->handle);
        float f = areaFactor;
        if (ownMobile && area && !area->isInside(tpos))
            f *= 0.75f;
        // The score falls in proportion to distance: a target at 10 is divided by 3, one at 100 by
        // 30.
        const float divisor = std::max(0.1f, 0.3f * dist);
        float score = 0.0f;
        if (target->isOfType(ITTargetTemperature)) {
            score = f * ordered * armour[targetType] * target->getTemperature() * visibility / divisor;
        } else {
            if (!target->hasPlugIn(IPTUnit) || !vehicleOccupied(spotted->handle, side))
                continue;
            float threat = 0.0f;
            float v = 0.0f;
            auto add = [&](Information& record, float orderedFactor) {
                auto* unit = static_cast<IPIUnit*>(record.getPlugIn(IPTUnit));
                const float strength = unit ? unit->getBattleStrength(ownType) : 0.0f;
                threat += strength;
                v += f * orderedFactor * armour[targetType] * (record.getTemperature() + strength);
            };
            forEachPart(*target, spotted->handle, side, [&](Information& record, unsigned int partHandle) {
                // The target's own factor was already asked for above, and asking again would use
                // up another count of the order list. Only the other parts are looked up here.
                add(record, &record == target ? ordered : orders.factorOf(partHandle));
            });
            score = v * visibility / divisor;
            if (threat <= static_cast<float>(bot->getHarmlessThrsh()))
                score *= 0.33f;
        }
        // Reached only by a target that passed the tests above, so a previous target that is now
        // out of range or unoccupied counts as not found.
        if (spotted->handle == prevTarget) {
            prevFound = true;
            prevScore = score;
        }
        if (score > best) {
            best = score;
            setTarget(bot, spotted->handle);
        }
    }
    // Calls to fire and for cover raise the inclination, and a call to hold fire lowers it, down
    // to 0 at strength 1. Strengths of 0.5 for fire, 0 for cover and 0.5 for holding give 1.5 * 1
    // * 0.5 = 0.75.
    const float radio = (1.0f + radioStrength(menu::RMLocalFire, bot)) *
                        (1.0f + radioStrength(menu::RMLocalCoverMe, bot)) *
                        (1.0f - radioStrength(menu::RMLocalHoldFire, bot));
    // With no score above 0 the loop has not touched the stored target, so it counts as changed
    // only if the previous one was not among the scored sightings.
    if (!(best > 0.0f)) {
        setTargetChanged(bot, !prevFound);
        bot->setFiringTarget(0xFFFFFFFFu);
        mInclination.set(bot, 0.0f);
        return 0.0f;
    }
    // Keeps the previous target unless the new one is clearly better, which stops the bot from
    // switching back and forth. With a previous score of 10, a best of 11 keeps it and 13 replaces
    // it. From here on prevFound means that the old target was kept.
    if (prevFound && 1.2f * prevScore > best)
        setTarget(bot, prevTarget);
    else
        prevFound = false;
    // An order that names no targets matched nothing in the loop, so its factor is applied once to
    // the best score instead.
    if (orders.ordered && orders.handles.empty())
        best *= orderFactor(bot);
    setTargetChanged(bot, !prevFound);
    const float inclination = radio * factor * DecleiningSlopeCurve::calculate(2.0f * best);
    // Stored so that the light evaluations can add the same amount until the next full one.
    mInclination.set(bot, inclination);
    bot->addToFireInclination(inclination);
    return 0.0f;
}

}  // namespace quor::gw::ai
