/*
 * Decides which information records a grid query keeps, by testing the record's plug-ins, types
 * and side; the filters that take a side compare it with the record's.
 */
#include "game/ai/env/InfoPredicates.h"

#include "game/ai/util/DecisionUtils.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

bool InfoUnitPredicate::predicate(Information* record) { return record->hasPlugIn(IPTUnit); }

bool InfoSideUnitPredicate::predicate(Information* record) {
    return record->getSide() == mSide && record->hasPlugIn(IPTUnit);
}

bool InfoEnemyPredicate::predicate(Information* record) {
    if (!record->hasPlugIn(IPTUnit) || record->getSide() == mSide)
        return false;
    AIObject* object = record->getObject();
    // The occupancy test runs last, on records that already passed the plug-in and side tests.
    return object && vehicleOccupied(object->getHandle(record), mSide);
}

bool InfoCoverPredicate::predicate(Information* record) {
    if (!record->isOfType(ITCover) || !record->hasPlugIn(IPTCover))
        return false;
    // Structures are accepted before the side is looked at, so an enemy structure also counts as
    // cover.
    if (record->isOfType(ITStructure))
        return true;
    const int side = record->getSide();
    return (side == mSide || side == 0) && !record->isOfType(ITAir) && !record->isOfType(ITNaval);
}

}  // namespace quor::gw::ai
