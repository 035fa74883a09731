#pragma once
// The coarse companion of a vehicle's local map: strategic cells of 64 x 64 local cells, each holding up to
// four connected areas of the vehicle's lowest search level. The local search asks it which area a position
// belongs to when it runs inside one strategic cell.
#include "game/ai/api/MapPos.h"

namespace quor::gw::ai {

class StrategicMap {
public:
    virtual ~StrategicMap() = default;
    // The area (0 to 3) of the position, or -1 when it is closed on the lowest level or in a dropped area.
    virtual int getStrategicCellInfoNo(const MapPos& position) const = 0;
};

}  // namespace quor::gw::ai
