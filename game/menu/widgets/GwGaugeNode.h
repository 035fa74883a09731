#pragma once
// A bar gauge in two colours: a background inset 2 units in the node and over it a bar whose length is a value in
// proportion to a maximum, growing from the left or up from the bottom edge. Nothing clamps the value: a bar above
// the maximum is longer than the background, a negative one grows the other way. A gauge file holds no next node.
#include "menu/Node.h"

namespace quor::vyne {

class Data;
class GwColorData;
struct Coordinate2;

class GwGaugeNode : public Node {
    VYNE_CLASS(GwGaugeNode)

public:
    static constexpr float kInset = 2.0f;

    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System&, Mode&, Rectangle&, float) override { return true; }
    // Without a value data the background alone.
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    // value x (the width or height less 4) / maximum; 0 without a maximum data.
    float gaugeSize(const Coordinate2& size, float value, float maximum) const;
    // The rectangle's width (horizontal) or height (vertical) becomes the bar's length, which it answers.
    float calculateCursorRectangleFromNodeRect(Rectangle& rectangle, float value, float maximum) const;

    Data* value = nullptr;
    Data* maximum = nullptr;
    GwColorData* color = nullptr;
    GwColorData* backgroundColor = nullptr;
    // True grows to the right, false upward.
    bool horizontal = true;
};

}  // namespace quor::vyne
