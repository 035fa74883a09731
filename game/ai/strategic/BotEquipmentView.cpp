/*
 * Fills the view of one bot in steps, from id to bot to record to the record's plug-ins, and
 * leaves the defaults in place for each plug-in the record lacks.
 */
#include "game/ai/strategic/BotEquipmentView.h"

#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/BotEquipment.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai::strategic {

bool readBotEquipment(int botId, BotEquipmentView& out) {
    // Cleared first, so a view reused for several bots keeps nothing of the previous one, even
    // when the read fails.
    out = BotEquipmentView();
    if (!botManager || botId < 0)
        return false;
    out.bot = botManager->getBotFromId(static_cast<unsigned int>(botId));
    out.record = out.bot ? lookUpInformation(out.bot->getCurrentEquipment()) : nullptr;
    if (!out.record)
        return false;
    Information& record = *out.record;
    out.position = record.getPosition();
    out.air = record.isOfType(ITAir);
    out.mobileView = record.hasPlugIn(IPTMobile);
    if (auto* physical = static_cast<IPIPhysical*>(record.getPlugIn(IPTPhysical))) {
        out.physicalView = true;
        out.radius = physical->getRadius();
    }
    if (auto* unit = static_cast<IPIUnit*>(record.getPlugIn(IPTUnit))) {
        out.unitView = true;
        out.strategicStrengths[0] = unit->getStrategicStrength(0);
        out.strategicStrengths[1] = unit->getStrategicStrength(1);
        out.vehicleType = unitEquipmentType(record);
        // The settings are asked only for a known type; without settings or with type -1 the group
        // is -1, which callers must not use as an index.
        out.vehicleGroup = aiSettings && out.vehicleType >= 0 ? aiSettings->getVehicleGroup(out.vehicleType) : -1;
    }
    out.pathVehicle = mobileVehicleNumber(record);
    return true;
}

}  // namespace quor::gw::ai::strategic
