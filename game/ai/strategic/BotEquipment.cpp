/*
 * Resolves a bot's current equipment handle to its record and copies what the strategic AI needs
 * into a plain value struct. A null bot or an unresolved handle gives the defaults with a null
 * record, which isUnit tests before it looks at the types. The two lookups at the end need only a
 * record, so other readers of equipment can share them.
 */
#include "game/ai/strategic/BotEquipment.h"

#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai::strategic {

bool BotEquipment::isUnit() const { return record && values.hasType(ITUnit); }

float BotEquipment::average() const {
    // The count was clamped to the array's size when the values were read, so it bounds the loop;
    // a count of 0 must leave before the division.
    const int n = values.nStrategicStrengths;
    if (n <= 0)
        return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < n; ++i)
        sum += values.strategicStrengths[i];
    return sum / static_cast<float>(n);
}

BotEquipment readBotEquipment(Bot* bot) {
    BotEquipment out;
    out.record = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
    if (!out.record)
        return out;
    out.values = readMapInformation(*out.record);
    out.equipmentType = unitEquipmentType(*out.record);
    if (out.record->hasPlugIn(IPTMobile))
        out.vehicleNumber = mobileVehicleNumber(*out.record);
    return out;
}

int unitEquipmentType(Information& record) {
    auto* unit = static_cast<IPIUnit*>(record.getPlugIn(IPTUnit));
    AIObjectUnit* part = unit ? unit->getPart() : nullptr;
    return part ? part->getEquipmentType() : -1;
}

int mobileVehicleNumber(Information& record) {
    AIObject* object = record.getObject();
    auto* mobile = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    return mobile && mobile->getTemplate() ? mobile->getTemplate()->getVehicleNumber() : -1;
}

}  // namespace quor::gw::ai::strategic
