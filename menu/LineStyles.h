#pragma once
// Styles that lay rows out like the base style but unsnapped: one puts explicit line breaks at a distance of
// its own, one runs every line into a single text.
#include "menu/Style.h"

namespace quor::vyne {

// A line feed moves the baseline by the row distance; a wrap moves it by the font's line height.
class RowDistanceStyle : public Style {
    VYNE_CLASS(RowDistanceStyle)

public:
    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;

    float rowDistance() const { return mRowDistance; }
    void setRowDistance(float distance) { mRowDistance = distance; }

private:
    float mRowDistance = 0.0f;
};

// A line feed is painted as a space and a carriage return is skipped. Menus are not meant to use it, so each
// paint reports an error.
class SingleLineStyle : public Style {
    VYNE_CLASS(SingleLineStyle)

public:
    using Style::Style;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

void registerLineStyleClasses();

}  // namespace quor::vyne
