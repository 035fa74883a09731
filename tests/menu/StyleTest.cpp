/*
 * Paints with the plain Style and checks where each quad lands, how the pen snaps, breaks and
 * wraps, and how widths add up. A paint runs from the style through the pipe, whose head logs the
 * quad, to the system, which records the font and paint data it receives. The system also counts
 * requests for metrics and line heights, which shows how far a paint got before it stopped. Text
 * starts one line height of 16 below the rectangle's top, measured to the baseline.
 */
#include "menu/Style.h"

#include "menu/System.h"
#include "tests/menu/StyleFixture.h"

namespace quor::vyne::test {
namespace {

using Styles = StyleFixture;

TEST_F(Styles, AGlyphSitsAtThePenOnTheBaselineAndTheNextStartsAfterItsAdvance) {
    Style style("Plain", 2);
    // Lies nowhere near the text, and both glyphs are painted all the same: the style passes the
    // clip on and cuts nothing itself.
    Rectangle clip = rect(0, 0, 10, 10);
    text.set(system, "AB");
    Rectangle r = rect(100, 50, 300, 40);
    Style::paint(system, &style, r, &clip, pipe, &text, 0);
    ASSERT_EQ(log.glyphs.size(), 2u);
    EXPECT_EQ(log.glyphs[0].x, 101.0f);
    // The baseline is 50 + 16 = 66, and the ascent of 10 leads up to 56.
    EXPECT_EQ(log.glyphs[0].y, 56.0f);
    EXPECT_EQ(log.glyphs[0].width, 8.0f);
    EXPECT_EQ(log.glyphs[0].height, 12.0f);
    EXPECT_EQ(log.glyphs[1].x, 111.0f);  // the pen at 110, then its before
    EXPECT_EQ(log.glyphs[1].position, 1);
    // What reaches the System: the style's font, the clip, blending by source alpha, corners clockwise, white.
    ASSERT_EQ(system.painted.size(), 2u);
    const PaintedQuad& q = system.painted[0];
    EXPECT_EQ(q.handle, 'A');
    EXPECT_EQ(q.font, 2);
    EXPECT_EQ(q.data.clipRect, &clip);
    EXPECT_TRUE(q.data.blend);
    EXPECT_EQ(q.data.sourceBlend, 7);
    EXPECT_EQ(q.data.destinationBlend, 8);
    EXPECT_EQ(q.data.alphaTest, -1);
    EXPECT_EQ(q.data.depthTest, -1);
    const float corners[4][2] = {{101, 56}, {109, 56}, {109, 68}, {101, 68}};
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(q.data.vertices[v].x, corners[v][0]) << v;
        EXPECT_EQ(q.data.vertices[v].y, corners[v][1]) << v;
        EXPECT_EQ(q.data.vertices[v].color.alpha, 1.0f);
        EXPECT_EQ(q.data.vertices[v].color.red, 1.0f);
    }
    // The line height is asked for once for the whole text, not once per glyph.
    EXPECT_EQ(system.heightCalls, 1);
}

TEST_F(Styles, OnAScaledDisplayThePenSnapsToWholeDisplayPixels) {
    system.ratio = 1.28f;  // a display 1024 wide
    Style style("Scaled", 3);
    paint(&style, "AB", rect(100.3f, 50, 300, 40));
    ASSERT_EQ(log.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(log.glyphs[0].x, 101.5625f);  // 101.3 is 129.664 pixels: 130 of them
    // The baseline 66 is 84.48 pixels and snaps to 84. The ascent is taken off afterwards, so the
    // top itself need not fall on a whole pixel.
    EXPECT_FLOAT_EQ(log.glyphs[0].y, 84.0f / 1.28f - 10);
    // The next advance starts from the snapped pen: 110.5625 + 1 is 142.8 pixels.
    EXPECT_FLOAT_EQ(log.glyphs[1].x, 143.0f / 1.28f);
    // Nothing here calls updateRatio; the paint has fetched the ratio itself.
    EXPECT_FLOAT_EQ(style.ratio(), 1.28f);
    EXPECT_FLOAT_EQ(style.inverseRatio(), 1.0f / 1.28f);
}

TEST_F(Styles, TheRatioOfTheDefaultFontOrOfAFontWithoutAScaleIsOne) {
    system.ratio = 1.28f;
    Style fontZero("Default", 0);
    fontZero.updateRatio(system);
    // Font 0 keeps a ratio of 1 although the system answers 1.28.
    EXPECT_EQ(fontZero.ratio(), 1.0f);
    // A ratio of zero would have no inverse, so both values fall back to 1.
    system.ratio = 0.0f;
    Style broken("Broken", 4);
    broken.updateRatio(system);
    EXPECT_EQ(broken.ratio(), 1.0f);
    EXPECT_EQ(broken.inverseRatio(), 1.0f);
}

TEST_F(Styles, SnappingRoundsHalvesUpAndNegativeValuesDown) {
    // Below zero this isn't rounding to the nearest: -1.2 gives -2 although -1 is closer.
    const float cases[][2] = {{101.5f, 102}, {101.49f, 101}, {2, 2}, {0.5f, 1}, {-1.2f, -2}, {-1.5f, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(Style::snap(c[0]), c[1]) << c[0];
}

TEST_F(Styles, IntegerPensAreSnappedAndCutTowardsZero) {
    system.ratio = 1.28f;
    Style style("Scaled", 3);
    style.updateRatio(system);
    Rectangle quad;
    CharacterMetrics m;
    m.ascent = 10;
    int x = 101, y = 66;  // 129.28 pixels: 129, which is 100.78 units
    style.offsetRect(quad, m, x, y);
    EXPECT_EQ(x, 100);
    // y comes back unchanged. Snapped like x it would be 84 pixels, or 65.625 units, and be cut to
    // 65.
    EXPECT_EQ(y, 66);
    // The quad keeps the fraction that the integer pen loses.
    EXPECT_FLOAT_EQ(quad.position.x, 129.0f / 1.28f);
}

TEST_F(Styles, LineBreaksMoveThePenDownAndACarriageReturnBackToTheLeft) {
    // A line feed alone keeps the column, so B stays at 111 and drops by 16. It takes a carriage
    // return to go back to 101, and that one alone stays on the line.
    struct Case {
        const char* text;
        float secondX, secondY;
    } cases[] = {{"A\nB", 111, 72}, {"A\r\nB", 101, 72}, {"A\rB", 101, 56}};
    for (const Case& c : cases) {
        log.glyphs.clear();
        Style style("Plain", 1);
        paint(&style, c.text, rect(100, 50, 300, 40));
        ASSERT_EQ(characters(), "AB") << c.text;
        EXPECT_EQ(log.glyphs[1].x, c.secondX) << c.text;
        EXPECT_EQ(log.glyphs[1].y, c.secondY) << c.text;
    }
}

TEST_F(Styles, WrappingAtAnyCharacterStopsAtTheBottomEdge) {
    // After B the pen is at 120, exactly the right edge, and C already goes to the next line.
    Style style("Plain", 1);
    // Two glyphs per line; the third line's baseline (98) lies below the bottom (90).
    paint(&style, "ABCDEF", rect(100, 50, 20, 40));
    EXPECT_EQ(characters(), "ABCD");
    EXPECT_EQ(log.glyphs[2].x, 101.0f);
    EXPECT_EQ(log.glyphs[2].y, 72.0f);
    EXPECT_EQ(system.metricsCalls, 4);  // nothing is asked for the characters after the stop
    log.glyphs.clear();
    // Explicit breaks meet the same bottom: C's baseline would be 98 again.
    paint(&style, "A\nB\nC", rect(100, 50, 300, 40));
    EXPECT_EQ(characters(), "AB");
}

TEST_F(Styles, APipeThatRefusesACharacterEndsThePaint) {
    Style style("Plain", 1);
    log.refuseFrom = 1;
    paint(&style, "ABC", rect(0, 0, 300, 40));
    EXPECT_EQ(characters(), "A");
    EXPECT_EQ(system.painted.size(), 1u);
    // B was measured before the pipe refused it; C isn't even measured.
    EXPECT_EQ(system.metricsCalls, 2);
}

TEST_F(Styles, PaintNeedsADataAndFallsBackOnTheSystemStyle) {
    Rectangle r = rect(0, 0, 300, 40);
    Style style("Plain", 1);
    Style::paint(system, &style, r, nullptr, pipe, nullptr, 0);
    // Without data the paint returns before it asks the system for anything.
    EXPECT_EQ(system.heightCalls, 0);
    EXPECT_TRUE(log.glyphs.empty());
    paint(nullptr, "A", r);
    ASSERT_EQ(system.painted.size(), 1u);
    EXPECT_EQ(system.painted[0].font, system.systemStyle()->fontHandle());
}

TEST_F(Styles, WidthsAddUpAdvancesWithSignedBytesAndFullDataCodes) {
    // The byte 0xE9 is 233, which as a signed char is -23, and that is the code the metrics are
    // asked for.
    system.glyphs[-23] = {0, 20, 0, 12, 10};
    system.glyphs[0x100] = {0, 5, 0, 12, 10};
    Style style("Plain", 1);
    EXPECT_EQ(Style::stringWidth(system, nullptr, "AB"), 0.0f);
    // The literal is split because the A would otherwise be read as another hex digit. 20 + 10
    // makes 30.
    EXPECT_EQ(style.stringWidth(system,
                  "\xE9"
                  "A"),
        30.0f);
    WstringData wide(
        L"\x100"
        L"A");
    EXPECT_EQ(style.stringWidth(system, &wide, 0), 15.0f);
    EXPECT_EQ(Style::stringWidth(system, &style, nullptr, 0), 0.0f);
    EXPECT_EQ(Style::stringWidth(system, nullptr, &wide, 0), 0.0f);
    EXPECT_EQ(style.characterWidth(system, 'A'), 10.0f);
    EXPECT_EQ(system.lastFont, 1);
    // Unlike a string's width, which is 0 without a style, a single character is still measured,
    // with font 0.
    EXPECT_EQ(Style::characterWidth(system, nullptr, 'A'), 10.0f);
    EXPECT_EQ(system.lastFont, 0);
}

}  // namespace
}  // namespace quor::vyne::test
