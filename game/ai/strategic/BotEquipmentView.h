#pragma once
// What the strategic areas read of a bot's current equipment while they collect, release and order bots:
// its record and views, its AI vehicle type and group, its path-finding vehicle, its size and its strategic
// strengths, read once per bot.
#include "core/Vector.h"

namespace quor::gw::ai {
class Bot;
class Information;
}  // namespace quor::gw::ai

namespace quor::gw::ai::strategic {

struct BotEquipmentView {
    Bot* bot = nullptr;
    Information* record = nullptr;
    bool unitView = false;
    bool mobileView = false;
    bool physicalView = false;
    bool air = false;                  // the record's types include ITAir
    int vehicleType = -1;              // of the unit part's template
    int vehicleGroup = -1;             // the settings' group of the vehicle type
    int pathVehicle = -1;              // of the mobile part's template
    float radius = 0.0f;               // of the physical view
    float strategicStrengths[2] = {};  // attack, defence
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};

    // The strength a bot brings to an area it attacks, or defends.
    float strength(bool attack) const { return strategicStrengths[attack ? 0 : 1]; }
};

// False, with the bot left null, when the bot manager does not know the id; false when the bot's current
// equipment does not resolve.
bool readBotEquipment(int botId, BotEquipmentView& out);

}  // namespace quor::gw::ai::strategic
