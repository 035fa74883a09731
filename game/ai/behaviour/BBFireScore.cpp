// The fire behaviour's score of one spotted enemy.
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BBFireEvaluation.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/FireTerms.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// A missing record or one that cannot move counts as standing still.
float speedOf(Information* record) {
    auto* mobile = record ? static_cast<IPIMobile*>(record->getPlugIn(IPTMobile)) : nullptr;
    return mobile ? mobile->getSpeedMagnitude() : 0.0f;
}

}  // namespace

// Multiplies independent factors into one score and leaves early with the empty result as soon as
// one test rules the target out. The cheap tests come before the weapon choice, and the value of
// the target's parts is summed last.
BBFire::Scored BBFire::scoreTarget(Evaluation& e, Bot::SpottedObject& spotted) {
    const Scored none;
    const unsigned int handle = spotted.handle;
    Information* target = lookUpInformation(handle);
    IPIPhysical* physical = scorableBody(e, target);
    if (!physical || (spotted.blocked && spotted.blockCount < 0))
        return none;
    const int targetType = physical->getStrengthType();
    if (givenUp(e, handle)) {
        // A target that was given up is tried again once the bot and the target together move at 2
        // or more, because the situation then changes. Speeds of 1.5 and 1 pass, 0.5 and 1 do not.
        if (speedOf(e.own) + speedOf(target) < 2.0f)
            return none;
        e.bot->setHadPrecisionTimeStamp(e.now);
    }
    const float attack = attackFactor(e, handle);

    auto* mobile = static_cast<IPIMobile*>(target->getPlugIn(IPTMobile));
    Pos3 tpos = spotted.position;
    if (mobile)
        mobile->getPositionEstimate(tpos);
    Vec3 dir(0.0f, 0.0f, 0.0f);
    const Vec3 toTarget = tpos - e.ownPos;
    float dist = toTarget.getMagnitude();
    // The direction is taken from the true distance before the floor of 0.5 is applied, so it has
    // unit length, or stays zero when both positions coincide.
    if (dist != 0.0f)
        dir = toTarget * (1.0f / dist);
    dist = std::max(dist, 0.5f);

    Vec3 spottedPoint;
    target->getTransformation().transformVec(spotted.localPoint, spottedPoint);
    float visibility = 1.0f;
    if (spotted.outOfSight) {
        // A bot that cannot move has no way to regain sight of the target, so it drops it; a
        // mobile one keeps it with a score that fades over time.
        if (!e.ownMobile)
            return none;
        visibility = 1.0f / (0.05f * (e.now - spotted.lostSightTime) + 1.0f);
    } else if (!e.ownMobile && e.ownControl && !e.ownControl->validateCameraDirectionByPos(spottedPoint)) {
        return none;
    }

    const FireWeaponPick pick = pickFireWeapon(*e.ownArmament, targetType, &spotted);
    if (!(pick.value > 0.0f))
        return none;
    const Vec3 tvel = mobile ? mobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
    const float tspeed = tvel.getMagnitude();
    float f = e.areaFactor;
    if (e.ownMobile && !e.own->isOfType(ITAir) && e.area && !e.area->isInside(tpos))
        f *= 0.75f;

    float g = 1.0f;
    bool decided = false;
    // Aircraft are settled first. Guns that are not anti-aircraft get 0 beyond half their range or
    // against a speed above 5, while anti-aircraft guns get the full 1 within 90 percent of range.
    // Other cases fall through to the general rules below.
    if (target->isOfType(ITAir)) {
        if (!e.ownArmament->isAntiAircraft()) {
            if (dist > 0.5f * pick.maxRange || tspeed > 5.0f)
                g = 0.0f, decided = true;
        } else if (dist < 0.9f * pick.maxRange) {
            g = 1.0f, decided = true;
        }
    }
    // A moving target out of range is judged by how well the bot can close in on it, from both
    // velocities and top speeds.
    if (!decided && mobile && dist > pick.maxRange) {
        const Vec3 ownVel = e.ownMobile ? e.ownMobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
        g = chaseGeometry(dir, tvel, ownVel, maxSpeedOf(*target), e.ownTop);
    } else if (!decided) {
        // For a target in range, or one that cannot move, f becomes 0.5 whatever the area gave,
        // and speed lowers g: at speed 2 it is 1 / (0.5 * 2 + 1) = 0.5.
        f = 0.5f;
        g = mobile ? 1.0f / (0.5f * tspeed + 1.0f) : 1.0f;
    }

    if (dist > pick.maxRange) {
        // The excess distance may be at most what the bot covers in 5 time units at top speed.
        // With a range of 100 and a top speed of 10, targets up to 150 remain.
        if (!e.ownMobile || dist - pick.maxRange > 5.0f * e.ownTop)
            return none;
    } else if (!e.ownMobile && lineOfFireBlocked(e, *target, mobile, spottedPoint, e.bot->getLodLevel() != 0)) {
        return none;
    }

    float threat = 0.0f;
    bool skip = false;
    const float v = targetValue(e, *target, handle, f, threat, skip);
    if (skip)
        return none;
    const WeaponTemplateImpl& kind = *pick.weapon->getTemplate();
    const float rangeFactor = std::max(0.0f, 1.0f - dist / (1.5f * pick.maxRange));
    // Favours targets near the lower end of the weapon's range. With a minimum of 10 and a maximum
    // of 110 the reference is 20, so a target at 20 gets 1 and one at 40 gets 0.5.
    const float preferred = (kind.getMinRange() + 0.1f * (kind.getMaxRange() - kind.getMinRange())) / dist;
    float score = v * f * attack * g * visibility * pick.value * rangeFactor *
                  jitter(e.bot->getCurrentEquipment(), handle) * preferred;
    // The type test is needed because threat stays 0 for a temperature target, which would
    // otherwise be taken for a harmless one.
    if (!target->isOfType(ITTargetTemperature) && threat <= static_cast<float>(e.bot->getHarmlessThrsh()))
        score *= 0.33f;
    return {score, pick.index};
}

