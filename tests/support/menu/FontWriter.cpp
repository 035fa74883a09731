#include "tests/support/menu/FontWriter.h"

#include "tools/content/TextureFileWriter.h"

#include <locale>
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

std::string writeDifText(const DifDescription& font) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "header\n" << font.version << " " << font.name << "\n" << font.sizeA << "\n";
    if (font.version >= 2)
        out << font.sizeB << "\n";
    out << font.lineHeight << "\n";
    out << "glyphs " << font.glyphs.size() << "\n";
    for (const DifGlyph& glyph : font.glyphs)
        out << glyph.character << " " << glyph.before << " " << glyph.width << " " << glyph.after << " " << glyph.ascent
            << " " << glyph.left << " " << glyph.top << " " << glyph.right << " " << glyph.bottom << "\n";
    out << "kerning " << font.kerning.size() << "\n";
    for (const DifKerning& pair : font.kerning)
        out << pair.first << " " << pair.second << " " << pair.amount << "\n";
    return out.str();
}

std::string writeGlyphSheet(unsigned int width, unsigned int height, unsigned int left, unsigned int top,
    unsigned int right, unsigned int bottom) {
    quor::tal2::content::TgaImage image;
    image.depth = 32;
    image.descriptor = 0x28;  // top row first, 8 alpha bits
    image.width = static_cast<std::uint16_t>(width);
    image.height = static_cast<std::uint16_t>(height);
    for (unsigned int y = 0; y < height; ++y)
        for (unsigned int x = 0; x < width; ++x) {
            const bool glyph = x >= left && x < right && y >= top && y < bottom;
            image.texels += std::string(3, '\xff');
            image.texels += glyph ? '\xff' : '\0';
        }
    return quor::tal2::content::writeTga(image);
}

}  // namespace quor::vyne::test
