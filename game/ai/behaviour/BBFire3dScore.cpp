// The aircraft fire behaviour's scores: of the enemies the bot spotted, and of those around it that it has not.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BBFire3dEvaluation.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/player/AIPlayer.h"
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

float strengthOf(Information& record, int type) {
    auto* unit = static_cast<IPIUnit*>(record.getPlugIn(IPTUnit));
    return unit ? unit->getBattleStrength(type) : 0.0f;
}

// The target and then each of its secondary objects that resolves, with its handle.
template <class Visit>
void forEachPart(Information& target, unsigned int handle, int side, Visit visit) {
    visit(target, handle);
    AIObject* object = target.getObject();
    if (!object)
        return;
    int it = object->getFirstSecondaryObjectIterator();
    for (AIObject* secondary = object->getSecondaryObject(it); secondary; secondary = object->getSecondaryObject(it)) {
        const unsigned int part = secondary->getInformation(side);
        Information* record = lookUpInformation(part);
        if (!record)
            return;
        visit(*record, part);
    }
}

}  // namespace

bool BBFire3d::prepare(Evaluation& e, unsigned int handle, const Bot::SpottedObject* spotted, Candidate& c) {
    Information* target = lookUpInformation(handle);
    if (!target || target->getSide() == e.side)
        return false;
    c.target = target;
    IAIObject* primary = target->getAIObject() ? target->getAIObject()->getPrimaryObject() : nullptr;
    c.primary = primary ? lookUpInformation(primary->getInformation(e.side)) : nullptr;
    if (!c.primary)
        c.primary = target;
    c.primaryMobile = static_cast<IPIMobile*>(c.primary->getPlugIn(IPTMobile));
    c.airborne = c.primary->isOfType(ITAir);
    auto* physical = static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical));
    if (!physical || target->isOfType(ITLowPriority) || target->isOfType(ITVegetation) ||
        target->isOfType(ITNoTemperature) || physical->getHealth() <= 0.0f)
        return false;
    c.targetType = physical->getStrengthType();
    // Strength types index the armour and strength tables.
    if (c.targetType < 0 || c.targetType >= e.strengthTypes || e.ownType < 0 || e.ownType >= e.strengthTypes)
        return false;
    BBPFeedback* feedback = getBBPFeedback(handle);
    if (feedback && e.now - feedback->time < 20.0f)
        return false;
    float attackTime = 0.0f;
    if (e.bot->isAttacking(handle, attackTime))
        c.attack = 1.5f - 0.5f * std::clamp((e.now - attackTime) / 30.0f, 0.0f, 1.0f);

    c.position = spotted ? spotted->position : target->getPosition();
    if (c.primaryMobile)
        c.primaryMobile->getPositionEstimate(c.position);
    const Vec3 toTarget = c.position - e.ownPos;
    c.distance = std::max(toTarget.getMagnitude(), 0.5f);
    const Vec3 dir = toTarget * (1.0f / c.distance);

    c.pick = pickFireWeapon(*e.ownArmament, c.targetType, spotted);
    if (!(c.pick.value > 0.0f))
        return false;
    const float maxRange = c.pick.maxRange;
    const Vec3 tvel = c.primaryMobile ? c.primaryMobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
    const float tspeed = tvel.getMagnitude();
    const bool antiAircraft = e.ownArmament->isAntiAircraft();
    bool decided = false;
    if (!e.own->isOfType(ITAir) && c.airborne) {
        if (!antiAircraft && (c.distance > 0.5f * maxRange || tspeed > 15.0f))
            c.geometry = 0.0f, decided = true;
        else if (antiAircraft && c.distance < 0.9f * maxRange)
            c.geometry = 1.0f, decided = true;
    }
    if (!decided) {
        if (!c.primaryMobile || c.distance <= maxRange) {
            c.geometry = c.primaryMobile ? 1.0f / (0.5f * tspeed + 1.0f) : 1.0f;
        } else {
            const Vec3 ownVel = e.ownMobile ? e.ownMobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
            c.geometry = chaseGeometry(dir, tvel, ownVel, maxSpeedOf(*c.primary), e.ownTop);
        }
    }
    c.area = e.areaFactor;
    if (e.ownMobile && !e.own->isOfType(ITAir) && e.area && !e.area->isInside(c.position))
        c.area *= 0.75f;
    c.rangeFactor = c.airborne ? std::max(0.0f, 1.0f - c.distance / (1.5f * maxRange))
                               : std::min(1.0f, c.distance / (3.0f * maxRange));
    c.facing = std::max(0.5f, dir.dot(e.ownForward) + 1.0f);
    c.doubling = c.airborne && antiAircraft ? 2.0f : 1.0f;
    return true;
}

