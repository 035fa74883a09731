// The demo's screen font, from its glyph source (font/TARVOS.glyphs, five rows of three pixels a character):
// font/TARVOS.font and its texture font/TARVOS.tga, white glyphs on clear texels. The file serves two readers:
// the render font reads the eight header lines, a comment line and the glyph lines up to the empty line; the
// menus' reader skips all that and reads the character height, the version and one "0x41 x y width" line a
// glyph after it. The same glyphs make the menus' ".dif" font "DemoSans" (its metrics and the same sheet), in
// "font/" and in the demo language's folder. The source itself is no file of the root.
#include "core/Debug.h"
#include "tools/content/DifFontWriter.h"
#include "tools/content/TextureFileWriter.h"
#include "tools/demo/DemoParts.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace quor::tal2::tool {

namespace {

constexpr const char* kGlyphSource = "font/TARVOS.glyphs";
// The language the demo runs in, whose folder below "font/" the menus look in first.
constexpr const char* kDemoLanguage = "English";
constexpr int kCellWidth = 8, kCellHeight = 16, kCellsPerRow = 16;
constexpr int kTextureSize = 128;
constexpr int kRows = 5, kColumns = 3, kPixel = 2;
// The glyph's pixels sit in its cell with this many clear texels left and above.
constexpr int kLeft = 1, kTop = 3;
// What the screen font steps a character: its lit columns and one clear one, so that the frame-rate counter's
// figures keep clear of each other.
constexpr int kAdvance = kColumns * kPixel + 1;

struct SourceGlyph {
    unsigned char character;
    std::string rows[kRows];
};

bool parseGlyph(const std::string& line, SourceGlyph& glyph) {
    if (line.size() != 1 + kRows * (kColumns + 1))
        return false;
    glyph.character = static_cast<unsigned char>(line[0]);
    for (int r = 0; r < kRows; ++r) {
        const std::size_t at = 1 + std::size_t(r) * (kColumns + 1);
        if (line[at] != ' ')
            return false;
        glyph.rows[r] = line.substr(at + 1, kColumns);
        if (glyph.rows[r].find_first_not_of("#.") != std::string::npos)
            return false;
    }
    return glyph.character >= 0x20 && glyph.character < 0x7F;
}

bool parseGlyphs(const std::string& source, std::vector<SourceGlyph>& glyphs) {
    std::istringstream lines(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.rfind(";;", 0) == 0)
            continue;
        SourceGlyph glyph;
        if (!parseGlyph(line, glyph)) {
            debugError() << "demo root: " << kGlyphSource << "(" << number << "): not a character and five rows";
            return false;
        }
        glyphs.push_back(glyph);
    }
    return !glyphs.empty();
}

// The top-left texel of a character's cell.
int cellX(unsigned char c) { return (c - 0x20) % kCellsPerRow * kCellWidth; }
int cellY(unsigned char c) { return (c - 0x20) / kCellsPerRow * kCellHeight; }

std::string fontTexture(const std::vector<SourceGlyph>& glyphs) {
    content::TgaImage image;
    image.depth = 32;
    image.descriptor = 0x28;  // top row first, eight alpha bits
    image.width = image.height = kTextureSize;
    image.texels.assign(std::size_t(kTextureSize) * kTextureSize * 4, '\0');
    for (const SourceGlyph& glyph : glyphs)
        for (int y = 0; y < kRows * kPixel; ++y)
            for (int x = 0; x < kColumns * kPixel; ++x)
                if (glyph.rows[y / kPixel][x / kPixel] == '#') {
                    const std::size_t texel = std::size_t(cellY(glyph.character) + kTop + y) * kTextureSize +
                                              std::size_t(cellX(glyph.character) + kLeft + x);
                    image.texels.replace(texel * 4, 4, "\xFF\xFF\xFF\xFF", 4);
                }
    return content::writeTga(image);
}

std::string fontFile(const std::vector<SourceGlyph>& glyphs) {
    std::ostringstream out;
    out << "Texture = font/TARVOS.tga\nTextureWidth = " << kTextureSize << "\nTextureHeight = " << kTextureSize
        << "\nBetweenWidth = 0\nSpaceWidth = " << kAdvance << "\nHeight = " << kCellHeight
        << "\nAlphaTest = 1\nAlphaBlend = 0\n# character, left, top, right (inclusive) in texels\n";
    for (const SourceGlyph& glyph : glyphs)
        out << glyph.character << ' ' << cellX(glyph.character) + kLeft << ' ' << cellY(glyph.character) << ' '
            << cellX(glyph.character) + kLeft + kAdvance - 1 << '\n';
    out << "\nCharacterHeight = " << kCellHeight << "\nVersion = 1\n";
    for (const SourceGlyph& glyph : glyphs) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", glyph.character);
        out << code << ' ' << cellX(glyph.character) + kLeft << ' ' << cellY(glyph.character) << ' ' << kAdvance
            << '\n';
    }
    return out.str();
}

// The menus' metrics of the glyphs: each one's lit pixels as its rectangle in the sheet, a texel of space
// either side, the whole glyph above the base line.
std::string difFont(const std::vector<SourceGlyph>& glyphs, const std::string& name) {
    content::DifDescription font;
    font.name = name;
    font.sizeA = font.sizeB = kRows * kPixel;
    font.lineHeight = kCellHeight;
    for (const SourceGlyph& glyph : glyphs) {
        const unsigned int left = unsigned(cellX(glyph.character) + kLeft),
                           top = unsigned(cellY(glyph.character) + kTop);
        font.glyphs.push_back({glyph.character, float(kLeft), float(kColumns * kPixel), float(kLeft), kRows * kPixel,
            left, top, left + kColumns * kPixel, top + kRows * kPixel});
    }
    return content::writeDifText(font);
}

}  // namespace

bool DemoParts::addFont() {
    std::string source;
    std::vector<SourceGlyph> glyphs;
    if (!takeSource(kGlyphSource, source) || !parseGlyphs(source, glyphs))
        return false;
    const std::string sheet = fontTexture(glyphs);
    return addFile("font/TARVOS.font", fontFile(glyphs)) && addFile("font/TARVOS.tga", sheet) &&
           addFile("font/DemoSans.dif", difFont(glyphs, "Demo Sans")) && addFile("font/DemoSans.tga", sheet) &&
           addFile(std::string("font/") + kDemoLanguage + "/DemoSans.dif", difFont(glyphs, "Demo Sans English")) &&
           addFile(std::string("font/") + kDemoLanguage + "/DemoSans.tga", sheet);
}

}  // namespace quor::tal2::tool
