/*
 * A full evaluation sums the worth of the enemies the bot has not spotted and files each in two
 * overlapping sectors, a quadrant and a diagonal one. The enemy leading the best sector becomes
 * the target and decides where the generator is sent. The sum only decides whether to roam at all,
 * since settle is given a constant. A missing own record, a worthless sum or an order that cancels
 * it ends in drop.
 */
#include "game/ai/behaviour/BBRoam.h"

#include "core/Random.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/generator/BBPRoam.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <vector>

namespace quor::gw::ai {

namespace {

constexpr int kSectors = 8;

// Occupied when the record has a unit view and its object's unit part holds a player; a record without a
// unit view counts as unoccupied.
bool occupied(Information* record) {
    if (!record->hasPlugIn(IPTUnit))
        return false;
    AIObject* object = record->getObject();
    IAIObjectUnit* unit = object ? object->getUnitPlugIn() : nullptr;
    return unit && unit->isOccupied();
}

float battleStrength(Information* record, int type) {
    auto* unit = static_cast<IPIUnit*>(record->getPlugIn(IPTUnit));
    return unit ? unit->getBattleStrength(type) : 0.0f;
}

}  // namespace

BBRoam::BBRoam(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mRoam(dynamic_cast<BBPRoam*>(generator)) {
    setIdentity(behaviourId, group, generator, mRoam != nullptr);
    setParameters(list);
    allocateTargets();
}

// An axis belongs to the non-negative side, so a zero offset falls into sector 1. An offset of x 3
// and z -2 gives sector 2.
int BBRoam::quadrantSector(const quor::tal2::Vec3& d) {
    if (d.z >= 0.0f)
        return d.x >= 0.0f ? 1 : 0;
    return d.x >= 0.0f ? 2 : 3;
}

// The two dots are (x + z) and (x - z) times 0.7071, so the borders lie on the diagonals: sector 4
// is centred on +z, 5 on +x, 6 on -z and 7 on -x. For x 3 and z -2 both dots are positive, which
// gives 5.
int BBRoam::axisSector(const quor::tal2::Vec3& d) {
    const float p = d.x * 0.7071f + d.y * 0.0f + d.z * 0.7071f;
    const float m = d.x * 0.7071f + d.y * 0.0f + d.z * -0.7071f;
    if (p >= 0.0f)
        return m >= 0.0f ? 5 : 4;
    return m >= 0.0f ? 6 : 7;
}

float BBRoam::drop(Bot* bot) {
    // Read before the generator is switched off, or it would always report false.
    setTargetChanged(bot, initiated(bot));
    unInitGenerator(bot);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

// The handle must resolve, which the caller checks first. An unoccupied main object adds nothing
// itself, but its occupied secondary objects still count. A temperature of 2 at strength 0.5 and a
// secondary one of 3 at 0.5 give 1 + 1.5 = 2.5.
float BBRoam::enemyValue(Bot* bot, unsigned int handle, int ownType) const {
    Information* enemy = lookUpInformation(handle);
    const bool weighed = enemy->hasPlugIn(IPTUnit);
    float value = 0.0f;
    if (occupied(enemy)) {
        value = enemy->getTemperature();
        if (weighed)
            value *= battleStrength(enemy, ownType);
    }
    AIObject* object = enemy->getObject();
    if (!object)
        return value;
    int it = object->getFirstSecondaryObjectIterator();
    for (AIObject* secondary = object->getSecondaryObject(it); secondary; secondary = object->getSecondaryObject(it)) {
        Information* part = lookUpInformation(secondary->getInformation(bot->getSide()));
        if (!part)
            break;
        if (!occupied(part))
            continue;
        float added = part->getTemperature();
        if (weighed)
            added *= battleStrength(part, ownType);
        value += added;
    }
    return value;
}

float BBRoam::calculateUrgency(Bot* bot, bool fullEvaluation, float) {
    Information* own = fullEvaluation ? ownInformation(bot) : nullptr;
    if (!own)
        return drop(bot);
    const quor::tal2::Pos3 ownPos = own->getPosition();
    auto* body = static_cast<IPIPhysical*>(own->getPlugIn(IPTPhysical));
    const int ownType = body ? body->getStrengthType() : 0;
    std::vector<unsigned int> enemies;
    if (aiEnvironment)
        aiEnvironment->getEnemyObjects(enemies, bot, -1.0f);

    // The old target is cleared first, so that a drop further down does not leave the previous
    // enemy in place.
    setTarget(bot, 0xFFFFFFFFu);
    float total = 0.0f;
    float best[kSectors] = {};
    // Left unset on purpose: an entry is read only where hasBest is true, and both are written
    // together.
    unsigned int bestHandle[kSectors];
    bool hasBest[kSectors] = {};
    for (unsigned int handle : enemies) {
        if (bot->getSpottedObjectFromHandle(handle) || !lookUpInformation(handle))
            continue;
        const quor::tal2::Vec3 d = lookUpInformation(handle)->getPosition() - ownPos;
        const float value = enemyValue(bot, handle, ownType);
        total += value;
        for (int sector : {quadrantSector(d), axisSector(d)})
            if (value > best[sector]) {
                best[sector] = value;
                bestHandle[sector] = handle;
                hasBest[sector] = true;
            }
    }
    if (!(total > 0.0f))
        return drop(bot);
    // The order factor can call the roaming off, but it does not change the urgency of a bot that
    // does roam.
    if (orderFactorApplies(bot, getBehaviourId())) {
        total *= orderFactor(bot);
        if (!(total > 0.0f))
            return drop(bot);
    }
    float chosen = 0.0f;
    // A positive sum means that at least one sector has a positive best, so a real enemy is chosen
    // here and the lookup of the target below finds its record. When one enemy leads both its
    // sectors the draw between them changes nothing.
    for (int i = 0; i < kSectors; ++i) {
        bool take = best[i] > chosen;
        // Ties are drawn for, a sector without an enemy included, but only a sector with one is taken.
        if (!take && best[i] == chosen)
            take = quor::tal2::Rand.getUniform() > 0.5f;
        if (take && hasBest[i]) {
            chosen = best[i];
            setTarget(bot, bestHandle[i]);
        }
    }
    setTargetChanged(bot, !initiated(bot));
    if (mRoam) {
        // A ground roam goes to the chosen enemy: its own position would send the bot nowhere.
        if (mRoam->getRoamType() == 1)
            mRoam->init(bot, lookUpInformation(getTarget(bot))->getPosition());
        else if (mRoam->getRoamType() == 2)
            mRoam->init(getTarget(bot), bot);
    }
    return settle(bot, 0.8f);
}

}  // namespace quor::gw::ai
