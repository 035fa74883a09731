/*
 * Text is laid out and painted glyph by glyph in two ways, flush left or centred, and the
 * registered styles differ only in the layout settings that their onPaint passes on. paintLeft
 * decides on line breaks while it paints, whereas paintCentred measures a line to its end before
 * it paints any of it. Both hand their characters to paintGlyph, which moves the caller's pen and
 * reports whether the pipe took the glyph; a refusal ends the whole text.
 */
#include "game/menu/widgets/GwStyles.h"

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/System.h"

namespace quor::vyne {

// GwTextStyle is not registered itself, so these classes name Style as their parent.
VYNE_DEFINE_CLASS(GwStyle, Style, "quor::vyne::GwStyle")
VYNE_DEFINE_CLASS(GwCenterStyle, Style, "quor::vyne::GwCenterStyle")
VYNE_DEFINE_CLASS(GwStyle2, Style, "quor::vyne::GwStyle2")
VYNE_DEFINE_CLASS(GwOutlineStyle, Style, "quor::vyne::GwOutlineStyle")
VYNE_DEFINE_CLASS(GwLeftOutlineStyle, Style, "quor::vyne::GwLeftOutlineStyle")

namespace {

bool isBreak(int c) { return c == 10 || c == 13; }

}  // namespace

// Looks the metrics up with the same font handle as paintGlyph; if the two differed, lines would
// break at widths that do not match the painted text.
float GwTextStyle::advanceOf(System& system, int character) {
    CharacterMetrics m;
    system.charMetrics(character, fontHandle(), m);
    return advance(m);
}

bool GwTextStyle::paintGlyph(System& system, EffectPipe& pipe, int character, int position, float& x, float& baseline,
    const Rectangle& rectangle, Rectangle* clip, const Layout& layout) {
    CharacterMetrics m;
    system.charMetrics(character, fontHandle(), m);
    // The pen takes the space before the glyph now, and its width and the space after it once
    // painted: with 1, 8 and 2, an unsnapped pen at 100 paints from 101 and ends at 111.
    x += m.before;
    Rectangle quad;
    quad.size = {m.width, m.height};
    if (layout.updatesRatio) {
        offsetRect(quad, m, x, baseline);
    } else {
        quad.position = {x, baseline - m.ascent};
    }
    PaintData data = GlyphQuad::quad(quad.position.x, quad.position.y, quad.position.x + m.width,
        quad.position.y + m.height, rectangle.depth, Color(1, 1, 1, 1), clip);
    if (layout.outline) {
        // Without blending, the empty parts of a glyph's quad would be painted solid; the alpha
        // test drops them by letting through only alpha above 0.
        data.blend = false;
        data.alphaTest = 6;  // greater
        data.alphaReference = 0;
        data.depthTest = 2;  // less
    }
    // A refused glyph leaves the pen moved by the leading space only; both layouts stop at once,
    // so that pen is not used again.
    if (!pipe.charPaint(system, character, fontHandle(), position, data))
        return false;
    x += m.width + m.after;
    return true;
}

void GwTextStyle::paintLeft(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe,
    const Layout& layout) {
    const float g = system.fontHeight(fontHandle());
    const float left = r.position.x, right = left + r.size.x, bottom = r.position.y + r.size.y;
    if (layout.updatesRatio)
        updateRatio(system);
    float x = left, baseline = r.position.y + g;
    // False when the new line lies at or below the bottom: the painting ends.
    auto newLine = [&] {
        x = left;
        // With a top of 0, a height of 100, a line height of 20 and an advance of 1.5, the
        // baselines are 20, 50 and 80; 110 ends the painting. The first line is not tested.
        baseline += layout.lineAdvance * g;
        return baseline < bottom;
    };
    for (int i = 0, c; (c = data->character(system, index, i)) != 0; ++i) {
        if (c == kSpace) {
            // Wrap before the next word when it (with its closing space or line break) reaches the edge.
            float reach = x;
            // The reach starts at the pen and leaves out the width of the space at i. With the
            // edge at 100 and the pen at 60, a word of 35 and a closing space of 6 reach 101, so
            // the word wraps.
            for (int k = i + 1, n; reach < right && (n = data->character(system, index, k)) != 0; ++k) {
                reach += advanceOf(system, n);
                if (n == kSpace || isBreak(n))
                    break;
            }
            if (reach >= right) {
                if (!newLine())
                    return;
                // The space that caused the wrap is not painted, so the next word starts exactly
                // at the left edge.
                continue;
            }
        } else if (isBreak(c)) {
            if (!newLine())
                return;
            continue;
        }
        if (!paintGlyph(system, pipe, c, i, x, baseline, r, clip, layout))
            return;
        // A word longer than the line offers no space to wrap at, so it is broken after the glyph
        // that takes the pen to the edge.
        if (x >= right && !newLine())
            return;
    }
}

void GwTextStyle::paintCentred(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe,
    const Layout& layout) {
    const float g = system.fontHeight(fontHandle());
    const float w = r.size.x;
    updateRatio(system);
    float baseline = r.position.y + g;
    // A line is painted from paintFrom and measured from measureFrom: after a break the breaking character
    // (line feed or space) starts the next line without counting towards its width.
    int paintFrom = 0, measureFrom = 0;
    for (;;) {
        float width = 0;
        int end = measureFrom;
        for (int c; (c = data->character(system, index, end)) != 0 && c != kLineFeed; ++end) {
            if (c == kCarriageReturn)
                continue;
            if (layout.wraps && c == kSpace) {
                float word = 0;
                for (int k = end + 1, n; (n = data->character(system, index, k)) != 0 && n != kLineFeed && n != kSpace;
                     ++k)
                    word += advanceOf(system, n);
                // Two units of the width stay free: at a width of 200, a line of 150 still takes a
                // word of 48, but 49 makes 199, above 198, and wraps.
                if (width + word > w - 2)
                    break;
            }
            width += advanceOf(system, c);
        }
        // Half of the spare width goes to the left: a line of 150 in 200 starts 25 in. A line
        // wider than the rectangle gets a negative share and sticks out equally on both sides.
        float x = r.position.x + 0.5f * (w - width);
        for (int i = paintFrom; i < end; ++i) {
            const int c = data->character(system, index, i);
            if (!isBreak(c) && !paintGlyph(system, pipe, c, i, x, baseline, r, clip, layout))
                return;
        }
        if (data->character(system, index, end) == 0)
            return;
        baseline += layout.lineAdvance * g;
        paintFrom = end;
        // Measuring has to resume behind the breaking character; starting on a line feed again
        // would end the line at once and the loop would never advance.
        measureFrom = end + 1;
    }
}

void GwStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    // The values follow the field order of Layout. Only paintCentred reads the last one; paintLeft
    // wraps at words whatever it says.
    paintLeft(system, data, index, r, clip, pipe, {1.5f, true, false, true});
}

void GwLeftOutlineStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip,
    EffectPipe& pipe) {
    paintLeft(system, data, index, r, clip, pipe, {1.5f, true, true, true});
}

void GwStyle2::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    paintLeft(system, data, index, r, clip, pipe, {1.25f, false, false, true});
}

void GwCenterStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    paintCentred(system, data, index, r, clip, pipe, {1.5f, true, false, true});
}

void GwOutlineStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    paintCentred(system, data, index, r, clip, pipe, {1.5f, true, true, false});
}

}  // namespace quor::vyne
