/*
 * Both fixtures are built in memory and returned as strings. The font description is a run of
 * settings followed by one line per character, while the glyph sheet is TGA bytes in which every
 * texel is white and only alpha tells glyph from background.
 */
#include "tests/support/menu/FontWriter.h"

#include "tools/content/TextureFileWriter.h"

#include <sstream>

namespace quor::vyne::test {

std::string writeFontText(const FontDescription& font) {
    std::ostringstream out;
    out << "# menu font\n";
    out << "Version = " << font.version << "\n";
    if (!font.texture.empty())
        out << "Texture = " << font.texture << "\n";
    out << "CharacterHeight = " << font.characterHeight << "\n";
    for (const FontCharacter& character : font.characters)
        out << character.code << " " << character.x << " " << character.y << " " << character.width << " # glyph\n";
    return out.str();
}

std::string writeGlyphSheet(unsigned int width, unsigned int height, unsigned int left, unsigned int top,
    unsigned int right, unsigned int bottom) {
    quor::tal2::content::TgaImage image;
    image.depth = 32;
    image.descriptor = 0x28;  // top row first, 8 alpha bits
    // The TGA header keeps each side in 16 bits, so neither may exceed 65535.
    image.width = static_cast<std::uint16_t>(width);
    image.height = static_cast<std::uint16_t>(height);
    for (unsigned int y = 0; y < height; ++y)
        for (unsigned int x = 0; x < width; ++x) {
            // Right and bottom are exclusive: left 2 and right 5 make columns 2, 3 and 4 opaque.
            const bool glyph = x >= left && x < right && y >= top && y < bottom;
            image.texels += std::string(3, '\xff');
            image.texels += glyph ? '\xff' : '\0';
        }
    return quor::tal2::content::writeTga(image);
}

}  // namespace quor::vyne::test
