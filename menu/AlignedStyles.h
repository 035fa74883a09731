#pragma once
// Styles that align each line to the middle or to the right edge of the rectangle, snapping their pens like
// the base style.
#include "menu/Style.h"

namespace quor::vyne {

// One centred line per line feed; carriage returns are neither measured nor painted; no edge is tested.
class CenterAlignedStyle : public Style {
    VYNE_CLASS(CenterAlignedStyle)

public:
    using Style::Style;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

// Walks the text from its end leftwards, so its last line comes out on top; wraps at the left edge.
class RightAlignedStyle : public Style {
    VYNE_CLASS(RightAlignedStyle)

public:
    using Style::Style;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

void registerAlignedStyleClasses();

}  // namespace quor::vyne
