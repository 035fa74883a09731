#pragma once
// The quads the text-drawing nodes send down the paint pipe: a glyph at the pen and an untextured bar (the
// edit cursor, an underline).
#include "menu/PaintData.h"

namespace quor::vyne {

class System;
struct EffectPipe;

struct GlyphQuad {
    // The data of a quad from (left, top) to (right, bottom) at that depth, in one colour.
    static PaintData quad(float left, float top, float right, float bottom, float depth, const Color& color,
        Rectangle* clip);
    // Sends the character's glyph with its left edge at x and its baseline at y; the pipe's answer.
    static bool glyph(System& system, EffectPipe& pipe, int character, int font, int index, float x, float baseline,
        float depth, const Color& color, Rectangle* clip);
    // An untextured bar, unclipped; its answer is not needed.
    static void bar(System& system, EffectPipe& pipe, float left, float top, float right, float bottom, float depth,
        const Color& color);
    // What the character takes along the line: offset, width and spacing.
    static float advance(System& system, int character, int font);
};

}  // namespace quor::vyne
