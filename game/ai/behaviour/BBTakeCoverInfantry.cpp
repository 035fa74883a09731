/*
 * Chooses between two reasons for a soldier to hide and prepares the generator for the one that
 * applies. Threats are weighed first; a total above 0 leads to the threat path, which hides from
 * the strongest direction's source, and otherwise the objective path looks for cover at a
 * contested area. Both share the cover search, the bot's target and the stored threat, and compare
 * new choices with the stored ones before overwriting them. A stored threat marks the threat path
 * as the last one taken, since the objective path clears it.
 */
#include "game/ai/behaviour/BBTakeCoverInfantry.h"

#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/generator/BBPTakeCover.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"

#include <algorithm>
#include <list>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;

namespace {

// Faded by the S-curve towards the range of the weapon the enemy fired last; false when out of that range.
bool withinLastRange(Information* enemy, float d, float& value) {
    // An enemy with no armament or no shot fired yet keeps its full value.
    auto* armament = static_cast<IPIArmament*>(enemy->getPlugIn(IPTArmament));
    IWeapon* weapon = armament ? armament->getLastFiredWeapon() : nullptr;
    if (!weapon)
        return true;
    // A weapon without a template has range 0 and so rules the enemy out. The test also guarantees
    // that the division below has a range above 0 and a result under 1: at 50 of 200 the curve is
    // read at 0.25.
    const float range = weapon->getTemplate() ? weapon->getTemplate()->getMaxRange() : 0.0f;
    if (d >= range)
        return false;
    value *= 1.0f - SCurve::calculate(d / range);
    return true;
}

// An abandoned vehicle is no threat. This is asked only of spotted enemies; heard ones are weighed
// without it.
bool occupiedUnit(Information* enemy) {
    AIObject* object = enemy->getObject();
    IAIObjectUnit* unit = object ? object->getUnitPlugIn() : nullptr;
    return enemy->hasPlugIn(IPTUnit) && unit && unit->isOccupied();
}

}  // namespace

