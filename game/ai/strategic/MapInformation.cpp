/*
 * Copies an information record into a flat value struct, so that the map can work on the values
 * without going back to the plug-ins. Some values come from the record's own views and others from
 * the object behind it, and a missing source leaves the struct's default.
 */
#include "game/ai/strategic/MapInformation.h"

#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai::strategic {

namespace {

// The settings' count is held between 0 and the array's size, so the loops below cannot run past
// the arrays: with room for 6, a count of 9 gives 6 and -1 gives 0. Without settings the full size
// is used.
int settingsCount(int (IAISettings::*count)(), int most) {
    return aiSettings ? std::clamp((aiSettings->*count)(), 0, most) : most;
}

void readUnit(Information& record, MapInformation& out) {
    auto* unit = static_cast<IPIUnit*>(record.getPlugIn(IPTUnit));
    out.unitView = unit != nullptr;
    if (!unit)
        return;
    out.nBattleStrengths = settingsCount(&IAISettings::getNBattleStrengths, kMapBattleStrengths);
    for (int k = 0; k < out.nBattleStrengths; ++k)
        out.battleStrengths[k] = unit->getBattleStrength(k);
    out.nStrategicStrengths = settingsCount(&IAISettings::getNStrategicStrengths, kMapStrategicStrengths);
    for (int k = 0; k < out.nStrategicStrengths; ++k)
        out.strategicStrengths[k] = unit->getStrategicStrength(k);
    // Occupancy is read from the object's unit part, not from the record's view; without an object
    // the unit counts as unoccupied.
    AIObject* object = record.getObject();
    auto* part = object ? static_cast<AIObjectUnit*>(object->getPlugIn(AIOFUnit)) : nullptr;
    out.occupied = part && part->isOccupied();
}

}  // namespace

MapInformation readMapInformation(Information& record) {
    MapInformation out;
    out.position = record.getPosition();
    out.side = record.getSide();
    out.types = record.getTypes();
    out.temperature = record.getTemperature();
    out.security = record.getSecurity();
    readUnit(record, out);
    out.mobileView = record.hasPlugIn(IPTMobile);
    AIObject* object = record.getObject();
    // The mobile view is a matter of the record and the speed one of the object's template, so a
    // record can have the view and still a speed of 0.
    auto* mobile = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    if (mobile && mobile->getTemplate())
        out.maxSpeed = mobile->getTemplate()->getMaxSpeed();
    if (auto* physical = static_cast<IPIPhysical*>(record.getPlugIn(IPTPhysical)))
        out.strengthType = physical->getStrengthType();
    return out;
}

void secondaryInformation(Information& record, int side, std::vector<Information*>& out) {
    AIObject* object = record.getObject();
    if (!object)
        return;
    // The primary object keeps the list, so its cursor walks it.
    int cursor = 0;
    // Both calls share the cursor, which must stay the same variable through the walk. A seat
    // without a record ends it, so the seats behind that one are not listed either.
    for (AIObject* seat = object->getFirstSecondaryObject(cursor); seat; seat = object->getSecondaryObject(cursor)) {
        Information* seated = lookUpInformation(seat->getInformation(side));
        if (!seated)
            return;
        out.push_back(seated);
    }
}

}  // namespace quor::gw::ai::strategic
