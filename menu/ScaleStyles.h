#pragma once
// Styles that paint one line of glyphs scaled, unsnapped: to the rectangle's height or by a constant. They
// stop at the first glyph that reaches the right edge and test no other edge.
#include "menu/Style.h"

namespace quor::vyne {

// Scaled so a line fills the rectangle's height, on a baseline at its bottom.
class ScaleYStyle : public Style {
    VYNE_CLASS(ScaleYStyle)

public:
    using Style::Style;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

// As ScaleYStyle, centred; line breaks are glyphs. Only the first kMaxCharacters characters are measured and
// painted.
class CenterAlignedScaleYStyle : public ScaleYStyle {
    VYNE_CLASS(CenterAlignedScaleYStyle)

public:
    static constexpr int kMaxCharacters = 1023;

    using ScaleYStyle::ScaleYStyle;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

// Scaled by a constant; line breaks are glyphs.
class SizeStyle : public Style {
    VYNE_CLASS(SizeStyle)

public:
    explicit SizeStyle(const char* name = nullptr, int fontHandle = 0, float size = 1.0f)
        : Style(name, fontHandle), mSize(size) {}
    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;

    float size() const { return mSize; }

protected:
    // Paints glyphs along the line; the position of the glyph that reached the right edge, else -1. The pen
    // and the baseline are left where the line ended.
    int paintLine(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe,
        CharacterMetrics& m, float& x, float& baseline);

private:
    float mSize;
};

// As SizeStyle, with three full stops after the glyph that reached the right edge.
class SingleLineSizeStyle : public SizeStyle {
    VYNE_CLASS(SingleLineSizeStyle)

public:
    using SizeStyle::SizeStyle;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

void registerScaleStyleClasses();

}  // namespace quor::vyne
