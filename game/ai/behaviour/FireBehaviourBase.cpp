/*
 * Carries a fire evaluation from reading the bot's own unit to handing target and weapon to the
 * generator. A full evaluation runs beginEvaluation, then readOwnUnit, then consider for scored
 * targets, and ends in choose, settleFallback or stand; keepUp replays the stored urgency in
 * between. The Evaluation passed through these steps gathers the orders met and the previous
 * target's fresh score, while the feedback records outlive it in the behaviour, keyed by target
 * handle.
 */
#include "game/ai/behaviour/FireBehaviourBase.h"

#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/FireTerms.h"
#include "game/ai/generator/BBPFire.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {

FireBehaviourBase::FireBehaviourBase(unsigned char behaviourId, unsigned char group, BBPFire* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mKeptWeapons(-1, mMaxBots) {
    setUpWithTargets(behaviourId, group, generator, list);
    if (generator)
        generator->setUrgencyGenerator(this);
}

FireBehaviourBase::~FireBehaviourBase() = default;

BBPFire* FireBehaviourBase::fireGenerator() const { return static_cast<BBPFire*>(planner()); }

FireBehaviourBase::BBPFeedback* FireBehaviourBase::getBBPFeedback(unsigned int handle) {
    // The index operator inserts an empty entry for a new handle, so merely asking about a target
    // creates its record. After a failed allocation the entry stays null and the next call tries
    // again.
    std::unique_ptr<BBPFeedback>& record = mFeedback[handle];
    if (!record)
        record.reset(checkPointer(new (std::nothrow) BBPFeedback()));
    return record.get();
}

void FireBehaviourBase::initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag) {
    // The target is read back from the bot's stored one, so setTarget has to run before this.
    const unsigned int target = getTarget(bot);
    bot->setFiringTarget(target);
    if (BBPFire* generator = fireGenerator())
        generator->init(bot, target, weaponIndex, wrapperFlag, secondFlag);
}

