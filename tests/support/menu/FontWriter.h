#pragma once
// Menu font files as text, for fixtures and fuzz seeds: ".font" descriptions (a texture and a rectangle per
// character), ".dif" metrics (header, glyphs, kerning pairs) and a glyph sheet as a 32-bit TGA whose alpha
// marks the glyphs.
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

struct DifGlyph {
    unsigned int character = 0;
    float before = 0, width = 0, after = 0;
    int ascent = 0;
    unsigned int left = 0, top = 0, right = 0, bottom = 0;
};

struct DifKerning {
    unsigned int first = 0, second = 0;
    float amount = 0;
};

struct DifDescription {
    unsigned int version = 2;
    std::string name = "Menu Sans";
    unsigned int sizeA = 12, sizeB = 14;
    float lineHeight = 18;
    std::vector<DifGlyph> glyphs;
    std::vector<DifKerning> kerning;
};

std::string writeDifText(const DifDescription& font);

// A width x height sheet of white texels, opaque inside the rectangle (left, top, right, bottom), clear
// elsewhere; rows top first.
std::string writeGlyphSheet(unsigned int width, unsigned int height, unsigned int left, unsigned int top,
    unsigned int right, unsigned int bottom);

}  // namespace quor::vyne::test
