/*
 * Filters information records by their plug-ins, types and occupancy, looking at the vehicle's own
 * unit part first and at its seats only when that one is not free.
 */
#include "game/ai/strategic/FreeUnitPred.h"

#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/MapInformation.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/Information.h"

#include <vector>

namespace quor::gw::ai::strategic {

namespace freeunitpred {

// A unit view whose part nobody occupies; a record without one, or without the part behind it, is taken.
bool isFreeUnit(Information& record) {
    auto* unit = static_cast<IPIUnit*>(record.getPlugIn(IPTUnit));
    AIObjectUnit* part = unit ? unit->getPart() : nullptr;
    return part && !part->isOccupied();
}

}  // namespace freeunitpred

bool FreeUnitPred::includeInformation(Information* record) const {
    // Kind is judged on the vehicle's record alone; the seats are not tested for a mobile view or
    // for these types.
    if (!record || !record->hasPlugIn(IPTUnit) || !record->hasPlugIn(IPTMobile) || record->isOfType(ITNaval) ||
        record->isOfType(ITSoldier))
        return false;
    if (freeunitpred::isFreeUnit(*record))
        return true;
    // The seat records are looked up for the predicate's side, so the same vehicle can pass for
    // one side and fail for the other.
    std::vector<Information*> seats;
    secondaryInformation(*record, side, seats);
    for (Information* seat : seats)
        if (freeunitpred::isFreeUnit(*seat))
            return true;
    return false;
}

bool UnitPredicate::includeInformation(Information* record) const { return record && record->hasPlugIn(IPTUnit); }

}  // namespace quor::gw::ai::strategic