BBTakeCoverInfantry::BBTakeCoverInfantry(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : TakeCoverBehaviour(behaviourId, group, generator, dynamic_cast<BBPTakeCover*>(generator) != nullptr, list, curve,
          weights),
      mCover(dynamic_cast<BBPTakeCover*>(generator)) {
    allocateTargets();
}

// Forgetting the threat makes the next one count as changed, so the threat path will set up the
// generator again instead of returning the stored urgency.
void BBTakeCoverInfantry::unInit(Bot* bot) {
    letGo(bot);
    mDangers.set(bot, ThreatSource());
}

// Each source adds the same weight to the total and to its wedges: the total decides how urgent
// hiding is, the wedges decide from what.
float BBTakeCoverInfantry::weighThreats(Bot* bot, Information* own, ThreatWedges& wedges, OrderedObjects& orders) {
    const int side = bot->getSide();
    const Pos3 p = own->getPosition();
    const int type = strengthTypeOf(own);
    const float now = gameTime();
    ThreatSource source;
    float k = 0.0f;
    if (std::list<FireObject*>* incoming = aiEnvironment ? aiEnvironment->getIncommingFire(bot) : nullptr)
        for (FireObject* fire : *incoming) {
            // A shot loses its weight evenly over 3 units of game time, and the clamp stops older
            // ones from counting negative. Halfway, at 1.5, a direct shot still has a factor of
            // 0.5 * 2 = 1 and an indirect one 0.5.
            const float fresh = std::clamp(1.0f - (now - fire->getFireTime()) / 3.0f, 0.0f, 1.0f);
            const float v = ageWeight(*fire, type, now) * fresh * (fire->isIndirect() ? 1.0f : 2.0f);
            k += v;
            source.pointAt(fire);
            wedges.file(soldierWedges(fire->getStartPosition() - p), v, source);
        }
    auto enemyOf = [&](unsigned int handle) {
        Information* enemy = lookUpInformation(handle);
        return enemy && enemy->getSide() != side && enemy->hasPlugIn(IPTUnit) ? enemy : nullptr;
    };
    for (const Bot::SoundEmittingObject* sound : bot->getSoundEmittingEnemyObjects()) {
        if (!sound)
            continue;
        const Bot::SoundEmittingObject& heard = *sound;
        Information* enemy = enemyOf(heard.handle);
        if (!enemy)
            continue;
        // The floor of 2 bounds the division for an enemy standing next to the soldier.
        const float d = std::max(2.0f, distance(p, enemy->getPosition()));
        float v = enemy->getSecurity() * unitStrength(enemy, type) / d;
        if (!withinLastRange(enemy, d, v))
            continue;
        k += v;
        source.pointAt(heard.handle);
        wedges.file(soldierWedges(enemy->getPosition() - p), v, source);
    }
    for (const SpottedRecord& record : bot->getSpottedEnemyObjects()) {
        Information* enemy = enemyOf(record.information);
        if (!enemy || !occupiedUnit(enemy))
            continue;
        const float d = std::max(2.0f, distance(p, enemy->getPosition()));
        float w = positionsValue(record.information, enemy, side, type, d, true, orders);
        Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(record.information);
        // An enemy out of sight fades to half its weight over 30 units and no further: after 15
        // the factor is 0.5 + 0.5 * 0.5 = 0.75. It remains a threat for as long as it is listed.
        if (spotted && spotted->outOfSight)
            w *= 0.5f + 0.5f * (1.0f - std::min(now - spotted->lostSightTime, 30.0f) / 30.0f);
        if (!withinLastRange(enemy, d, w))
            continue;
        // Counted only after the range test, so an ordered enemy that cannot reach the bot with
        // its last weapon is not counted here.
        if (bot->isOrderedObject(record.information, this)) {
            orders.count();
            w *= orderFactor(bot);
        }
        k += w;
        source.pointAt(record.information);
        wedges.file(soldierWedges(enemy->getPosition() - p), w, source);
    }
    return k;
}

float BBTakeCoverInfantry::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation)
        return quickPass(bot);
    Information* own = ownInformation(bot);
    if (!own || !own->hasPlugIn(IPTPhysical)) {
        unInit(bot);
        return 0.0f;
    }
    ThreatWedges wedges;
    OrderedObjects orders(bot, getBehaviourId());
    const float k = weighThreats(bot, own, wedges, orders);
    // The objective path ignores the caller's factor and settles on a fixed urgency.
    if (!(k > 0.0f))
        return objectivePath(bot, own);
    return threatPath(bot, own, wedges, k, orders, factor);
}

bool BBTakeCoverInfantry::objectivePoint(Bot* bot, Pos2& out) const {
    ISAI* sai = aiMain && aiMain->getSAIEnable() ? aiMain->getSAI(bot->getSide()) : nullptr;
    IAIStrategicObject* object = sai && aiStrategicObjectManager
                                     ? aiStrategicObjectManager->getStrategicObject(sai->getBotCurrentPos(bot))
                                     : nullptr;
    if (!object || object->getType() != 0)
        return false;
    // An area with status 0 still counts as contested when one of its direct children of type 0
    // has status 1 or 2. The point returned is the parent's own position even then, and out stays
    // unwritten when the answer is false.
    const int side = bot->getSide();
    const int status = object->getStatus(side);
    bool contested = status == 1 || status == 2;
    if (status == 0)
        for (IAIStrategicObject* child : object->getChildren())
            if (child && child->getType() == 0 && (child->getStatus(side) == 1 || child->getStatus(side) == 2))
                contested = true;
    if (contested)
        out = object->getPosition(side);
    return contested;
}

