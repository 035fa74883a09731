/*
 * Scores targets for heavy guns in two passes that share one evaluation and one round. The search
 * first settles which armament is used, since both passes read it from the evaluation. The direct
 * pass walks the bot's own sightings and the indirect pass the enemies around it; both drop what
 * the guns cannot engage and hand the rest to the round.
 */
#include "game/ai/behaviour/BBFireLargeBore.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// The direction, zero for a vector too short to have one.
Vec3 largeBoreDirection(Vec3 v) { return normaliseDirection(v) ? v : Vec3(0.0f, 0.0f, 0.0f); }

}  // namespace

BBFireLargeBore::BBFireLargeBore(unsigned char behaviourId, unsigned char group, BBPFire* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights, bool useSecondaryArmament)
    : HeavyFireBehaviour(behaviourId, group, generator, list, curve, weights),
      mUseSecondaryArmament(useSecondaryArmament) {}

void BBFireLargeBore::search(Evaluation& e, Round& round) {
    if (mUseSecondaryArmament) {
        Information* secondary = firstSecondaryRecordOf(e.own, e.side);
        // The replacement must come before both passes. A unit without a secondary object ends up
        // with no armament, and the search then stops without offering a target.
        e.ownArmament = secondary ? armamentViewOf(*secondary) : nullptr;
    }
    if (!e.ownArmament)
        return;
    directPass(e, round);
    if (!e.ownArmament->isAntiAircraft())
        indirectPass(e, round);
}

// Relies on search having checked that there is an armament, which is used here without a test.
void BBFireLargeBore::directPass(Evaluation& e, Round& round) {
    for (Bot::SpottedObject* spotted : e.bot->getSpottedEnemyRecords()) {
        if (!spotted)
            continue;
        const unsigned int handle = spotted->handle;
        Information* target = lookUpInformation(handle);
        IPIPhysical* body = scorableBody(e, target);
        // The target is dereferenced only after a body was found for it. A blocked sighting is
        // dropped only while its block count is negative.
        if (!body || (spotted->blocked && spotted->blockCount < 0) || givenUp(e, handle))
            continue;
        const int type = body->getStrengthType();
        const float attack = attackFactor(e, handle);
        auto* mobile = static_cast<IPIMobile*>(target->getPlugIn(IPTMobile));
        Pos3 tpos = spotted->position;
        if (mobile)
            mobile->getPositionEstimate(tpos);
        const float dist = std::max((tpos - e.ownPos).getMagnitude(), 0.5f);
        const Vec3 dir = (tpos - e.ownPos) * (1.0f / dist);
        const FireWeaponPick pick = pickFireWeapon(*e.ownArmament, type, spotted, dist);
        if (!(pick.value > 0.0f))
            continue;
        Vec3 spottedPoint;
        target->getTransformation().transformVec(spotted->localPoint, spottedPoint);
        float visibility = 1.0f;
        if (spotted->outOfSight) {
            // The score of a lost target halves after 20 units of game time, since 1 / (0.05 * 20
            // + 1) = 0.5.
            visibility = 1.0f / (0.05f * (e.now - spotted->lostSightTime) + 1.0f);
        } else if (!e.ownMobile && e.ownControl &&
                   !e.ownControl->validateCameraDirectionYaw(
                       largeBoreDirection(spottedPoint - Vec3(pick.weapon->getPosition())))) {
            continue;
        }
        const float g = geometryOf(e, target->isOfType(ITAir), mobile, *target, dir, dist, pick.maxRange);
        // With a range of 200 the split lies at 178. Nearer targets need a free line of fire if
        // the bot cannot move; farther ones must pass the reach test instead.
        if (dist <= 0.89f * pick.maxRange) {
            if (!e.ownMobile && lineOfFireBlocked(e, *target, mobile, spottedPoint, false))
                continue;
        } else if (!withinReach(e, target->getPosition(), dist, pick.maxRange)) {
            continue;
        }
        // The factor falls from 0.9 close in to 0 at two thirds of the weapon's range: with a
        // range of 300, a target at 100 gets 0.5 and one at 200 gets 0.
        const float rf = 1.0f - std::clamp(1.5f * dist / pick.maxRange, 0.1f, 1.0f);
        const float f = areaFactorAt(e, tpos);
        const float scale = attack * g * visibility * pick.value * rf;
        float score = 0.0f;
        if (target->isOfType(ITTargetTemperature)) {
            score = temperatureValue(e, *target, handle, type, f) * scale;
        } else {
            // Temperature targets are worth scoring without a crew, but anything else must be a
            // unit that somebody occupies.
            if (!target->hasPlugIn(IPTUnit) || !vehicleOccupied(handle, e.side))
                continue;
            float threat = 0.0f;
            score = unitValue(e, *target, handle, type, f, threat) * scale;
            if (threat <= static_cast<float>(e.bot->getHarmlessThrsh()))
                score *= 0.33f;
        }
        // Direct sightings only ever become fallback targets.
        offerFallback(round, handle, score, pick.index, false);
    }
}

void BBFireLargeBore::indirectPass(Evaluation& e, Round& round) {
    IAIEnvironment::Handles enemies;
    // Without an environment the list stays empty and the pass offers nothing.
    if (aiEnvironment)
        aiEnvironment->getEnemyObjects(enemies, e.bot, 850.0f);
    for (unsigned int handle : enemies) {
        Sighting s;
        // Temperature targets are left to the direct pass.
        if (!sightKnown(e, handle, s) || s.target->isOfType(ITTargetTemperature))
            continue;
        // The direction is taken from the camera base, as there is no sighted point to aim at in
        // this pass. A mobile bot skips the test because it can turn or drive.
        if (!e.ownMobile && e.ownControl) {
            Vec3 base;
            e.ownControl->getCameraBasePos(base);
            if (!e.ownControl->validateCameraDirectionYaw(largeBoreDirection(Vec3(s.target->getPosition()) - base)))
                continue;
        }
        if (!s.target->hasPlugIn(IPTUnit) || !vehicleOccupied(handle, e.side))
            continue;
        float threat = 0.0f;
        const float v = unitValue(e, *s.target, handle, s.type, areaFactorAt(e, s.tpos), threat);
        // This curve reaches farther than the direct one: with a range of 300, a target at 225
        // still gets 0.5, and 0 is reached at 450.
        const float rf = 1.0f - std::clamp(s.dist / (1.5f * s.pick.maxRange), 0.1f, 1.0f);
        const float score = v * 0.75f * s.attack * s.g * s.pick.value * rf;
        // A weak target is not reduced here; the flag tells the round that it is harmless, and the
        // score goes in whole.
        offer(e, round, threat <= static_cast<float>(e.bot->getHarmlessThrsh()), handle, score, s.pick.index);
    }
}

}  // namespace quor::gw::ai
