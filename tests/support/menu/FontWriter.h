#pragma once
// Menu font files as text, for fixtures and fuzz seeds: ".font" descriptions (a texture and a rectangle per
// character), ".dif" metrics (header, glyphs, kerning pairs) and a glyph sheet as a 32-bit TGA whose alpha
// marks the glyphs.
#include "tools/content/DifFontWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::vyne::test {

struct FontCharacter {
    std::string code;  // as the file writes it ("0x41")
    int x = 0, y = 0, width = 0;
};

struct FontDescription {
    std::string texture;  // empty: no Texture line
    int characterHeight = 16;
    int version = 1;
    std::vector<FontCharacter> characters;
};

std::string writeFontText(const FontDescription& font);

// The ".dif" writer the demo's fonts use too.
using quor::tal2::content::DifDescription;
using quor::tal2::content::DifGlyph;
using quor::tal2::content::DifKerning;
using quor::tal2::content::writeDifText;

// A width x height sheet of white texels, opaque inside the rectangle (left, top, right, bottom), clear
// elsewhere; rows top first.
std::string writeGlyphSheet(unsigned int width, unsigned int height, unsigned int left, unsigned int top,
    unsigned int right, unsigned int bottom);

}  // namespace quor::vyne::test
