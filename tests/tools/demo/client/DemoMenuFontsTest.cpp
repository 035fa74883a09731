// The demo's fonts through the menus' font factory: the screen font "TARVOS.font" gives every character the
// rectangle the render font reads from the same file, and the ".dif" font "DemoSans" is found in the
// language's folder first and in "font/" otherwise, each glyph's rectangle holding exactly its lit texels.
#include "fx/font/NewRendFont.h"
#include "menu/PaintData.h"
#include "menu/System.h"
#include "menu/engine/DifFontRenderer.h"
#include "menu/engine/FontRenderer.h"
#include "menu/engine/Tal2FontRenderer.h"
#include "menu/engine/Texture.h"
#include "tests/menu/engine/MenuEngineFixture.h"

#include <fstream>
#include <memory>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;
using quor::tal2::menu::DifFontRenderer;
using quor::tal2::menu::FontRenderer;
using quor::tal2::menu::Tal2FontRenderer;

// Side in texels of the square font sheets; the fake textures, the expected file size and the
// texel offsets below all depend on it.
constexpr int kSheet = 128;

// Reads from the build's demo data, not from the fixture's folder. A file that cannot be opened
// gives an empty string, so callers check the size before indexing.
std::string rootFile(const std::string& path) {
    std::ifstream in(fs::path(TARVOS_DEMO_DATA) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DemoMenuFonts : public MenuEngineTest {
protected:
    DemoMenuFonts() {
        fs::copy(fs::path(TARVOS_DEMO_DATA) / "font", folder.path() / "font", fs::copy_options::recursive);
        // The fakes carry only a format and a size, no pixels; the test that needs texels reads
        // the sheet's bytes itself.
        for (const char* sheet : {"font/TARVOS.tga", "font/DemoSans.tga", "font/English/DemoSans.tga"})
            textures->images[sheet] = FakeImage{quor::tal2::rend::TF_ARGB_8888, kSheet, kSheet, {}};
        hosts.language = "English";
    }
    // The factory returns a raw pointer that the caller owns; the tests cast the result to learn
    // which kind of renderer was made.
    std::unique_ptr<FontRenderer> load(const std::string& name) {
        return std::unique_ptr<FontRenderer>(FontRenderer::load(name));
    }
};

TEST_F(DemoMenuFonts, TheScreenFontGivesTheMenusTheRenderFontsRectangles) {
    auto menuFont = load("TARVOS.font");
    auto* described = dynamic_cast<Tal2FontRenderer*>(menuFont.get());
    ASSERT_NE(described, nullptr);
    quor::tal2::SmartPtr<quor::tal2::fx::NewRendFont> renderFont(new quor::tal2::fx::NewRendFont());
    ASSERT_TRUE(renderFont->load("font/TARVOS.font"));
    // The render font keeps its height in texels while the menu entry holds a fraction of the
    // sheet: 16 / 128 = 0.125.
    const float height = float(renderFont->getHeight()) / float(renderFont->metrics().textureHeight);
    EXPECT_FLOAT_EQ(described->height(), float(renderFont->getHeight()));
    for (int c = 0x20; c < 0x7F; ++c) {
        const Tal2FontRenderer::Entry& entry = described->entry(c);
        const auto& glyph = renderFont->glyph(static_cast<unsigned char>(c));
        // Without this, a character missing from both fonts could compare equal as two empty
        // rectangles.
        ASSERT_GT(glyph.width, 0.0f) << char(c);
        EXPECT_FLOAT_EQ(entry.u, glyph.u) << char(c);
        EXPECT_FLOAT_EQ(entry.v, glyph.v) << char(c);
        // u and v are already fractions, but the width is in texels and must be divided: 7 / 128.
        EXPECT_FLOAT_EQ(entry.du, glyph.width / float(renderFont->metrics().textureWidth)) << char(c);
        EXPECT_FLOAT_EQ(entry.dv, height) << char(c);
    }
}

TEST_F(DemoMenuFonts, TheDifFontComesFromTheLanguagesFolderFirst) {
    const struct {
        const char* language;
        const char* name;
        const char* sheet;
    } cases[] = {
        {"English", "Demo Sans English", "font/English/DemoSans.tga"},
        {"German", "Demo Sans", "font/DemoSans.tga"},
    };
    for (const auto& c : cases) {
        // Replaces the constructor's "English" before the load, since the language decides which
        // folder's file is found.
        hosts.language = c.language;
        auto font = load("DemoSans.dif");
        auto* dif = dynamic_cast<DifFontRenderer*>(font.get());
        ASSERT_NE(dif, nullptr) << c.language;
        EXPECT_EQ(dif->font().fontName(), c.name);
        EXPECT_EQ(dif->texture()->path(), c.sheet);
        // The printable characters 0x20 to 0x7E: 0x7F - 0x20 = 95.
        EXPECT_EQ(dif->font().glyphs().size(), 95u) << c.language;
        EXPECT_FLOAT_EQ(dif->height(), 16.0f);
    }
}

// Every lit texel of a character's cell lies in its rectangle, and every glyph but the space has some.
TEST_F(DemoMenuFonts, EachDifGlyphsRectangleHoldsItsLitTexels) {
    auto font = load("DemoSans.dif");
    auto* dif = dynamic_cast<DifFontRenderer*>(font.get());
    ASSERT_NE(dif, nullptr);
    // The constructor's language is still in force, so the sheet must be the English one to match
    // the loaded rectangles.
    const std::string sheet = rootFile("font/English/DemoSans.tga");
    ASSERT_EQ(sheet.size(), 18u + kSheet * kSheet * 4);
    // Skips the 18 byte header, then takes the fourth byte of the texel, its alpha. For (8, 32)
    // that is 18 + (32 * 128 + 8) * 4 + 3 = 16437.
    const auto lit = [&](int x, int y) { return sheet[18 + (std::size_t(y) * kSheet + std::size_t(x)) * 4 + 3] != 0; };
    for (const auto& [character, glyph] : dif->font().glyphs()) {
        // Sixteen cells of 8 by 16 texels to a row: 'A' is cell 33, so x is 33 % 16 * 8 = 8 and y
        // is 33 / 16 * 16 = 32.
        const int cellX = (int(character) - 0x20) % 16 * 8, cellY = (int(character) - 0x20) / 16 * 16;
        int inside = 0, outside = 0;
        for (int y = cellY; y < cellY + 16; ++y)
            for (int x = cellX; x < cellX + 8; ++x) {
                if (!lit(x, y))
                    continue;
                // Right and bottom are exclusive, and the rectangle is in whole-sheet texels like
                // x and y.
                const bool within = x >= glyph.left && x < glyph.right && y >= glyph.top && y < glyph.bottom;
                ++(within ? inside : outside);
            }
        EXPECT_EQ(outside, 0) << char(character);
        // Compares two truths, so the space must also have no lit texel.
        EXPECT_EQ(inside > 0, character != L' ') << char(character);
        EXPECT_FLOAT_EQ(glyph.before + glyph.width + glyph.after, 8.0f) << char(character);
    }
    quor::vyne::CharacterMetrics metrics;
    ASSERT_TRUE(font->charMetrics('A', metrics));
    EXPECT_FLOAT_EQ(metrics.height, 10.0f);
}

}  // namespace
}  // namespace tarvos::test
