#pragma once
// What the strategic AI reads of a bot's current equipment: the record behind the handle with its strengths,
// the AI vehicle type of its unit and mobile parts, and where it is.
#include "game/ai/strategic/MapInformation.h"

namespace quor::gw::ai {
class Bot;
class Information;
}  // namespace quor::gw::ai

namespace quor::gw::ai::strategic {

struct BotEquipment {
    Information* record = nullptr;  // null when the handle does not resolve
    MapInformation values;
    int equipmentType = -1;  // of the unit part's template
    int vehicleNumber = -1;  // of the mobile part's template; -1 without a mobile view

    bool hasUnitView() const { return record && values.unitView; }
    // The record's types include ITUnit.
    bool isUnit() const;
    float attack() const { return values.strategicStrengths[0]; }
    float defence() const { return values.strategicStrengths[1]; }
    // The mean of the strategic strengths.
    float average() const;
};

BotEquipment readBotEquipment(Bot* bot);

// The equipment type of the record's unit part and the path-finding vehicle of its object's mobile part; -1
// without the part.
int unitEquipmentType(Information& record);
int mobileVehicleNumber(Information& record);

}  // namespace quor::gw::ai::strategic