// The target must have the physical plug-in and a strength type that indexes the armour table;
// scoreTarget obtains the body before it calls this.
float BBFire::targetValue(Evaluation& e, Information& target, unsigned int handle, float f, float& threat, bool& skip) {
    const int targetType = static_cast<IPIPhysical*>(target.getPlugIn(IPTPhysical))->getStrengthType();
    if (target.isOfType(ITTargetTemperature))
        return temperatureValue(e, target, handle, targetType, f);
    const float armour = e.armour[targetType];
    const float ownStrength = e.ownUnit->getBattleStrength(targetType);
    if (!target.hasPlugIn(IPTUnit) || !vehicleOccupied(handle, e.side)) {
        skip = true;
        return 0.0f;
    }
    float v = 0.0f;
    forEachPart(target, handle, e.side, [&](Information& record, unsigned int recordHandle) {
        auto* unit = static_cast<IPIUnit*>(record.getPlugIn(IPTUnit));
        if (unit) {
            // If the part's unit refers to an occupied object that is itself a unit, the strength
            // of that object counts instead of the part's own.
            if (Information* occupant = lookUpInformation(unit->getOccupiedObject(e.side)))
                if (auto* occupied = static_cast<IPIUnit*>(occupant->getPlugIn(IPTUnit)))
                    unit = occupied;
        }
        const float strength = unit ? unit->getBattleStrength(e.ownType) : 0.0f;
        threat += strength;
        float s = strength;
        // An exposed soldier is rated by the worse of two strengths, against the bot's own type
        // and against the soldier type. The threat sum above leaves this out.
        if (e.exposedSoldier && unit)
            s = std::max(s, unit->getBattleStrength(e.soldierType));
        // The strength loses its fraction before the sum. With f and order factor 1, armour 2,
        // strength 3.7, temperature 0.5 and own strength 4, the part adds 2 * (3 + 0.5 + 4) = 15.
        const float whole = static_cast<float>(static_cast<int>(s));
        v += f * orderFactorOf(e, recordHandle) * armour * (whole + record.getTemperature() + ownStrength);
    });
    return v;
}

}  // namespace quor::gw::ai
