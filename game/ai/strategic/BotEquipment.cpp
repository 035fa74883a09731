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
    if (auto* unit = static_cast<IPIUnit*>(out.record->getPlugIn(IPTUnit)))
        if (AIObjectUnit* part = unit->getPart())
            out.equipmentType = part->getEquipmentType();
    AIObject* object = out.record->getObject();
    auto* mobile = object && out.record->hasPlugIn(IPTMobile)
                       ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile))
                       : nullptr;
    if (mobile && mobile->getTemplate())
        out.vehicleNumber = mobile->getTemplate()->getVehicleNumber();
    return out;
}

}  // namespace quor::gw::ai::strategic
