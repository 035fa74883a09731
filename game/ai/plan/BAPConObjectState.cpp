/*
 * Answers yes-or-no questions about one target handle, resolved afresh on every evaluation, so no
 * record pointer is kept between calls. Health, speed and occupancy go from the record to one of
 * its views, while line of fire and visibility read the bot's spotted objects. Nothing here
 * changes the condition's own state, so the order of evaluation does not matter.
 */
#include "game/ai/plan/BAPConObjectState.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPConObjectEnemyOccupied::s_pool(sizeof(BAPConObjectEnemyOccupied), 10);
constinit MemoryPool BAPConObjectExists::s_pool(sizeof(BAPConObjectExists), 10);
constinit MemoryPool BAPConObjectHealth::s_pool(sizeof(BAPConObjectHealth), 10);
constinit MemoryPool BAPConObjectLineOfFire::s_pool(sizeof(BAPConObjectLineOfFire), 10);
constinit MemoryPool BAPConObjectOccupied::s_pool(sizeof(BAPConObjectOccupied), 10);
constinit MemoryPool BAPConObjectSpeed::s_pool(sizeof(BAPConObjectSpeed), 10);
constinit MemoryPool BAPConObjectVisible::s_pool(sizeof(BAPConObjectVisible), 10);

bool BAPConObjectEnemyOccupied::evaluate(Bot* bot) {
    Information* object = lookUpInformation(target);
    // The null tests come first because both sides are read through these pointers. An occupied
    // vehicle whose record has the bot's own side reads as false.
    return object && bot && vehicleOccupied(target, bot->getSide()) && object->getSide() != bot->getSide();
}

bool BAPConObjectExists::evaluate(Bot*) { return lookUpInformation(target) != nullptr; }

bool BAPConObjectHealth::evaluate(Bot*) {
    auto* physical = viewOf<IPIPhysical>(lookUpInformation(target), IPTPhysical);
    return physical && physical->getHealth() <= mThreshold;
}

bool BAPConObjectLineOfFire::evaluate(Bot* bot) {
    if (!lookUpInformation(target) || !vehicleRecordOf(bot))
        return false;
    const Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(target);
    // A spotted entry marked usePosition does not count, so this can be false while the visibility
    // condition is true.
    return spotted && !spotted->usePosition;
}

bool BAPConObjectOccupied::evaluate(Bot*) {
    Information* object = lookUpInformation(target);
    IAIObject* ai = object && object->hasUnitView() ? object->getAIObject() : nullptr;
    IAIObjectUnit* unit = ai ? ai->getUnitPlugIn() : nullptr;
    return unit && unit->isOccupied();
}

bool BAPConObjectSpeed::evaluate(Bot*) {
    Information* object = lookUpInformation(target);
    if (!object)
        return false;
    auto* mobile = viewOf<IPIMobile>(object, IPTMobile);
    // The missing record was refused above, so a null view here means only that the target is not
    // mobile. Merging the two tests would make a vanished target read as slow.
    return !mobile || mobile->getSpeedMagnitude() < mThreshold;
}

bool BAPConObjectVisible::evaluate(Bot* bot) { return bot && bot->getSpottedObjectFromHandle(target) != nullptr; }

}  // namespace quor::gw::ai
