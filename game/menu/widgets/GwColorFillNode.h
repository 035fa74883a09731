#pragma once
// A bar gauge: one picture in a background colour and, over it, the same picture in a fill colour, clipped to
// the part of the node that a value covers out of a maximum. Its effect is never set or streamed, so the node
// passes painting and updating on unchanged.
#include "menu/EffectNode.h"

namespace quor::vyne {

class Data;
class GwColorData;
struct Coordinate2;
struct Rectangle;

class GwColorFillNode : public EffectNode {
    VYNE_CLASS(GwColorFillNode)

public:
    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    // The filled extent: along x the width less 4 units, along y the whole height; 0 without a maximum.
    float gaugeSize(const Coordinate2& size, float value, float maximum) const;
    // The rectangle's width (horizontal) or height (vertical) becomes the filled extent; nothing is clamped.
    void calculateCursorRectangleFromNodeRect(Rectangle& rectangle, float value, float maximum) const;

    GwColorData* color = nullptr;
    GwColorData* fillColor = nullptr;
    int picture = 0;
    Data* value = nullptr;
    Data* maximum = nullptr;
    bool horizontal = true;
    // Vertical bars only: true grows from the bottom, false from the top.
    bool fillOrder = true;
};

}  // namespace quor::vyne
