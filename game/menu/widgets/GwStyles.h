#pragma once
// The game's text styles: three left-aligned ones that wrap at words (GwStyle, its flat-spaced GwStyle2 and the
// outlined GwLeftOutlineStyle) and two that centre each line (GwCenterStyle, which wraps, and GwOutlineStyle,
// which breaks only at line feeds). The outlined ones paint without blending, alpha- and depth-tested, so that
// the text in front hides the outline copies behind it.
#include "menu/Style.h"

namespace quor::vyne {

// The shared layouts; not a class of its own in menu files.
class GwTextStyle : public Style {
public:
    using Style::Style;

protected:
    struct Layout {
        float lineAdvance;  // in line heights
        bool updatesRatio;  // and snaps its pen through offsetRect
        bool outline;       // the outline render state
        bool wraps;         // at words (the centred layout)
    };
    void paintLeft(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe,
        const Layout& layout);
    void paintCentred(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe,
        const Layout& layout);

private:
    // Moves the pen over the glyph; false when the pipe refused it.
    bool paintGlyph(System& system, EffectPipe& pipe, int character, int position, float& x, float& baseline,
        const Rectangle& rectangle, Rectangle* clip, const Layout& layout);
    float advanceOf(System& system, int character);
};

class GwStyle : public GwTextStyle {
    VYNE_CLASS(GwStyle)

public:
    using GwTextStyle::GwTextStyle;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

class GwCenterStyle : public GwTextStyle {
    VYNE_CLASS(GwCenterStyle)

public:
    using GwTextStyle::GwTextStyle;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

class GwStyle2 : public GwTextStyle {
    VYNE_CLASS(GwStyle2)

public:
    using GwTextStyle::GwTextStyle;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

class GwOutlineStyle : public GwTextStyle {
    VYNE_CLASS(GwOutlineStyle)

public:
    using GwTextStyle::GwTextStyle;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

class GwLeftOutlineStyle : public GwTextStyle {
    VYNE_CLASS(GwLeftOutlineStyle)

public:
    using GwTextStyle::GwTextStyle;
    void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe) override;
};

}  // namespace quor::vyne
