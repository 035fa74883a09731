#include "game/ai/behaviour/BBFire3d.h"

#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BBFire3dEvaluation.h"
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

#include <new>

namespace quor::gw::ai {

BBFire3d::BBFire3d(unsigned char behaviourId, unsigned char group, BBPFire* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mKeptWeapons(-1, mMaxBots) {
    setParameters(list);
    setIdentity(behaviourId, group, generator, generator != nullptr);
    allocateTargets();
    fillUrgencies(0.0f);
    if (generator)
        generator->setUrgencyGenerator(this);
}

BBFire3d::~BBFire3d() = default;

BBFire3d::BBPFeedback* BBFire3d::getBBPFeedback(unsigned int handle) {
    std::unique_ptr<BBPFeedback>& record = mFeedback[handle];
    if (!record)
        record.reset(checkPointer(new (std::nothrow) BBPFeedback()));
    return record.get();
}

void BBFire3d::initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag) {
    const unsigned int target = getTarget(bot);
    bot->setFiringTarget(target);
    if (auto* generator = static_cast<BBPFire*>(planner()))
        generator->init(bot, target, weaponIndex, wrapperFlag, secondFlag);
}

float BBFire3d::stand(Bot* bot, bool targetChanged) {
    setTargetChanged(bot, targetChanged);
    bot->setFiringTarget(0xFFFFFFFFu);
    unInitGenerator(bot);
    setTarget(bot, 0xFFFFFFFFu);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

void BBFire3d::cleanFeedback(float now) {
    if (!(now - mFeedbackCleanUpTime > 60.0f))
        return;
    for (auto it = mFeedback.begin(); it != mFeedback.end();)
        it = lookUpInformation(it->first) ? std::next(it) : mFeedback.erase(it);
    mFeedbackCleanUpTime = now;
}

float BBFire3d::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation) {
        if (!initiated(bot)) {
            setTargetChanged(bot, false);
            setUrgency(bot, 0.0f);
            return 0.0f;
        }
        if (!lookUpInformation(getTarget(bot))) {
            setTargetChanged(bot, true);
            bot->setFiringTarget(0xFFFFFFFFu);
            unInitGenerator(bot);
            setUrgency(bot, 0.0f);
            return 0.0f;
        }
        setTargetChanged(bot, false);
        bot->addToFireInclination(getUrgency(bot));
        return getUrgency(bot);
    }

    Evaluation e;
    e.bot = bot;
    e.now = aiTimer ? aiTimer->getGameTime() : 0.0f;
    e.armour = aiSettings ? aiSettings->getArmourClassValues() : nullptr;
    e.strengthTypes = aiSettings && e.armour ? aiSettings->getNBattleStrengths() : 0;
    e.side = bot->getSide();
    cleanFeedback(e.now);
    e.own = ownInformation(bot);
    auto* ownBody = e.own ? static_cast<IPIPhysical*>(e.own->getPlugIn(IPTPhysical)) : nullptr;
    e.ownUnit = e.own ? static_cast<IPIUnit*>(e.own->getPlugIn(IPTUnit)) : nullptr;
    e.ownArmament = e.own ? armamentViewOf(*e.own) : nullptr;
    if (!ownBody || !e.ownUnit || !e.ownArmament)
        return stand(bot, true);
    e.ownMobile = static_cast<IPIMobile*>(e.own->getPlugIn(IPTMobile));
    e.ownType = ownBody->getStrengthType();
    e.ownTop = e.ownMobile ? maxSpeedOf(*e.own) : 0.0f;
    e.ownPos = e.own->getPosition();
    e.ownForward = Vec3(e.own->getTransformation().at(2));
    e.ordered = bot->isTakingOrders() && bot->isOrderedBehaviour(getBehaviourId());
    if (e.ordered)
        e.orderList = bot->getOrderList(getBehaviourId());
    e.area = orderedAreaOf(bot);
    e.areaFactor = !e.area || e.area->isInside(e.ownPos) ? 1.0f : 0.75f;
    e.prevTarget = getTarget(bot);
    const int prevWeapon = mKeptWeapons.get(bot);

    Best best, harmless, structure;
    float structureSum = 0.0f;
    for (Bot::SpottedObject* spotted : bot->getSpottedEnemyRecords()) {
        Candidate c;
        bool skip = false;
        if (!spotted || !prepare(e, spotted->handle, spotted, c))
            continue;
        const float score = firstPassScore(e, *spotted, c, skip);
        if (!skip)
            consider(e, spotted->handle, score, c.pick.index, best);
    }
    if (!e.prevFound)
        secondPass(e, best, harmless, structure, structureSum);

    const float radio = fireRadioFactor(bot);
    if (!(best.score > 0.0f)) {
        if (!(harmless.score > 0.0f) && !(structureSum > 0.0f))
            return stand(bot, !e.prevFound);
        setTargetChanged(bot, !e.prevFound);
        float used = structureSum;
        if (harmless.score > 0.0f) {
            setTarget(bot, harmless.handle);
            initializeGenerator(bot, harmless.weapon, false, false);
            used = harmless.score;
        } else {
            // Nothing that fights back: the generator is told so through both flags.
            setTarget(bot, structure.handle);
            initializeGenerator(bot, structure.weapon, true, true);
        }
        float urgency =
            settle(bot, radio * used * DecleiningSlopeCurve::calculate(2.0f * (harmless.score + structureSum)));
        bot->addToFireInclination(urgency);
        if (e.ordered && e.orderList.empty())
            urgency = settle(bot, urgency * orderFactor(bot));
        return urgency;
    }
    setTarget(bot, best.handle);
    int handedOn = mKeptWeapons.get(bot);
    if (e.prevFound && 1.2f * e.prevScore > best.score) {
        setTarget(bot, e.prevTarget);
        mKeptWeapons.set(bot, prevWeapon);
        // The kept target's own choice of weapon, not the one of the candidate that did not replace it.
        handedOn = e.prevPickedWeapon;
    } else {
        e.prevFound = false;
    }
    initializeGenerator(bot, handedOn, false, false);
    float bestScore = best.score;
    if (e.ordered && e.orderList.empty())
        bestScore *= orderFactor(bot);
    setTargetChanged(bot, !e.prevFound);
    const float urgency = settle(bot, radio * factor * DecleiningSlopeCurve::calculate(2.0f * bestScore));
    bot->addToFireInclination(urgency);
    return urgency;
}

}  // namespace quor::gw::ai
