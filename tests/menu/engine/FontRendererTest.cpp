// The menu font renderers: ".font" descriptions and ".dif" fonts, the factory's choice and folders, and the
// characters they paint and measure.
#include "menu/System.h"
#include "menu/engine/DifFontRenderer.h"
#include "menu/engine/FontRenderer.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/Tal2FontRenderer.h"
#include "menu/engine/Texture.h"
#include "tests/menu/engine/MenuEngineFixture.h"
#include "tests/support/menu/FontWriter.h"

#include <memory>

namespace tarvos::test {
namespace {

using quor::vyne::test::DifDescription;
using quor::vyne::test::DifGlyph;
using quor::vyne::test::FontDescription;
using quor::vyne::test::writeDifText;
using quor::vyne::test::writeFontText;

using quor::tal2::menu::DifFontRenderer;
using quor::tal2::menu::FontRenderer;
using quor::tal2::menu::quadDrawer;
using quor::tal2::menu::Tal2FontRenderer;
using quor::vyne::CharacterMetrics;

class FontRendererTest : public MenuEngineTest {
protected:
    // The sheet's 256 by 256 texels are the divisors of the texture coordinates expected below.
    FontRendererTest() { textures->images["Font/sheet.tga"] = FakeImage{quor::tal2::rend::TF_ARGB_8888, 256, 256, {}}; }
    std::unique_ptr<FontRenderer> load(const std::string& name) {
        // load returns a raw pointer, null when there is no usable font. The caller owns it, so it
        // is wrapped at once.
        return std::unique_ptr<FontRenderer>(FontRenderer::load(name));
    }
    FontDescription sample() const {
        FontDescription font;
        font.texture = "Font/sheet.tga";
        // Each character is a code in hexadecimal text, then x, y and width on the sheet. The
        // height is shared by the whole font.
        font.characters = {{"0x41", 10, 20, 8}, {"0xE9", 30, 0, 6}};
        return font;
    }
};

TEST_F(FontRendererTest, AFontDescriptionGivesEachCharacterItsRectangleAndWidth) {
    folder.write("Font/menu.font", writeFontText(sample()));
    auto font = load("menu.font");
    // The factory returns the base type, so the cast shows which renderer it chose and gives
    // access to the entries.
    auto* described = dynamic_cast<Tal2FontRenderer*>(font.get());
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(font->name(), "menu.font");
    EXPECT_FLOAT_EQ(font->height(), 16.0f);
    const Tal2FontRenderer::Entry& a = described->entry(65);
    // Texel positions are divided by the sheet's size: x 10 gives 10 / 256. The height part dv
    // uses the font's character height of 16.
    EXPECT_FLOAT_EQ(a.u, 10 / 256.0f);
    EXPECT_FLOAT_EQ(a.v, 20 / 256.0f);
    EXPECT_FLOAT_EQ(a.du, 8 / 256.0f);
    EXPECT_FLOAT_EQ(a.dv, 16 / 256.0f);
    CharacterMetrics metrics;
    ASSERT_TRUE(font->charMetrics(65, metrics));
    // This format has no spacing, ascent or kerning, so those read 0 and the advance is the width
    // alone.
    EXPECT_EQ((std::vector<float>{metrics.before, metrics.width, metrics.after, metrics.height, metrics.ascent}),
        (std::vector<float>{0, 8, 0, 16, 0}));
    EXPECT_FLOAT_EQ(font->charKerning(65, 66), 0.0f);

    // A signed byte is its character of 0..255; a code beyond the table has no glyph.
    quor::vyne::PaintData data = quad(0, 0, 6, 16);
    // -23 is the byte 233, or 0xE9, seen as a signed char. It must find the second character,
    // whose x is 30.
    ASSERT_TRUE(font->charPaint(-23, data));
    EXPECT_FLOAT_EQ(quadDrawer.vertices()[1].u, 30 / 256.0f);
    ASSERT_TRUE(font->charMetrics(-23, metrics));
    EXPECT_FLOAT_EQ(metrics.width, 6.0f);
    // Codes above 255 are refused, not wrapped: 256 must not turn into character 0, nor 300 into
    // 44.
    EXPECT_FALSE(font->charPaint(256, data));
    EXPECT_FALSE(font->charMetrics(300, metrics));
}

TEST_F(FontRendererTest, FontDescriptionsThatRefuseGiveNoFont) {
    // Each refused description starts from the valid sample and changes one thing, so the refusal
    // can come from nothing else.
    FontDescription version = sample();
    version.version = 2;
    FontDescription noSheet = sample();
    noSheet.texture = "Font/none.tga";
    textures->absent.insert("Font/none.tga");
    FontDescription early = sample();
    // A character's texture coordinates need the sheet's size, so a character that comes before
    // any texture line cannot be worked out and the whole font is refused.
    early.texture.clear();
    const struct {
        const char* what;
        std::string text;
    } cases[] = {{"version 2", writeFontText(version)}, {"a missing sheet", writeFontText(noSheet)},
        {"a character before the texture", writeFontText(early)},
        {"a character line first", "0x41 1 2 3\nTexture = Font/sheet.tga\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("Font/bad.font", c.text);
        EXPECT_EQ(load("bad.font"), nullptr);
    }
}

TEST_F(FontRendererTest, OddDescriptionsReadSafely) {
    const std::string longToken(600, 'z');
    // These texts are odd but still give a font. Where a height follows the odd part, reading it
    // shows that the reader found its place again: the 600-byte token is passed over and 7 is
    // still read. The literal with \xFF is split because the digits of 12 would otherwise count as
    // part of the escape.
    const struct {
        const char* what;
        std::string text;
        float height;
    } cases[] = {{"a closing comment without a line feed", "CharacterHeight = 9\n# the end", 9},
        {"a code beyond the table", "Texture = Font/sheet.tga\nCharacterHeight = 9\n0x1234 1 2 3\n0x41 1 2 3", 9},
        {"a token longer than 255 bytes", longToken + " CharacterHeight = 7\n", 7},
        {"bytes above 0x7F as spacing",
            "CharacterHeight\xA0=\xFF"
            "12",
            12},
        {"an empty file", "", 0}, {"a height without a value", "CharacterHeight =", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("Font/odd.font", c.text);
        auto font = load("odd.font");
        ASSERT_NE(font, nullptr);
        EXPECT_FLOAT_EQ(font->height(), c.height);
    }
    auto* described = dynamic_cast<Tal2FontRenderer*>(load("odd.font").get());
    ASSERT_NE(described, nullptr);
}

TEST_F(FontRendererTest, TheFactoryLooksInTheLanguageFolderFirstAndChoosesByExtension) {
    folder.write("Font/menu.font", "CharacterHeight = 10\n");
    // The extension is in capitals, so this file is found for "menu.font" only if case does not
    // matter.
    folder.write("Font/German/menu.FONT", "CharacterHeight = 20\n");
    folder.write("Font/menu.txt", "CharacterHeight = 10\n");
    EXPECT_FLOAT_EQ(load("menu.font")->height(), 20.0f);
    // There is no Spanish folder, so the search falls back to the plain one.
    hosts.language = "Spanish";
    EXPECT_FLOAT_EQ(load("menu.font")->height(), 10.0f);
    // The file exists, yet no renderer handles its extension, which ends like a missing file: with
    // null.
    EXPECT_EQ(load("menu.txt"), nullptr);
    EXPECT_EQ(load("none.font"), nullptr);
}

class DifFontRendererTest : public FontRendererTest {
protected:
    // The sheet of a ".dif" font is found by the font's own name with the extension ".tga". Its 64
    // texels are the divisor used below.
    DifFontRendererTest() { textures->images["font/menu.tga"] = FakeImage{quor::tal2::rend::TF_ARGB_8888, 64, 64, {}}; }
    std::unique_ptr<FontRenderer> withGlyphs(const std::vector<DifGlyph>& glyphs) {
        DifDescription description;
        description.glyphs = glyphs;
        // Each call writes the same file again, so a renderer loaded earlier must keep what it
        // read and not go back to the disk.
        folder.write("Font/menu.dif", writeDifText(description));
        return load("menu.dif");
    }
};

TEST_F(DifFontRendererTest, ASpaceIsPaintedOnlyWhenTheFontHasItAndThenAsNothing) {
    auto without = withGlyphs({{65, 0, 8, 0, 10, 0, 0, 8, 12}});
    ASSERT_NE(dynamic_cast<DifFontRenderer*>(without.get()), nullptr);
    quor::vyne::PaintData data = quad(0, 0, 8, 12);
    // False tells the caller that the font has no such character.
    EXPECT_FALSE(without->charPaint(32, data));
    auto with = withGlyphs({{32, 0, 4, 0, 0, 0, 0, 0, 0}});
    // The glyph exists, so the answer is true, but with an empty rectangle nothing may be queued.
    // The vertex count below confirms it.
    EXPECT_TRUE(with->charPaint(32, data));
    EXPECT_EQ(quadDrawer.vertexCount(), 0u);
    EXPECT_FLOAT_EQ(with->height(), 18.0f);
}

TEST_F(DifFontRendererTest, ASignedByteCharacterPaintsAndMeasuresAsItsByte) {
    // 232 sits next to 233 with other numbers, so picking the neighbouring glyph would show in
    // both the coordinates and the metrics.
    auto font = withGlyphs({{233, 1, 6, 2, 9, 16, 8, 24, 20}, {232, 0, 3, 0, 0, 0, 0, 1, 1}});
    auto* dif = dynamic_cast<DifFontRenderer*>(font.get());
    ASSERT_NE(dif, nullptr);
    // The fake image is in an ARGB format, so being alpha-only comes from how the font uses its
    // sheet and not from the image.
    EXPECT_TRUE(dif->texture()->isAlphaOnly());
    quor::vyne::PaintData data = quad(0, 0, 8, 12);
    ASSERT_TRUE(font->charPaint(-23, data));
    // TL's texture coordinates are the glyph's top-left over the 64-texel sheet.
    EXPECT_FLOAT_EQ(quadDrawer.vertices()[1].u, 16 / 64.0f);
    EXPECT_FLOAT_EQ(quadDrawer.vertices()[1].v, 8 / 64.0f);
    CharacterMetrics metrics;
    ASSERT_TRUE(font->charMetrics(-23, metrics));
    // The height 12 is the glyph's bottom 20 minus its top 8, not a number from the file.
    EXPECT_EQ((std::vector<float>{metrics.before, metrics.width, metrics.after, metrics.height, metrics.ascent}),
        (std::vector<float>{1, 6, 2, 12, 9}));
}

TEST_F(DifFontRendererTest, OnlyADifFontScalesMenuUnitsToTheDisplayWidth) {
    auto font = withGlyphs({{65, 0, 8, 0, 10, 0, 0, 8, 12}});
    auto* dif = dynamic_cast<DifFontRenderer*>(font.get());
    ASSERT_NE(dif, nullptr);
    dif->font().setResolution(1024, true);
    // The ratio is the font's scale for its tier: 1024 / 800 = 1.28.
    EXPECT_FLOAT_EQ(font->ratio(), 1.28f);
    folder.write("Font/menu.font", "CharacterHeight = 10\n");
    // A ".font" is not resolved by display width, so its ratio stays 1.
    EXPECT_EQ(load("menu.font")->ratio(), 1.0f);
}

TEST_F(DifFontRendererTest, ADifFontNeedsItsSheet) {
    // The fixture has already supplied this sheet. Listing it as absent takes it away again for
    // this test alone.
    textures->absent.insert("font/menu.tga");
    EXPECT_EQ(withGlyphs({{65, 0, 8, 0, 10, 0, 0, 8, 12}}), nullptr);
    // An empty ".dif" gives a font without glyphs.
    folder.write("Font/bare.dif", "");
    auto empty = load("bare.dif");
    // Having no glyphs is not a failure to load: the renderer exists, and it refuses each
    // character asked for below.
    ASSERT_NE(empty, nullptr);
    CharacterMetrics metrics;
    quor::vyne::PaintData data = quad(0, 0, 8, 12);
    EXPECT_FALSE(empty->charMetrics(65, metrics));
    EXPECT_FALSE(empty->charPaint(65, data));
}

}  // namespace
}  // namespace tarvos::test
