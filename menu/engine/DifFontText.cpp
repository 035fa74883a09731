// Reading a ".dif" file: words and C-locale numbers separated by white space; the words "header",
// "kerning" and "glyphs" start sections, anything else is skipped; reading stops at the first value that
// does not read, keeping what was read.
#include "menu/engine/DifFont.h"

#include <locale>
#include <sstream>

namespace quor::font {

namespace {

// In bytes, without the line ending; a name of 33 fails the header.
constexpr std::size_t kFontNameLength = 32;

// Fills the caller's fields as it goes, so a failure part way leaves the earlier ones set.
bool readHeader(std::istream& in, unsigned int& version, std::string& name, unsigned int& sizeA, unsigned int& sizeB,
    float& lineHeight) {
    // std::ws eats the line break after the version; without it getline would stop at once and
    // give an empty name.
    if (!(in >> version >> std::ws))
        return false;
    std::string line;
    std::getline(in, line);
    // getline stops at the line feed, so a CR LF file leaves the carriage return on the name,
    // where it would also count towards the length.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kFontNameLength)
        return false;
    name += line;
    if (!(in >> sizeA))
        return false;
    // Version 1 has a single size, so 12 serves as both; from version 2 on the next number
    // replaces the second.
    sizeB = sizeA;
    if (version >= 2 && !(in >> sizeB))
        return false;
    return static_cast<bool>(in >> lineHeight);
}

}  // namespace

void DifFont::parse(const std::string& text) {
    std::istringstream in(text);
    // A global locale with a decimal comma would otherwise end "1.5" after the 1.
    in.imbue(std::locale::classic());
    std::string word;
    unsigned int count = 0;
    while (in >> word) {
        if (word == "header") {
            if (!readHeader(in, mVersion, mFontName, mSizeA, mSizeB, mLineHeight))
                return;
        } else if (word == "kerning") {
            // The count only bounds the loop and nothing is reserved from it, so a count beyond
            // the rows present ends at the first row that fails.
            if (!(in >> count))
                return;
            for (unsigned int i = 0; i < count; ++i) {
                unsigned short first = 0, second = 0;
                float amount = 0;
                if (!(in >> first >> second >> amount))
                    return;
                addKerningPair(first, second, amount);
            }
        } else if (word == "glyphs") {
            if (!(in >> count))
                return;
            for (unsigned int i = 0; i < count; ++i) {
                unsigned short character = 0;
                GlyphMetricEx glyph;
                int ascent = 0;
                unsigned int left = 0, top = 0, right = 0, bottom = 0;
                // The whole row is read before the glyph is added, so a row cut short adds
                // nothing.
                if (!(in >> character >> glyph.before >> glyph.width >> glyph.after >> ascent >> left >> top >> right >>
                        bottom))
                    return;
                glyph.character = character;
                glyph.ascent = static_cast<float>(ascent);
                glyph.left = static_cast<std::uint16_t>(left);
                glyph.top = static_cast<std::uint16_t>(top);
                glyph.right = static_cast<std::uint16_t>(right);
                glyph.bottom = static_cast<std::uint16_t>(bottom);
                // The file has no height; top 10 and bottom 26 give 16.
                glyph.height = static_cast<float>(int(glyph.bottom) - int(glyph.top));
                addGlyph(character, glyph);
            }
        }
    }
}

}  // namespace quor::font
