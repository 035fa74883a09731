/*
 * Measures text and paints it glyph by glyph. The static paint settles a missing data or style and
 * then calls the virtual onPaint, which refreshes the font's ratio and walks a pen through the
 * characters until the data answers 0. offsetRect turns the pen into a quad and sendQuad hands it
 * to the effect pipe, whose refusal ends the painting. The string widths just add up advances,
 * taking no account of line breaks or wrapping.
 */
#include "menu/Style.h"

#include <cmath>

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Style, Object, "quor::vyne::Style")

Style::Style(const char* name, int fontHandle) : mFontHandle(fontHandle), mName(Memory::stringDuplicate(name)) {}

Style::~Style() { Memory::stringDelete(mName); }

bool Style::setName(const char* text) {
    Memory::stringReplace(mName, text);
    return true;
}

bool Style::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamFont(system, mFontHandle, "Font handle");
}

void Style::paint(System& system, Style* style, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe, Data* data,
    int index) {
    if (!data)
        return;
    if (!style)
        style = system.systemStyle();
    if (style)
        style->onPaint(system, data, index, rectangle, clip, pipe);
}

float Style::characterWidth(System& system, Style* style, int character) {
    return GlyphQuad::advance(system, character, style ? style->mFontHandle : 0);
}

float Style::stringWidth(System& system, Style* style, const char* text) {
    if (!style || !text)
        return 0.0f;
    float width = 0.0f;
    for (const char* p = text; *p; ++p)
        width += characterWidth(system, style, static_cast<signed char>(*p));
    return width;
}

float Style::stringWidth(System& system, Style* style, Data* data, int index) {
    if (!style || !data)
        return 0.0f;
    float width = 0.0f;
    for (int i = 0, c; (c = data->character(system, index, i)) != 0; ++i)
        width += characterWidth(system, style, c);
    return width;
}

float Style::advance(const CharacterMetrics& m) { return m.before + m.width + m.after; }

// std::fmod keeps the sign of its argument, so a negative value can't pass the 0.5 test: 2.5 gives
// 3, 2.4 gives 2 and -0.25 gives -1.
float Style::snap(float value) {
    const float whole = std::floor(value);
    return std::fmod(value, 1.0f) >= 0.5f ? whole + 1.0f : whole;
}

void Style::updateRatio(System& system) {
    const float ratio = system.fontRatio(mFontHandle);
    // A font that reports no usable scale is drawn unscaled rather than at an infinite one.
    mRatio = ratio > 0.0f && std::isfinite(ratio) ? ratio : 1.0f;
    mInverseRatio = 1.0f / mRatio;
}

void Style::offsetRect(Rectangle& quad, CharacterMetrics& metrics, int& x, int& y) {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    offsetRect(quad, metrics, fx, fy);
    x = static_cast<int>(std::trunc(fx));
    y = static_cast<int>(std::trunc(fy));
}

void Style::offsetRect(Rectangle& quad, CharacterMetrics& metrics, float& x, float& y) {
    if (mRatio == 1.0f) {
        quad.position.x = x;
        quad.position.y = y - metrics.ascent;
        return;
    }
    // Rounds in pixels and converts back: at a ratio of 2, x = 10.3 becomes 20.6, then 21, then
    // 10.5. The result goes back to the caller, so the next glyph starts from the snapped pen. The
    // baseline is snapped for the quad alone and the caller's y stays as it was.
    x = mInverseRatio * snap(x * mRatio);
    quad.position.x = x;
    quad.position.y = mInverseRatio * snap(y * mRatio) - metrics.ascent;
}

bool Style::sendQuad(System& system, EffectPipe& pipe, int character, int position, const Rectangle& quad,
    Rectangle* clip) {
    const float left = quad.position.x, top = quad.position.y;
    PaintData data =
        GlyphQuad::quad(left, top, left + quad.size.x, top + quad.size.y, quad.depth, Color(1, 1, 1, 1), clip);
    return pipe.charPaint(system, character, mFontHandle, position, data);
}

bool Style::paintSnapped(System& system, EffectPipe& pipe, CharacterMetrics& m, int character, int position, float& x,
    float& baseline, const Rectangle& rectangle, Rectangle* clip) {
    Rectangle quad;
    quad.size = {m.width, m.height};
    quad.depth = rectangle.depth;
    offsetRect(quad, m, x, baseline);
    return sendQuad(system, pipe, character, position, quad, clip);
}

bool Style::paintScaled(System& system, EffectPipe& pipe, const CharacterMetrics& m, int character, int position,
    float scale, float& x, float baseline, const Rectangle& rectangle, Rectangle* clip) {
    // With a scale of 0.5, before 2, width 10 and after 2, the pen moves 1 here and 6 once the
    // quad is sent; if the pipe refuses, only the first step remains.
    x += scale * m.before;
    Rectangle quad;
    quad.position = {x, baseline - scale * m.ascent};
    quad.size = {scale * m.width, scale * m.height};
    quad.depth = rectangle.depth;
    if (!sendQuad(system, pipe, character, position, quad, clip))
        return false;
    x += scale * m.after + scale * m.width;
    return true;
}

// y is a baseline, so the first line lies one font height below the top and is painted without a
// test against the bottom. In a rectangle from 100 to 150 with a font height of 20, lines fall at
// 120 and 140, and reaching 160 ends the painting.
void Style::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    const float h = system.fontHeight(mFontHandle);
    const float right = r.position.x + r.size.x, bottom = r.position.y + r.size.y;
    float x = r.position.x, y = r.position.y + h;
    updateRatio(system);
    CharacterMetrics m;
    for (int i = 0, c; (c = data->character(system, index, i)) != 0; ++i) {
        // A carriage return moves the pen only across and a line feed only down. Both still count
        // in i, which the pipe receives as the character's position.
        if (c == kCarriageReturn) {
            x = r.position.x;
        } else if (c == kLineFeed) {
            y += h;
            if (y >= bottom)
                return;
        } else {
            system.charMetrics(c, mFontHandle, m);
            x += m.before;
            if (!paintSnapped(system, pipe, m, c, i, x, y, r, clip))
                return;
            x += m.width + m.after;
            // Tested after the glyph is sent, so one that crosses the right edge stays on its line
            // and the next one wraps.
            if (x >= right) {
                x = r.position.x;
                y += h;
                if (y >= bottom)
                    return;
            }
        }
    }
}

void registerStyleClasses() { Style::absoluteClass(); }

}  // namespace quor::vyne
