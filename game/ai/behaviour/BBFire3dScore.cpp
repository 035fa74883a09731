// The aircraft fire behaviour's scores: of the enemies the bot spotted, and of those around it that it has not.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BBFire3dEvaluation.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// A record without the unit plug-in counts as strength 0, so a part that cannot fight adds nothing
// to the threat sum in secondPass.
float strengthOf(Information& record, int type) {
    auto* unit = static_cast<IPIUnit*>(record.getPlugIn(IPTUnit));
    return unit ? unit->getBattleStrength(type) : 0.0f;
}

}  // namespace

// Fills the candidate step by step and returns true only if the target can be scored. After false
// the candidate may be half filled, so callers must drop it. The spotted record may be null, as
// secondPass passes it; the position then comes from the target's own record.
bool BBFire3d::prepare(Evaluation& e, unsigned int handle, const Bot::SpottedObject* spotted, Candidate& c) {
    Information* target = lookUpInformation(handle);
    if (!target || target->getSide() == e.side)
        return false;
    c.target = target;
    // The primary object decides how the target moves and whether it counts as airborne, while
    // strength type and value still come from the target itself. With no primary object, or no
    // record of one for this side, the target stands in for it.
    IAIObject* primary = target->getAIObject() ? target->getAIObject()->getPrimaryObject() : nullptr;
    c.primary = primary ? lookUpInformation(primary->getInformation(e.side)) : nullptr;
    if (!c.primary)
        c.primary = target;
    c.primaryMobile = static_cast<IPIMobile*>(c.primary->getPlugIn(IPTMobile));
    c.airborne = c.primary->isOfType(ITAir);
    IPIPhysical* physical = scorableBody(e, target);
    // The own strength type indexes the tables as well.
    if (!physical || e.ownType < 0 || e.ownType >= e.strengthTypes || givenUp(e, handle))
        return false;
    c.targetType = physical->getStrengthType();
    c.attack = attackFactor(e, handle);

    c.position = spotted ? spotted->position : target->getPosition();
    // The estimate is given the position found so far and has the last word on it, so distance,
    // direction and area test below must come after this call.
    if (c.primaryMobile)
        c.primaryMobile->getPositionEstimate(c.position);
    const Vec3 toTarget = c.position - e.ownPos;
    // The floor of 0.5 keeps the division below finite when the bot and the target share a
    // position.
    c.distance = std::max(toTarget.getMagnitude(), 0.5f);
    const Vec3 dir = toTarget * (1.0f / c.distance);

    c.pick = pickFireWeapon(*e.ownArmament, c.targetType, spotted);
    // Written as a negated comparison so that a value that is not a number is rejected along with
    // zero and negative ones.
    if (!(c.pick.value > 0.0f))
        return false;
    const float maxRange = c.pick.maxRange;
    c.geometry = geometryOf(e, c.airborne, c.primaryMobile, *c.primary, dir, c.distance, maxRange);
    c.area = e.areaFactor;
    if (e.ownMobile && !e.own->isOfType(ITAir) && e.area && !e.area->isInside(c.position))
        c.area *= 0.75f;
    // Aircraft score higher the nearer they are, other targets the farther away they are. With a
    // range of 100, an aircraft at 75 gets 0.5 and one at 150 gets 0; a ground target at 150 gets
    // 0.5 and reaches the cap of 1 at 300.
    c.rangeFactor = c.airborne ? std::max(0.0f, 1.0f - c.distance / (1.5f * maxRange))
                               : std::min(1.0f, c.distance / (3.0f * maxRange));
    // For unit vectors this gives 2 dead ahead, 1 abeam and 0.5 from 120 degrees off the nose
    // onwards. The scores multiply it by 0.5, so a target behind still keeps a quarter of the
    // weight.
    c.facing = std::max(0.5f, dir.dot(e.ownForward) + 1.0f);
    c.doubling = c.airborne && e.ownArmament->isAntiAircraft() ? 2.0f : 1.0f;
    return true;
}

