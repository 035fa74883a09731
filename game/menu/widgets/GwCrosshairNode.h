#pragma once
// The HUD's dynamic crosshair: four arms from a gap of the radius out to the deviation beyond the node's edges,
// each with an outline on its lower or right side, sized by menu variables the crosshair element publishes.
#include "menu/Node.h"

namespace quor::vyne {

class Data;
class GwColorData;

class GwCrosshairNode : public Node {
    VYNE_CLASS(GwCrosshairNode)

public:
    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System&, Mode&, Rectangle&, float) override { return true; }
    // Nothing unless all six are set.
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    Data* thickness = nullptr;
    Data* outlineThickness = nullptr;
    Data* radius = nullptr;
    Data* deviation = nullptr;
    GwColorData* color = nullptr;
    GwColorData* outlineColor = nullptr;
};

}  // namespace quor::vyne
