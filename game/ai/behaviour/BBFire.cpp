#include "game/ai/behaviour/BBFire.h"

#include "core/Random.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BBFireEvaluation.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/FireTerms.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

namespace {

template <class View>
View* viewIn(Information* record, int type) {
    return record ? static_cast<View*>(record->getPlugIn(type)) : nullptr;
}

bool exposedSoldierOf(Information& own) {
    AIObject* object = own.getObject();
    auto* unit = object ? static_cast<AIObjectUnit*>(object->getPlugIn(AIOFUnit)) : nullptr;
    auto* kind = unit ? dynamic_cast<const AITemplateUnit*>(unit->getTemplate()) : nullptr;
    return kind && kind->getHasExposedSoldier();
}

}  // namespace

BBFire::BBFire(unsigned char behaviourId, unsigned char group, BBPFire* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mKeptWeapons(-1, mMaxBots) {
    setParameters(list);
    setIdentity(behaviourId, group, generator, generator != nullptr);
    allocateTargets();
    fillUrgencies(0.0f);
    if (generator)
        generator->setUrgencyGenerator(this);
    mJitterCurve.reset(new (std::nothrow) CustomCurve(&CustomCurve::modifiedSoftStepFunc, 0.0f, 1.0f, 0.03f));
    checkPointer(mJitterCurve.get());
}

BBFire::~BBFire() = default;

BBPFire* BBFire::fireGenerator() const { return static_cast<BBPFire*>(planner()); }

BBFire::BBPFeedback* BBFire::getBBPFeedback(unsigned int handle) {
    std::unique_ptr<BBPFeedback>& record = mFeedback[handle];
    if (!record)
        record.reset(checkPointer(new (std::nothrow) BBPFeedback()));
    return record.get();
}

float BBFire::jitterDraw(unsigned int equipment, unsigned int target) {
    quor::tal2::Random draw;
    draw.setSeed(equipment + 2u * target);
    return draw.getUniform();
}

float BBFire::jitter(unsigned int equipment, unsigned int target) const {
    const float u = jitterDraw(equipment, target);
    return mJitterCurve ? mJitterCurve->calculate(u, true) : 1.0f;
}

void BBFire::initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag) {
    const unsigned int target = getTarget(bot);
    bot->setFiringTarget(target);
    if (BBPFire* generator = fireGenerator())
        generator->init(bot, target, weaponIndex, wrapperFlag, secondFlag);
}

float BBFire::stand(Bot* bot, bool targetChanged) {
    setTargetChanged(bot, targetChanged);
    bot->setFiringTarget(0xFFFFFFFFu);
    unInitGenerator(bot);
    setTarget(bot, 0xFFFFFFFFu);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

void BBFire::cleanFeedback(float now) {
    if (!(now - mFeedbackCleanUpTime > 60.0f))
        return;
    for (auto it = mFeedback.begin(); it != mFeedback.end();)
        it = lookUpInformation(it->first) ? std::next(it) : mFeedback.erase(it);
    mFeedbackCleanUpTime = now;
}

float BBFire::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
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
        const float stored = getUrgency(bot);
        bot->addToFireInclination(stored);
        return stored;
    }

    Evaluation e;
    e.bot = bot;
    e.now = aiTimer ? aiTimer->getGameTime() : 0.0f;
    e.armour = aiSettings ? aiSettings->getArmourClassValues() : nullptr;
    e.strengthTypes = aiSettings && e.armour ? aiSettings->getNBattleStrengths() : 0;
    e.side = bot->getSide();
    cleanFeedback(e.now);

    e.own = ownInformation(bot);
    if (!e.own)
        return stand(bot, true);
    e.ownPos = e.own->getPosition();
    if (!e.own->isOfType(ITAir) && !e.own->isOfType(ITNaval) && aiEnvironment &&
        aiEnvironment->getWaterLevel(e.ownPos.x, e.ownPos.z) - aiEnvironment->getHeight(e.ownPos.x, e.ownPos.z) > 0.75f)
        return stand(bot, true);
    auto* ownPhysical = viewIn<IPIPhysical>(e.own, IPTPhysical);
    e.ownMobile = viewIn<IPIMobile>(e.own, IPTMobile);
    e.ownUnit = viewIn<IPIUnit>(e.own, IPTUnit);
    e.ownArmament = viewIn<IPIArmament>(e.own, IPTArmament);
    if (!ownPhysical || !e.ownUnit || !e.ownArmament)
        return stand(bot, true);
    if (!e.ownMobile && e.own->hasPlugIn(IPTControlInfo) && e.own->getObject())
        e.ownControl = static_cast<AIObjectControlInfo*>(e.own->getObject()->getPlugIn(AIOFControlInfo));
    e.ownType = ownPhysical->getStrengthType();
    e.ownTop = e.ownMobile ? maxSpeedOf(*e.own) : 0.0f;
    e.exposedSoldier = exposedSoldierOf(*e.own);
    if (e.exposedSoldier) {
        AIPlayer* player = bot->getPlayer();
        IAIObject* soldier = player ? player->getSoldier() : nullptr;
        auto* physical =
            viewIn<IPIPhysical>(soldier ? lookUpInformation(soldier->getInformation(e.side)) : nullptr, IPTPhysical);
        e.soldierType = physical ? physical->getStrengthType() : e.ownType;
    }
    e.ordered = bot->isTakingOrders() && bot->isOrderedBehaviour(getBehaviourId());
    if (e.ordered)
        e.orderList = bot->getOrderList(getBehaviourId());
    e.area = orderedAreaOf(bot);
    e.areaFactor = !e.area || e.area->isInside(e.ownPos) ? 1.0f : 0.75f;

    const unsigned int prevTarget = getTarget(bot);
    const int prevWeapon = mKeptWeapons.get(bot);
    bool prevFound = false;
    Scored prev;
    Scored best;
    for (Bot::SpottedObject* spotted : bot->getSpottedEnemyRecords()) {
        if (!spotted)
            continue;
        const Scored scored = scoreTarget(e, *spotted);
        if (spotted->handle == prevTarget) {
            prevFound = true;
            prev = scored;
        }
        if (scored.score > best.score) {
            best = scored;
            setTarget(bot, spotted->handle);
        }
    }

    const float radio = fireRadioFactor(bot);
    if (!(best.score > 0.0f))
        return stand(bot, !prevFound);
    int handedOn = mKeptWeapons.get(bot);
    if (prevFound && 1.2f * prev.score > best.score) {
        setTarget(bot, prevTarget);
        mKeptWeapons.set(bot, prevWeapon);
        // The kept target's own choice of weapon, not the one of the candidate that did not replace it.
        handedOn = prev.weapon;
    } else {
        prevFound = false;
    }
    initializeGenerator(bot, handedOn, false, false);
    float bestScore = best.score;
    if (e.ordered && e.orderList.empty())
        bestScore *= orderFactor(bot);
    setTargetChanged(bot, !prevFound);
    const float urgency = settle(bot, radio * factor * DecleiningSlopeCurve::calculate(2.0f * bestScore));
    bot->addToFireInclination(urgency);
    return urgency;
}

}  // namespace quor::gw::ai
