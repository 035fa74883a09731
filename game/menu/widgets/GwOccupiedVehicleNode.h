#pragma once
// The dot of one seat of the occupied-vehicle data, over the node's rectangle; fully transparent while the
// seat has no picture.
#include "menu/Node.h"

namespace quor::vyne {

class GwOccupiedVehicleData;

class GwOccupiedVehicleNode : public Node {
    VYNE_CLASS(GwOccupiedVehicleNode)

public:
    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    GwOccupiedVehicleData* data = nullptr;
    int seat = 0;
    // Streamed and kept; it changes nothing.
    bool drawDebug = false;
};

}  // namespace quor::vyne
