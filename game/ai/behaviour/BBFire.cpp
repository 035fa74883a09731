/*
 * Chooses a target and weapon for a gunner by running the spotted enemies through one shared
 * Evaluation. The own unit's data is read into it first, and a failed precondition on the way ends
 * in stand. The loop then scores the enemies one at a time while consider keeps the leader in
 * Best, which choose finally turns into an urgency. The jitter methods supply a repeatable factor
 * for each pair of equipment and target.
 */
#include "game/ai/behaviour/BBFire.h"

#include "core/Random.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BBFireEvaluation.h"
#include "game/ai/behaviour/BehaviourTerms.h"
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

// The static cast is unchecked, so the type number must be the one that belongs to View.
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
    : FireBehaviourBase(behaviourId, group, generator, list, curve, weights) {
    mJitterCurve.reset(new (std::nothrow) CustomCurve(&CustomCurve::modifiedSoftStepFunc, 0.0f, 1.0f, 0.03f));
    checkPointer(mJitterCurve.get());
}

BBFire::~BBFire() = default;

float BBFire::jitterDraw(unsigned int equipment, unsigned int target) {
    quor::tal2::Random draw;
    // Seeding from the pair makes the draw repeatable, so a target's jitter does not flicker
    // between evaluations. Equipment 7 with target 5 gives seed 17, as does equipment 5 with
    // target 6.
    draw.setSeed(equipment + 2u * target);
    return draw.getUniform();
}

float BBFire::jitter(unsigned int equipment, unsigned int target) const {
    const float u = jitterDraw(equipment, target);
    // If the curve could not be allocated, the result is a neutral 1 for every target.
    return mJitterCurve ? mJitterCurve->calculate(u, true) : 1.0f;
}

float BBFire::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation)
        return keepUp(bot);
    Evaluation e;
    if (!beginEvaluation(bot, e))
        return stand(bot, true);
    // A unit neither air nor naval in water deeper than 0.75 does not fire: over ground at 3,
    // water at 4 is too deep and water at 3.5 is not.
    if (!e.own->isOfType(ITAir) && !e.own->isOfType(ITNaval) && aiEnvironment &&
        aiEnvironment->getWaterLevel(e.ownPos.x, e.ownPos.z) - aiEnvironment->getHeight(e.ownPos.x, e.ownPos.z) > 0.75f)
        return stand(bot, true);
    if (!readOwnUnit(e))
        return stand(bot, true);
    if (!e.ownMobile && e.own->hasPlugIn(IPTControlInfo) && e.own->getObject())
        e.ownControl = static_cast<AIObjectControlInfo*>(e.own->getObject()->getPlugIn(AIOFControlInfo));
    e.exposedSoldier = exposedSoldierOf(*e.own);
    if (e.exposedSoldier) {
        AIPlayer* player = bot->getPlayer();
        IAIObject* soldier = player ? player->getSoldier() : nullptr;
        auto* physical =
            viewIn<IPIPhysical>(soldier ? lookUpInformation(soldier->getInformation(e.side)) : nullptr, IPTPhysical);
        // Without a player, a soldier or its physical plug-in, the unit's own type stands in.
        e.soldierType = physical ? physical->getStrengthType() : e.ownType;
    }

    Best best;
    for (Bot::SpottedObject* spotted : bot->getSpottedEnemyRecords()) {
        if (!spotted)
            continue;
        // A skipped target scores 0, and as the previous target it still counts as found.
        const Scored scored = scoreTarget(e, *spotted);
        consider(e, spotted->handle, scored.score, scored.weapon, best);
    }
    // Comes after the loop because prevFound depends on the targets seen there. The negated
    // comparison also sends a NaN score this way.
    if (!(best.score > 0.0f))
        return stand(bot, !e.prevFound);
    return choose(e, best, factor);
}

}  // namespace quor::gw::ai
