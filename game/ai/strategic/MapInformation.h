#pragma once
// What the strategic map reads of one information record, taken from the record and its views in one
// place, and the walk over the records of an object's secondary objects (its seats).
#include "core/Vector.h"

#include <vector>

namespace quor::gw::ai {
class Information;
}

namespace quor::gw::ai::strategic {

inline constexpr int kMapBattleStrengths = 6;
inline constexpr int kMapStrategicStrengths = 2;

struct MapInformation {
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
    int side = 0;
    unsigned int types = 0;  // bit i: InformationType i
    float temperature = 0.0f;
    float security = 1.0f;
    bool unitView = false;
    bool occupied = false;  // a player sits in the unit
    float battleStrengths[kMapBattleStrengths] = {};
    // Strengths past the settings' counts stay 0.
    int nBattleStrengths = kMapBattleStrengths;
    float strategicStrengths[kMapStrategicStrengths] = {};
    int nStrategicStrengths = kMapStrategicStrengths;
    bool mobileView = false;
    float maxSpeed = 0.0f;  // of the mobile part's template
    int strengthType = -1;  // CombatStrengthType of the physical view; -1 without one
    // Written by the map: how much the record raised its square's Top temperature.
    float mapTemperature = 0.0f;

    bool hasType(int type) const { return type >= 0 && type < 32 && ((types >> type) & 1u); }
};

// The record's values as the map reads them.
MapInformation readMapInformation(Information& record);
// The records, for the side, of the object's secondary objects in order, up to the first without one.
void secondaryInformation(Information& record, int side, std::vector<Information*>& out);

}  // namespace quor::gw::ai::strategic