// Needs a candidate for which prepare returned true, since the target is used unchecked. The skip
// flag tells a target that must be left out from one that merely scored 0.
float BBFire3d::firstPassScore(Evaluation& e, Bot::SpottedObject& spotted, Candidate& c, bool& skip) {
    Information& target = *c.target;
    // A lost target fades with the time since it was last seen: after 20 units of game time the
    // factor is 1 / (0.05 * 20 + 1) = 0.5.
    const float visibility = spotted.outOfSight ? 1.0f / (0.05f * (e.now - spotted.lostSightTime) + 1.0f) : 1.0f;
    // The line of fire is tested only for a bot that cannot move, and only within 89 percent of
    // the weapon's range.
    if (!e.ownMobile && c.distance <= 0.89f * c.pick.maxRange) {
        Vec3 point;
        target.getTransformation().transformVec(spotted.localPoint, point);
        if (lineOfFireBlocked(e, target, c.primaryMobile, point, e.bot->getLodLevel() != 0)) {
            skip = true;
            return 0.0f;
        }
    }
    const float common = c.attack * c.geometry * visibility * c.pick.value * c.rangeFactor * 0.5f * c.facing;
    if (target.isOfType(ITTargetTemperature))
        return c.doubling * temperatureValue(e, target, spotted.handle, c.targetType, c.area) * common;
    if (!target.hasPlugIn(IPTUnit) || !vehicleOccupied(spotted.handle, e.side)) {
        skip = true;
        return 0.0f;
    }
    float threat = 0.0f;
    const float v = unitValue(e, target, spotted.handle, c.targetType, c.area, threat);
    float score = c.doubling * v * common;
    // A target whose summed strength does not exceed the bot's threshold keeps about a third of
    // its score, so it wins only when the dangerous ones score low.
    if (threat <= static_cast<float>(e.bot->getHarmlessThrsh()))
        score *= 0.33f;
    return score;
}

// Sorts the unspotted enemies into three rankings: best for threats and temperature targets,
// harmless for weak ones, and structure, whose scores are also summed for the caller.
void BBFire3d::secondPass(Evaluation& e, Best& best, Best& harmless, Best& structure, float& structureSum) {
    if (!aiEnvironment)
        return;
    IAIEnvironment::Handles around;
    aiEnvironment->getEnemyObjects(around, e.bot, -1.0f);
    for (unsigned int handle : around) {
        Candidate c;
        // Spotted enemies are left to the first pass, so no target is scored by both. The
        // candidate is built anew for each handle, which keeps values of the previous one out.
        if (e.bot->getSpottedObjectFromHandle(handle) || !prepare(e, handle, nullptr, c))
            continue;
        Information& target = *c.target;
        if (!withinReach(e, target.getPosition(), c.distance, c.pick.maxRange))
            continue;
        const float common = c.attack * c.geometry * c.pick.value * c.rangeFactor * 0.5f * c.facing;
        if (target.isOfType(ITTargetTemperature)) {
            // The area factor of each target, as the first pass has it.
            const float v = c.doubling * temperatureValue(e, target, handle, c.targetType, c.area);
            consider(e, handle, v * common, c.pick.index, best);
        } else if (!target.isOfType(ITStructure) && (!target.hasPlugIn(IPTUnit) || vehicleOccupied(handle, e.side))) {
            float threat = 0.0f, v = 0.0f;
            if (target.hasPlugIn(IPTUnit)) {
                forEachPart(target, handle, e.side, [&](Information& part, unsigned int partHandle) {
                    const float strength = strengthOf(part, e.ownType);
                    threat += strength;
                    auto* body = static_cast<IPIPhysical*>(part.getPlugIn(IPTPhysical));
                    const int partType = body ? body->getStrengthType() : c.targetType;
                    const float against =
                        partType >= 0 && partType < e.strengthTypes ? e.ownUnit->getBattleStrength(partType) : 0.0f;
                    // Each part weighs its temperature by the strength on both sides. With
                    // temperature 0.5, strength 4 against the bot, 2 for the bot against the part
                    // and an order factor of 1, the part adds 0.5 * (4 + 2) = 3.
                    v += orderFactorOf(e, partHandle) * part.getTemperature() * (strength + against);
                });
            }
            const float score = v * common;
            if (threat > static_cast<float>(e.bot->getHarmlessThrsh()))
                consider(e, handle, score, c.pick.index, best);
            else if (score > harmless.score)
                harmless = {handle, score, c.pick.index};
        } else {
            // The range factor is worked out again in its ground form, so it does not depend on
            // whether the primary object is an aircraft.
            const float rf = std::min(1.0f, c.distance / (3.0f * c.pick.maxRange));
            const float score =
                c.pick.value * rf * 0.5f * c.facing * target.getTemperature() * orderFactorOf(e, handle);
            structureSum += score;
            if (score > structure.score)
                structure = {handle, score, c.pick.index};
        }
    }
}

}  // namespace quor::gw::ai
