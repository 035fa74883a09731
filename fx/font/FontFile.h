#pragma once
// The render font's description file: eight header lines ("Texture = name", "TextureWidth = 256", ...,
// "AlphaBlend = 0"), one skipped line, then one line a glyph ("A 0 0 7": the character, the left x, top y and
// right x of its box in texels, right column inclusive) up to the first line that is empty or no glyph.
#include <array>
#include <string>

namespace quor::tal2::io {
class File;
}

namespace quor::tal2::fx {

struct FontMetrics {
    std::string texture;
    int textureWidth = 0;
    int textureHeight = 0;
    int betweenWidth = 0;
    int spaceWidth = 0;
    int height = 0;
    bool alphaTest = false;
    bool alphaBlend = false;
};

// A glyph's box in texture coordinates (0 to 1), precomputed at load, and its width in texels.
struct FontGlyph {
    float u = 0.0f, v = 0.0f;
    float width = 0.0f;
    float uRight = 0.0f, vBottom = 0.0f;
};

using FontGlyphs = std::array<FontGlyph, 256>;

// Reads lines 1 to 9 over metrics: a line that does not match its pattern leaves that value. False, with an
// error naming the file and line, when the texture's width or height is then not positive.
bool readFontHeader(io::File& file, const std::string& name, FontMetrics& metrics);
// Clears the glyphs (every empty glyph one texel row band of the font's height) and reads the glyph lines.
void readFontGlyphs(io::File& file, const FontMetrics& metrics, FontGlyphs& glyphs);

}  // namespace quor::tal2::fx