float FireBehaviourBase::stand(Bot* bot, bool targetChanged) {
    setTargetChanged(bot, targetChanged);
    bot->setFiringTarget(0xFFFFFFFFu);
    unInitGenerator(bot);
    setTarget(bot, 0xFFFFFFFFu);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

// Sweeps at most once per 60 s of game time, because each sweep looks up every handle in the map.
void FireBehaviourBase::cleanFeedback(float now) {
    if (!(now - mFeedbackCleanUpTime > 60.0f))
        return;
    for (auto it = mFeedback.begin(); it != mFeedback.end();)
        it = lookUpInformation(it->first) ? std::next(it) : mFeedback.erase(it);
    mFeedbackCleanUpTime = now;
}

float FireBehaviourBase::keepUp(Bot* bot) {
    if (!initiated(bot)) {
        setTargetChanged(bot, false);
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    // The target's record has gone since the last full evaluation: the generator is switched off
    // and the change flagged, but unlike in stand the stored handle is left as it is.
    if (!lookUpInformation(getTarget(bot))) {
        setTargetChanged(bot, true);
        bot->setFiringTarget(0xFFFFFFFFu);
        unInitGenerator(bot);
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    setTargetChanged(bot, false);
    const float stored = getUrgency(bot);
    bot->addToFireInclination(stored);
    return stored;
}

bool FireBehaviourBase::beginEvaluation(Bot* bot, Evaluation& e) {
    return beginEvaluation(bot, e, ownInformation(bot));
}

bool FireBehaviourBase::beginEvaluation(Bot* bot, Evaluation& e, Information* own) {
    e.bot = bot;
    e.now = aiTimer ? aiTimer->getGameTime() : 0.0f;
    e.armour = aiSettings ? aiSettings->getArmourClassValues() : nullptr;
    // Without an armour table the count is 0, which makes scorableBody refuse every strength type,
    // so the null table is never indexed.
    e.strengthTypes = aiSettings && e.armour ? aiSettings->getNBattleStrengths() : 0;
    e.side = bot->getSide();
    cleanFeedback(e.now);
    e.own = own;
    if (!e.own)
        return false;
    e.ownPos = e.own->getPosition();
    return true;
}

bool FireBehaviourBase::readOwnUnit(Evaluation& e) {
    // The armament is tested after the call because the call is what fills it in.
    return readOwnUnit(e, static_cast<IPIMobile*>(e.own->getPlugIn(IPTMobile)), e.own) && e.ownArmament;
}

bool FireBehaviourBase::readOwnUnit(Evaluation& e, IPIMobile* mobile, Information* mover) {
    auto* ownPhysical = static_cast<IPIPhysical*>(e.own->getPlugIn(IPTPhysical));
    e.ownMobile = mobile;
    e.ownMover = mover;
    e.ownUnit = static_cast<IPIUnit*>(e.own->getPlugIn(IPTUnit));
    e.ownArmament = armamentViewOf(*e.own);
    // On this return the type, speed, orders, area and previous target still hold their defaults,
    // so the evaluation must not go on to scoring.
    if (!ownPhysical || !e.ownUnit)
        return false;
    e.ownType = ownPhysical->getStrengthType();
    e.ownTop = e.ownMobile && mover ? maxSpeedOf(*mover) : 0.0f;
    e.ordered = e.bot->isTakingOrders() && e.bot->isOrderedBehaviour(getBehaviourId());
    if (e.ordered)
        e.orderList = e.bot->getOrderList(getBehaviourId());
    e.area = orderedArea(e.bot);
    e.areaFactor = !e.area || e.area->isInside(e.ownPos) ? 1.0f : 0.75f;
    e.prevTarget = getTarget(e.bot);
    return true;
}

float FireBehaviourBase::orderFactorOf(Evaluation& e, unsigned int handle) {
    // Stops searching once as many handles matched as the list holds: with two ordered handles,
    // the call after the second match returns 1 at once. An empty list also ends here, since such
    // an order is applied to the whole result in choose or settleFallback.
    if (!e.ordered || e.orderedMet >= static_cast<int>(e.orderList.size()))
        return 1.0f;
    if (std::find(e.orderList.begin(), e.orderList.end(), handle) == e.orderList.end())
        return 1.0f;
    ++e.orderedMet;
    return orderFactor(e.bot);
}

void FireBehaviourBase::consider(Evaluation& e, unsigned int handle, float score, int weapon, Best& best, bool known) {
    // The previous target's score is noted even when it is not the best, since choose needs it for
    // the comparison.
    if (handle == e.prevTarget) {
        e.prevFound = true;
        e.prevScore = score;
        e.prevPick = weapon;
    }
    // Being strict, this keeps the first of equal scores, and a score of 0 never becomes the best.
    if (score > best.score)
        best = {handle, score, weapon, known};
}

float FireBehaviourBase::choose(Evaluation& e, const Best& best, float factor) {
    Bot* bot = e.bot;
    const float radio = fireRadioFactor(bot);
    setTarget(bot, best.handle);
    int handedOn = mKeptWeapons.get(bot);
    // A previous score of 0.5 counts as 0.6 here, so a rival at 0.58 does not replace it and one
    // at 0.65 does. This keeps the bot from flipping between targets of nearly equal worth.
    if (e.prevFound && 1.2f * e.prevScore > best.score) {
        setTarget(bot, e.prevTarget);
        // The kept target's own choice of weapon, not the one of the candidate that did not replace it.
        handedOn = e.prevPick;
    } else {
        // From here on the flag means that the target was kept, which is how setTargetChanged
        // reads it below.
        e.prevFound = false;
    }
    handOn(bot, handedOn, best);
    // The urgency follows the best candidate's score even when the previous target was kept.
    float bestScore = best.score;
    if (e.ordered && e.orderList.empty())
        bestScore *= orderFactor(bot);
    setTargetChanged(bot, !e.prevFound);
    const float urgency = settle(bot, radio * factor * DecleiningSlopeCurve::calculate(2.0f * bestScore));
    bot->addToFireInclination(urgency);
    return urgency;
}

void FireBehaviourBase::handOn(Bot* bot, int weapon, const Best&) { initializeGenerator(bot, weapon, false, false); }

float FireBehaviourBase::settleFallback(Evaluation& e, float used, float curveScore) {
    Bot* bot = e.bot;
    float urgency = settle(bot, fireRadioFactor(bot) * used * DecleiningSlopeCurve::calculate(2.0f * curveScore));
    // The inclination receives the urgency before the order factor, which then scales only the
    // stored and returned value; choose applies that factor inside the curve instead.
    bot->addToFireInclination(urgency);
    if (e.ordered && e.orderList.empty())
        urgency = settle(bot, urgency * orderFactor(bot));
    return urgency;
}

}  // namespace quor::gw::ai