float BBFire3d::firstPassScore(Evaluation& e, Bot::SpottedObject& spotted, Candidate& c, bool& skip) {
    Information& target = *c.target;
    const float visibility = spotted.outOfSight ? 1.0f / (0.05f * (e.now - spotted.lostSightTime) + 1.0f) : 1.0f;
    if (!e.ownMobile && c.distance <= 0.89f * c.pick.maxRange && aiEnvironment) {
        Vec3 point;
        target.getTransformation().transformVec(spotted.localPoint, point);
        if (c.primaryMobile) {
            Pos3 ahead;
            c.primaryMobile->getPositionEstimate(e.now, ahead);
            point += Vec3(ahead) - Vec3(target.getPosition());
        }
        AIPlayer* player = e.bot->getPlayer();
        const Pos3 camera = player ? Pos3(player->getCameraTransformation().at(3)) : e.ownPos;
        const IAIEnvironment::AIObjects ignore{e.own->getAIObject(), target.getAIObject()};
        if (aiEnvironment->collideLineWithWorld(camera, point, ignore, e.bot->getLodLevel() != 0, 0.7f, true)) {
            skip = true;
            return 0.0f;
        }
    }
    const float armour = e.armour[c.targetType];
    const float ownStrength = e.ownUnit->getBattleStrength(c.targetType);
    const float common = c.attack * c.geometry * visibility * c.pick.value * c.rangeFactor * 0.5f * c.facing;
    if (target.isOfType(ITTargetTemperature))
        return c.doubling * c.area * orderFactorOf(e, spotted.handle) * armour * target.getTemperature() * ownStrength *
               common;
    if (!target.hasPlugIn(IPTUnit) || !vehicleOccupied(spotted.handle, e.side)) {
        skip = true;
        return 0.0f;
    }
    float threat = 0.0f, v = 0.0f;
    forEachPart(target, spotted.handle, e.side, [&](Information& part, unsigned int handle) {
        const float strength = strengthOf(part, e.ownType);
        threat += strength;
        v += c.area * orderFactorOf(e, handle) * armour * (ownStrength + part.getTemperature() + strength);
    });
    float score = c.doubling * v * common;
    if (threat <= static_cast<float>(e.bot->getHarmlessThrsh()))
        score *= 0.33f;
    return score;
}

void BBFire3d::secondPass(Evaluation& e, Best& best, Best& harmless, Best& structure, float& structureSum) {
    if (!aiEnvironment)
        return;
    IAIEnvironment::Handles around;
    aiEnvironment->getEnemyObjects(around, e.bot, -1.0f);
    for (unsigned int handle : around) {
        Candidate c;
        if (e.bot->getSpottedObjectFromHandle(handle) || !prepare(e, handle, nullptr, c))
            continue;
        Information& target = *c.target;
        const Pos3& at = target.getPosition();
        const bool unreachable =
            e.ownMobile && aiPathfinding && !aiPathfinding->isValidPosition(vehicleNumberOf(*e.own), Vec2(at.x, at.z));
        if (!(c.distance <= 0.89f * c.pick.maxRange) && !unreachable)
            continue;
        const float common = c.attack * c.geometry * c.pick.value * c.rangeFactor * 0.5f * c.facing;
        const float ownStrength = e.ownUnit->getBattleStrength(c.targetType);
        if (target.isOfType(ITTargetTemperature)) {
            // The area factor of each target, as the first pass has it.
            const float v = c.doubling * c.area * orderFactorOf(e, handle) * e.armour[c.targetType] *
                            target.getTemperature() * ownStrength;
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
                    v += orderFactorOf(e, partHandle) * part.getTemperature() * (strength + against);
                });
            }
            const float score = v * common;
            if (threat > static_cast<float>(e.bot->getHarmlessThrsh()))
                consider(e, handle, score, c.pick.index, best);
            else if (score > harmless.score)
                harmless = {handle, score, c.pick.index};
        } else {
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
