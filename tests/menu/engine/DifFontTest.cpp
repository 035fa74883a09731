// DIF fonts: the file's sections, resolution tiers and their rounding, kerning, and where the file is found.
#include "menu/engine/DifFont.h"
#include "tests/menu/engine/MenuEngineFixture.h"
#include "tests/support/menu/FontWriter.h"

namespace tarvos::test {
namespace {

using quor::vyne::test::DifDescription;
using quor::vyne::test::DifGlyph;
using quor::vyne::test::writeDifText;

using quor::font::DifFont;
using quor::font::GlyphMetricEx;

// 'A' 7 wide, 'B' of no height, 'C' with odd spacing.
DifDescription sampleFont() {
    DifDescription font;
    // Each row gives the code, before, width, after and ascent, then left, top, right and bottom
    // on the sheet. Height is not stored but derived as bottom minus top: 12 - 0 for 'A', while
    // 'B' would give 4 - 8 and is held at 0.
    font.glyphs = {{65, 1, 7, 2, 11, 0, 0, 7, 12}, {66, 0, 5, 0, 3, 8, 4, 13, 4},
        {67, 0.5f, 6.5f, 1.5f, 9, 14, 0, 20, 10}};
    font.kerning = {{65, 66, -1.5f}};
    return font;
}

DifFont fontOf(const DifDescription& description) { return DifFont::fromText("menu", writeDifText(description)); }

class DifFontTest : public MenuEngineTest {};

TEST_F(DifFontTest, TheFileGivesHeaderGlyphsAndKerningAndAnUnknownWidthActsAs800) {
    DifFont font = fontOf(sampleFont());
    EXPECT_EQ(font.version(), 2u);
    EXPECT_EQ(font.fontName(), "Menu Sans");
    EXPECT_FLOAT_EQ(font.lineHeight(), 18.0f);
    ASSERT_EQ(font.glyphs().size(), 3u);
    const GlyphMetricEx& a = font.glyphs().at(65);
    EXPECT_EQ(a.bottom, 12);
    EXPECT_FLOAT_EQ(a.height, 12.0f);
    EXPECT_FLOAT_EQ(a.ascent, 11.0f);
    EXPECT_FLOAT_EQ(font.getKernAmount(65, 66), -1.5f);
    // Kerning belongs to the ordered pair, so the reversed pair finds nothing and reads 0.
    EXPECT_FLOAT_EQ(font.getKernAmount(66, 65), 0.0f);

    // A freshly read font already stands at tier 2. Moving to 1024 first makes the fallback of the
    // unlisted width 1366 a real change back to tier 2 rather than a call that does nothing.
    font.setResolution(1024, false);
    font.setResolution(1366, false);
    EXPECT_EQ(font.resolution(), 2);
    EXPECT_FLOAT_EQ(font.scale(), 1.0f);
    EXPECT_EQ(font.activeGlyphs(), font.glyphs());
}

TEST_F(DifFontTest, EachTierScalesAndRoundsToWholePixelsInMenuUnits) {
    // Up to 1280 the unit factor is 800 / width, which turns whole pixels back into menu units.
    // 1920 and 2048 use the same pair as 1152, while scale() still follows the width: 1920 / 800 =
    // 2.4.
    const struct {
        int width, tier;
        float glyphScale, unitFactor;  // 0: the file's values
    } tiers[] = {{640, 1, 0.95f, 1.25f}, {800, 2, 0, 0}, {1024, 3, 1.25f, 0.78125f}, {1152, 4, 1.5f, 0.6944444f},
        {1280, 5, 1.5f, 0.625f}, {1600, 6, 0, 0}, {1920, 7, 1.5f, 0.6944444f}, {2048, 8, 1.5f, 0.6944444f}};
    DifFont font = fontOf(sampleFont());
    for (const auto& t : tiers) {
        SCOPED_TRACE(t.width);
        font.setResolution(t.width, false);
        EXPECT_EQ(font.resolution(), t.tier);
        EXPECT_FLOAT_EQ(font.scale(), t.width / 800.0f);
        const GlyphMetricEx& c = *font.getGlyph(67);
        const auto expect = [&](float value) {
            if (t.glyphScale == 0)
                return value;
            const float scaled = t.glyphScale * value;
            // A fraction of one half or more goes up. At 1152 the ascent 9 becomes 13.5, then 14,
            // but the after spacing 1.5 becomes 2.25, then 2.
            const float whole = std::fmod(scaled, 1.0f) >= 0.5f ? std::floor(scaled + 1) : std::floor(scaled);
            return t.unitFactor * whole;
        };
        EXPECT_FLOAT_EQ(c.before, expect(0.5f));
        EXPECT_FLOAT_EQ(c.width, expect(6.5f));
        EXPECT_FLOAT_EQ(c.after, expect(1.5f));
        EXPECT_FLOAT_EQ(c.ascent, expect(9.0f));
        EXPECT_FLOAT_EQ(c.height, expect(10.0f));
        // Sheet coordinates address texels, so no tier may scale them.
        EXPECT_EQ(c.right, 20);
    }
    font.setResolution(1024, false);
    // 7 * 1.25 = 8.75, rounded to 9, and 9 * 0.78125 = 7.03125.
    EXPECT_FLOAT_EQ(font.getGlyph(65)->width, 7.03125f);
    EXPECT_FLOAT_EQ(font.getGlyph(66)->height, 0.0f);
}

TEST_F(DifFontTest, TheSameTierRebuildsOnlyWhenForced) {
    DifFont font = fontOf(sampleFont());
    // addGlyph changes the loaded set, while getGlyph reads the active set built for the current
    // tier. The new glyph therefore stays hidden until a rebuild.
    font.addGlyph(68, GlyphMetricEx{68, 0, 4, 0});
    font.setResolution(800, false);
    EXPECT_EQ(font.getGlyph(68), nullptr);
    font.setResolution(800, true);
    ASSERT_NE(font.getGlyph(68), nullptr);
    EXPECT_FLOAT_EQ(font.getGlyph(68)->width, 4.0f);
}

TEST_F(DifFontTest, RepeatedGlyphsAndPairsKeepTheFirstAndDamagedTextKeepsWhatWasRead) {
    DifDescription description = sampleFont();
    // The repeats carry different values (width 99, kerning 4), so a later entry replacing the
    // first would show.
    description.glyphs.push_back({65, 0, 99, 0, 0, 0, 0, 1, 1});
    description.kerning.push_back({65, 66, 4});
    DifFont font = fontOf(description);
    EXPECT_FLOAT_EQ(font.getGlyph(65)->width, 7.0f);
    EXPECT_FLOAT_EQ(font.getKernAmount(65, 66), -1.5f);

    // Reading stops at the first value that does not read.
    DifFont cut =
        DifFont::fromText("cut", "header 1 Cut\n10 12\nglyphs 3\n65 1 7 2 11 0 0 7 12\n66 1 x\nkerning 1 65 66 2\n");
    // Glyph 66 breaks off at "x": the half-read glyph is dropped and the kerning section behind it
    // is not reached, though 65 and the line height stay.
    EXPECT_FLOAT_EQ(cut.lineHeight(), 12.0f);
    EXPECT_EQ(cut.glyphs().size(), 1u);
    EXPECT_FLOAT_EQ(cut.getKernAmount(65, 66), 0.0f);
    // A name longer than 32 characters ends the reading at the header.
    DifFont named =
        DifFont::fromText("long", "header 1 " + std::string(33, 'n') + "\n10 12\nglyphs 1 65 1 7 2 11 0 0 7 12\n");
    EXPECT_TRUE(named.glyphs().empty());
}

TEST_F(DifFontTest, TheLanguageFolderWinsOverThePlainOneAndNoFileGivesAnEmptyFont) {
    DifDescription plain = sampleFont();
    plain.lineHeight = 10;
    DifDescription german = sampleFont();
    german.lineHeight = 20;
    folder.write("font/menu.dif", writeDifText(plain));
    folder.write("font/German/menu.dif", writeDifText(german));
    // The folder in the given name does not matter: "fonts\menu.dif" is still found under
    // font/German.
    EXPECT_FLOAT_EQ(DifFont("fonts\\menu.dif").lineHeight(), 20.0f);
    hosts.language = "French";
    EXPECT_FLOAT_EQ(DifFont("menu.dif").lineHeight(), 10.0f);
    folder.write("font/German/empty.dif", "");
    folder.write("font/empty.dif", writeDifText(plain));
    hosts.language = "German";
    // An empty file in the language folder counts as not found, so the search goes on to the plain
    // folder.
    EXPECT_FLOAT_EQ(DifFont("empty.dif").lineHeight(), 10.0f);

    DifFont none("missing.dif");
    EXPECT_TRUE(none.glyphs().empty());
    EXPECT_EQ(none.getGlyph(65), nullptr);
    // Without a file no tier is applied, so the resolution stays 0 instead of the 2 a loaded font
    // starts with.
    EXPECT_EQ(none.resolution(), 0);
}

}  // namespace
}  // namespace tarvos::test
