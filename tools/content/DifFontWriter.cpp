/*
 * Prints a font description as line-based text, with each section's count ahead of its entries and
 * characters written as numbers.
 */
#include "tools/content/DifFontWriter.h"

#include <locale>
#include <sstream>

namespace quor::tal2::content {

std::string writeDifText(const DifDescription& font) {
    std::ostringstream out;
    // The classic locale keeps the decimal point and leaves out digit grouping, whatever global
    // locale the program has set.
    out.imbue(std::locale::classic());
    out << "header\n" << font.version << " " << font.name << "\n" << font.sizeA << "\n";
    // The second size has a line only from version 2 on.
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

}  // namespace quor::tal2::content