float BBTakeCoverInfantry::objectivePath(Bot* bot, Information* own) {
    Pos2 point;
    if (!objectivePoint(bot, point)) {
        unInit(bot);
        return 0.0f;
    }
    // The area's position is flat: its second coordinate becomes z, and the height comes from the
    // environment.
    const float height = aiEnvironment ? aiEnvironment->getHeight(point.x, point.y) : 0.0f;
    const Pos3 objective(point.x, height, point.y);
    unsigned int cover = kNoInformation;
    Pos3 hiding(0.0f, 0.0f, 0.0f);
    float alignment = 0.0f;
    float multiplier = 1.0f;
    // Unlike the threat path, this one gives up without a cover object, as there is no enemy to
    // hide from on the spot.
    if (!getCoverObject(bot, objective, nullptr, true, cover, hiding, alignment, multiplier, true)) {
        unInit(bot);
        return 0.0f;
    }
    auto* mobile = static_cast<IPIMobile*>(own->getPlugIn(IPTMobile));
    // Inside that cover already.
    if (mobile && mobile->getSector() == cover) {
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    // Must come before the two stores below, which overwrite what it compares. Coming from a
    // threat counts as a change even if the cover is the same.
    setTargetChanged(bot, mDangers.get(bot).isSet() || cover != getTarget(bot));
    setTarget(bot, cover);
    mDangers.set(bot, ThreatSource());
    if (mCover)
        mCover->init(bot, objective, hiding, cover);
    return settle(bot, 0.2f);
}

float BBTakeCoverInfantry::threatPath(Bot* bot, Information* own, const ThreatWedges& wedges, float k,
    OrderedObjects& orders, float factor) {
    const int wedge = wedges.strongest();
    if (wedge < 0) {
        unInit(bot);
        return 0.0f;
    }
    const ThreatSource& chosen = wedges.source(wedge);
    const ThreatSource& held = mDangers.get(bot);
    // Worked out before the store, because held may refer to the very entry that is about to be
    // overwritten.
    const bool changed = !held.isSet() || !held.sameAs(chosen);
    mDangers.set(bot, chosen);
    Information* source = chosen.isInformation() ? lookUpInformation(chosen.handle()) : nullptr;
    Pos3 q;
    // The source may no longer have a position to hide from; the threat just stored is then
    // dropped again.
    if (!chosen.getPosition(q)) {
        unInit(bot);
        return 0.0f;
    }
    const Pos3 p = own->getPosition();
    unsigned int cover = kNoInformation;
    // Without a cover object the soldier hides where it stands.
    Pos3 hiding(p.x, 0.0f, p.z);
    float alignment = 0.0f;
    float multiplier = 1.0f;
    getCoverObject(bot, q, sectorOf(source), false, cover, hiding, alignment, multiplier, false);
    if (orders.applies() && orders.listEmpty())
        k *= orders.factor();
    // Having no cover always counts as a change, so a soldier hiding in the open gets its current
    // position as a fresh hiding point each time.
    const bool targetChanged = changed || cover == kNoInformation || cover != getTarget(bot);
    setTargetChanged(bot, targetChanged);
    setTarget(bot, cover);
    // The soldier's and the enemy's own objects are left out of the line test, as they would
    // otherwise block it at its ends. A threat that is a shot has no information record and skips
    // the test.
    if (source && aiEnvironment) {
        IAIEnvironment::AIObjects ignored;
        for (AIObject* object : {own->getObject(), source->getObject()})
            if (object)
                ignored.push_back(object);
        // Behind a wall from the source already.
        if (aiEnvironment->collideLineWithWorld(p, source->getPosition(), ignored, bot->getLodLevel() != BLLFull, 1.0f,
                true)) {
            setUrgency(bot, 0.0f);
            return 0.0f;
        }
    }
    // Same threat and same cover: the generator keeps its present setup and the stored urgency is
    // returned, without the newly weighed total.
    if (!targetChanged)
        return getUrgency(bot);
    if (mCover) {
        if (chosen.isInformation())
            mCover->init(bot, chosen.handle(), hiding, cover);
        else
            mCover->init(bot, q, hiding, cover);
    }
    // The clamp holds the second curve's input between 0.02 and 1: a threat 40 away gives 0.4, and
    // anything beyond 100 counts as 100.
    const float dist = std::clamp(distance(q, p), 2.0f, 100.0f);
    const float s = radioStrength(quor::gw::menu::RMLocalTakeCover, bot);
    float urgency =
        (1.0f + s) * factor * DecleiningSlopeCurve::calculate(k) * DecleiningSlopeCurve::calculate(0.01f * dist);
    // A soldier already inside a sector has some shelter, so moving is half as pressing: 0.8
    // becomes 0.4.
    if (sectorOf(own))
        urgency *= 0.5f;
    return settle(bot, urgency);
}

}  // namespace quor::gw::ai
