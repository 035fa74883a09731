/*
 * Turns the scored targets of one round into an urgency, with a regular and a fallback category.
 * calculateUrgency prepares the Evaluation, lets search fill the Round and leaves the end to
 * conclude, which chooses, falls back or stands down. sightKnown, areaFactorAt and the offer
 * methods are the steps for a single target, and the known mark set there travels with the best
 * target to the generator.
 */
#include "game/ai/behaviour/HeavyFireBehaviour.h"

#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/BBPFire2d.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

void HeavyFireBehaviour::initializeGenerator(Bot* bot, int weaponIndex, bool wrapperFlag, bool secondFlag, bool known) {
    const unsigned int target = getTarget(bot);
    bot->setFiringTarget(target);
    BBPFire* generator = fireGenerator();
    if (!generator)
        return;
    // The implementation type is what makes the static_cast valid. The init in the other branch
    // has no parameter for the known mark, so it is dropped there.
    if (generator->getImplementationType() == 2)
        static_cast<BBPFire2d*>(generator)->init(bot, target, weaponIndex, wrapperFlag, secondFlag, known);
    else
        generator->init(bot, target, weaponIndex, wrapperFlag, secondFlag);
}

void HeavyFireBehaviour::handOn(Bot* bot, int weapon, const Best& best) {
    initializeGenerator(bot, weapon, false, false, best.known);
}

float HeavyFireBehaviour::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    Information* own = ownInformation(bot);
    return calculateUrgency(bot, fullEvaluation, factor, own,
        own ? static_cast<IPIMobile*>(own->getPlugIn(IPTMobile)) : nullptr);
}

// Takes the mobile view apart from the own record, so that what moves the unit may be something
// else, such as the vehicle of a gun seat. A null view leaves the mover null and the top speed 0.
float HeavyFireBehaviour::calculateUrgency(Bot* bot, bool fullEvaluation, float factor, Information* own,
    IPIMobile* mobile) {
    if (!fullEvaluation)
        return keepUp(bot);
    Evaluation e;
    // The order matters: readOwnUnit dereferences the own record that beginEvaluation has just
    // checked. This form does not demand an armament, which is why sightKnown tests for it.
    if (!beginEvaluation(bot, e, own) || !readOwnUnit(e, mobile, mobile ? mobile->getInformation() : nullptr))
        return stand(bot, true);
    if (own->hasPlugIn(IPTControlInfo) && own->getObject())
        e.ownControl = static_cast<AIObjectControlInfo*>(own->getObject()->getPlugIn(AIOFControlInfo));
    Round round;
    search(e, round);
    return conclude(e, round, factor);
}

float HeavyFireBehaviour::conclude(Evaluation& e, Round& round, float factor) {
    // Any positive regular score wins, even 0.01 against a fallback of 0.9.
    if (round.regular.score > 0.0f)
        return choose(e, round.regular, factor);
    Bot* bot = e.bot;
    const Best& fallback = round.fallback;
    if (!(fallback.score > 0.0f))
        return stand(bot, !e.prevFound);
    setTargetChanged(bot, !e.prevFound);
    // The target is stored first because initializeGenerator reads it back. A fallback does not go
    // through the 1.2 comparison of choose.
    setTarget(bot, fallback.handle);
    initializeGenerator(bot, fallback.weapon, false, false, fallback.known);
    return settleFallback(e, fallback.score, fallback.score);
}

// The sighting is complete only when this returns true; an early return leaves the later fields
// unset.
bool HeavyFireBehaviour::sightKnown(Evaluation& e, unsigned int handle, Sighting& s) {
    s.target = lookUpInformation(handle);
    IPIPhysical* body = scorableBody(e, s.target);
    if (!body || !e.ownArmament || givenUp(e, handle))
        return false;
    s.type = body->getStrengthType();
    s.attack = attackFactor(e, handle);
    auto* mobile = static_cast<IPIMobile*>(s.target->getPlugIn(IPTMobile));
    s.tpos = s.target->getPosition();
    if (mobile)
        mobile->getPositionEstimate(s.tpos);
    // The lower bound keeps the division below from hitting 0. For a target 0.2 away the distance
    // reads 0.5 and the direction has a length of 0.4 instead of 1.
    s.dist = std::max((s.tpos - e.ownPos).getMagnitude(), 0.5f);
    s.dir = (s.tpos - e.ownPos) * (1.0f / s.dist);
    // No spotted record and no nearest distance are given, so neither misses nor minimum ranges
    // affect this pick.
    s.pick = pickFireWeapon(*e.ownArmament, s.type, nullptr);
    if (!(s.pick.value > 0.0f))
        return false;
    s.g = geometryOf(e, s.target->isOfType(ITAir), mobile, *s.target, s.dir, s.dist, s.pick.maxRange);
    // The path finder is asked about the recorded position, whereas the distance comes from the
    // estimated one.
    return withinReach(e, s.target->getPosition(), s.dist, s.pick.maxRange);
}

float HeavyFireBehaviour::areaFactorAt(Evaluation& e, const Pos3& tpos) {
    // With the bot and the target both outside the ordered area the factor is 0.75 * 0.75 =
    // 0.5625. Without an own mobile view the target's place makes no difference.
    return e.ownMobile && e.area && !e.area->isInside(tpos) ? 0.75f * e.areaFactor : e.areaFactor;
}

void HeavyFireBehaviour::offer(Evaluation& e, Round& round, bool harmless, unsigned int handle, float score,
    int weapon) {
    // Harmless targets bypass consider, so they never update the previous target's score.
    if (harmless)
        offerFallback(round, handle, score, weapon, true);
    else
        consider(e, handle, score, weapon, round.regular, true);
}

void HeavyFireBehaviour::offerFallback(Round& round, unsigned int handle, float score, int weapon, bool known) {
    if (score > round.fallback.score)
        round.fallback = {handle, score, weapon, known};
}

}  // namespace quor::gw::ai
