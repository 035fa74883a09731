/*
 * Builds paint data for upright rectangles and sends it to the pipe, taking glyph boxes from the
 * font's character metrics. Painting a glyph does not move the pen: the caller adds advance
 * itself.
 */
#include "menu/GlyphQuad.h"

#include "menu/EffectPipe.h"
#include "menu/System.h"

namespace quor::vyne {

PaintData GlyphQuad::quad(float left, float top, float right, float bottom, float depth, const Color& color,
    Rectangle* clip) {
    PaintData data;
    data.clipRect = clip;
    // The corners go round from the top left by way of the top right.
    data.vertices[0].set(left, top, depth, color);
    data.vertices[1].set(right, top, depth, color);
    data.vertices[2].set(right, bottom, depth, color);
    data.vertices[3].set(left, bottom, depth, color);
    return data;
}

bool GlyphQuad::glyph(System& system, EffectPipe& pipe, int character, int font, int index, float x, float baseline,
    float depth, const Color& color, Rectangle* clip) {
    CharacterMetrics m;
    system.charMetrics(character, font, m);
    // y grows downwards: baseline 100 with ascent 12 and height 15 gives a quad from 88 to 103.
    const float top = baseline - m.ascent;
    PaintData data = quad(x, top, x + m.width, top + m.height, depth, color, clip);
    return pipe.charPaint(system, character, font, index, data);
}

void GlyphQuad::bar(System& system, EffectPipe& pipe, float left, float top, float right, float bottom, float depth,
    const Color& color) {
    PaintData data = quad(left, top, right, bottom, depth, color, nullptr);
    pipe.picturePaint(system, 0, data);
}

float GlyphQuad::advance(System& system, int character, int font) {
    CharacterMetrics m;
    system.charMetrics(character, font, m);
    return m.before + m.width + m.after;
}

}  // namespace quor::vyne
