/*
 * Paints short texts with the special style kinds and compares the logged quads with numbers
 * worked out by hand. An unscaled default glyph moves the pen by 10 and its quad starts 1 to the
 * right of the pen; with a line height of 16 and an ascent of 10, the first line's quads start 6
 * below the top. The log keeps growing from one paint to the next, so a case that paints twice
 * clears it in between. The final case checks class registration and reads saved styles back.
 */
#include <memory>
#include <string>

#include "menu/AlignedStyles.h"
#include "menu/LineStyles.h"
#include "menu/RuntimeClass.h"
#include "menu/ScaleStyles.h"
#include "tests/menu/Framework.h"
#include "tests/menu/StyleFixture.h"
#include "tests/support/DebugCapture.h"

namespace quor::vyne::test {
namespace {

using StyleKinds = StyleFixture;

TEST_F(StyleKinds, CentredLinesStartAtHalfTheSpareWidthEachOnItsOwnWidth) {
    CenterAlignedStyle style("Centre", 1);
    // 60 wide, then 20 (the carriage return neither measured nor painted), then lines below the bottom.
    paint(&style, "ABCDEF\nA\rB\nC\nD", rect(0, 0, 200, 50));
    EXPECT_EQ(characters(), "ABCDEFABCD");
    // (200 - 60) / 2 puts the pen at 70. The second line has a width of 20 and starts at 90, so
    // each line is measured by itself.
    EXPECT_EQ(log.glyphs[0].x, 71.0f);
    EXPECT_EQ(log.glyphs[0].y, 6.0f);
    EXPECT_EQ(log.glyphs[6].x, 91.0f);
    EXPECT_EQ(log.glyphs[6].y, 22.0f);
    // Positions count the whole text: the line feed is number 6, so this A is 7.
    EXPECT_EQ(log.glyphs[6].position, 7);
    EXPECT_EQ(log.glyphs[7].x, 101.0f);
    // The fourth baseline is at 64, below the rectangle's 50, and D is painted all the same.
    EXPECT_EQ(log.glyphs[9].y, 54.0f);  // no bottom edge
}

TEST_F(StyleKinds, RightAlignedTextPutsItsLastLineOnTopBothEndingAtTheRightEdge) {
    RightAlignedStyle style("Right", 1);
    paint(&style, "AB\r\nCD", rect(0, 0, 100, 50));
    ASSERT_EQ(characters(), "DCBA");
    // The text is walked from its end: D fills 90 to 100 and C 80 to 90, then the line feed takes
    // the pen back to the right edge, one line lower. The break's two characters keep their
    // positions 2 and 3 but paint nothing.
    const float expected[][3] = {{91, 6, 5}, {81, 6, 4}, {91, 22, 1}, {81, 22, 0}};
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(log.glyphs[g].x, expected[g][0]) << g;
        EXPECT_EQ(log.glyphs[g].y, expected[g][1]) << g;
        EXPECT_EQ(log.glyphs[g].position, static_cast<int>(expected[g][2])) << g;
    }
    // Past the left edge the pen wraps to the right edge one line lower; below the bottom it stops.
    log.glyphs.clear();
    // D and C bring the pen from 25 to 5, and B still paints while crossing the left edge. The
    // next baseline would be 32, below the bottom at 20, so A is dropped.
    paint(&style, "ABCD", rect(0, 0, 25, 20));
    EXPECT_EQ(characters(), "DCB");
}

TEST_F(StyleKinds, ScaleYFillsTheHeightOnTheBottomLineAndStopsAtTheRightEdge) {
    ScaleYStyle style("Tall", 1);
    paint(&style, "A\nBCDEFG", rect(0, 0, 100, 32));
    ASSERT_EQ(characters(), "ABCDE");  // 20 per glyph: the fifth reaches 100
    // The height of 32 over the line height of 16 doubles all measures: before becomes 2, width
    // 16, height 24. The baseline lies on the bottom edge, and 32 less the doubled ascent of 20
    // gives a top of 12.
    EXPECT_EQ(log.glyphs[0].x, 2.0f);
    EXPECT_EQ(log.glyphs[0].y, 12.0f);
    EXPECT_EQ(log.glyphs[0].width, 16.0f);
    EXPECT_EQ(log.glyphs[0].height, 24.0f);
    // The line feed moves the pen down by 32 and leaves x where it was, so B follows A at 20 + 2.
    EXPECT_EQ(log.glyphs[1].x, 22.0f);
    EXPECT_EQ(log.glyphs[1].y, 44.0f);  // a line feed moves one scaled line down
}

TEST_F(StyleKinds, CentredScaledLinesPaintBreaksAsGlyphsAndKeepAtMost1023FullCodes) {
    CenterAlignedScaleYStyle style("Banner", 1);
    paint(&style, "A\nB", rect(0, 0, 200, 32));
    ASSERT_EQ(characters(), "A\nB");
    // The line feed counts as a third glyph in the width, so 3 * 20 = 60 is centred.
    EXPECT_EQ(log.glyphs[0].x, (200 - 60) / 2 + 2.0f);
    EXPECT_EQ(log.glyphs[0].y, 12.0f);

    log.glyphs.clear();
    std::wstring wide(1100, L'A');
    // A code too large for a byte, to show that the text isn't narrowed on its way to the pipe.
    wide[0] = 0x100;
    WstringData longText(wide.c_str());
    // Wide enough for 1100 glyphs, so it must be the limit on characters that cuts the text. The
    // height of 16 keeps the scale at 1.
    Rectangle r = rect(-1e6f, 0, 2e6f, 16);
    Style::paint(system, &style, r, nullptr, pipe, &longText, 0);
    ASSERT_EQ(log.glyphs.size(), 1023u);
    EXPECT_EQ(log.glyphs[0].character, 0x100);
    EXPECT_EQ(log.glyphs[1022].position, 1022);
}

TEST_F(StyleKinds, ScaledLinesPaintNothingWithoutALineHeightToScaleTo) {
    // The scale is the rectangle's height divided by this, so with zero there is no scale to paint
    // at.
    system.lineHeight = 0;
    ScaleYStyle tall("Tall", 1);
    CenterAlignedScaleYStyle banner("Banner", 1);
    for (Style* style : {static_cast<Style*>(&tall), static_cast<Style*>(&banner)})
        paint(style, "AB", rect(0, 0, 100, 32));
    EXPECT_TRUE(log.glyphs.empty());
}

TEST_F(StyleKinds, ASizeStyleMadeByClassNameHasSizeOneAndPaintsCarriageReturnsAsGlyphs) {
    system.ratio = 1.28f;  // not snapped all the same
    std::unique_ptr<RuntimeObject> made(RuntimeClass::findClass("quor::vyne::SizeStyle")->create());
    auto* style = classCast<SizeStyle>(static_cast<Object*>(made.get()));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->size(), 1.0f);
    EXPECT_EQ(style->fontHandle(), 0);
    EXPECT_EQ(style->name(), nullptr);
    paint(style, "A\rB", rect(100.3f, 0, 300, 40));
    ASSERT_EQ(characters(), "A\rB");
    EXPECT_FLOAT_EQ(log.glyphs[0].x, 101.3f);
    EXPECT_EQ(log.glyphs[0].y, 6.0f);
    EXPECT_FLOAT_EQ(log.glyphs[1].x, 111.3f);
    // The carriage return is measured like the letters, and so it moves B one glyph further on.
    EXPECT_EQ(system.metricsCalls, 3);

    log.glyphs.clear();
    SizeStyle half("Half", 1, 0.5f);
    paint(&half, "AB", rect(0, 0, 300, 40));
    // At size 0.5 the advance is 5 and the before 0.5. The line height halves as well: baseline 8
    // less ascent 5 gives the top of 3.
    EXPECT_EQ(log.glyphs[1].x, 5.5f);
    EXPECT_EQ(log.glyphs[1].y, 3.0f);
    EXPECT_EQ(log.glyphs[1].width, 4.0f);
}

TEST_F(StyleKinds, ASingleLineSizeStyleEndsALongTextWithThreeFullStopsBeyondTheEdge) {
    // A full stop advances the pen by 3 and rises 2 above the baseline, so the stops can be told
    // from letters by their spacing.
    system.glyphs['.'] = {0, 2, 1, 2, 2};
    SingleLineSizeStyle style("Cut", 1, 1.0f);
    struct Case {
        const char* text;
        float width;
        // C is painted though it ends at 30, past the edge at 25, and the stops follow it.
        // Reaching the edge exactly counts as too long as well: ABC in 30 gets stops with no text
        // left to cut, while AB ends at 20 and stays plain.
        const char* painted;
    } cases[] = {{"ABCDEF", 25, "ABC..."}, {"ABC", 30, "ABC..."}, {"AB", 30, "AB"}};
    for (const Case& c : cases) {
        log.glyphs.clear();
        paint(&style, c.text, rect(0, 0, c.width, 40));
        EXPECT_EQ(characters(), c.painted) << c.text;
    }
    log.glyphs.clear();
    paint(&style, "ABCDEF", rect(0, 0, 25, 40));
    ASSERT_EQ(log.glyphs.size(), 6u);
    EXPECT_EQ(log.glyphs[3].x, 30.0f);
    EXPECT_EQ(log.glyphs[4].x, 33.0f);
    EXPECT_EQ(log.glyphs[5].position, 2);  // the last text character's
    EXPECT_EQ(log.glyphs[5].y, 14.0f);
}

TEST_F(StyleKinds, RowDistanceMovesExplicitLineBreaksByItsDistanceAndWrapsByTheLineHeight) {
    // The class is found here by its short name, without the namespaces.
    std::unique_ptr<RuntimeObject> made(RuntimeClass::findClass("RowDistanceStyle")->create());
    auto* style = static_cast<RowDistanceStyle*>(made.get());
    EXPECT_EQ(style->rowDistance(), 0.0f);
    paint(style, "A\nB", rect(0, 0, 100, 100));
    EXPECT_EQ(log.glyphs[1].y, 6.0f);  // no distance, no move
    EXPECT_EQ(log.glyphs[1].x, 11.0f);

    style->setRowDistance(30);
    log.glyphs.clear();
    // The line feed moves A's line from 6 to 36 and keeps x. B and C then take the pen to 30, past
    // the edge at 25, so D starts a new line at the left, 16 further down.
    paint(style, "A\nBCD", rect(0, 0, 25, 100));
    ASSERT_EQ(characters(), "ABCD");
    EXPECT_EQ(log.glyphs[1].y, 36.0f);
    EXPECT_EQ(log.glyphs[1].x, 11.0f);
    EXPECT_EQ(log.glyphs[3].y, 52.0f);  // wrapped: one line height further
    EXPECT_EQ(log.glyphs[3].x, 1.0f);
}

TEST_F(StyleKinds, ASingleLineStylePaintsLineFeedsAsSpacesAndReportsEveryPaint) {
    tarvos::test::DebugCapture debug;
    SingleLineStyle style("Joined", 1);
    paint(&style, "A\r\nB", rect(0, 0, 100, 40));
    // The carriage return vanishes and the line feed becomes a space, which keeps its own position
    // 2.
    EXPECT_EQ(characters(), "A B");
    EXPECT_EQ(log.glyphs[2].x, 21.0f);
    EXPECT_EQ(log.glyphs[1].position, 2);
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"Who/Where/Why uses this??"});
    EXPECT_EQ(debug.records()[0].line, 0);
    EXPECT_EQ(debug.records()[0].fileName, "");
    // An empty text paints nothing and is reported nevertheless.
    paint(&style, "", rect(0, 0, 100, 40));
    EXPECT_EQ(debug.errors().size(), 2u);
}

TEST_F(StyleKinds, EveryKindStopsWhenThePipeRefusesACharacter) {
    RuntimeClass* kinds[] = {CenterAlignedStyle::absoluteClass(), RightAlignedStyle::absoluteClass(),
        ScaleYStyle::absoluteClass(), CenterAlignedScaleYStyle::absoluteClass(), SizeStyle::absoluteClass(),
        SingleLineSizeStyle::absoluteClass(), RowDistanceStyle::absoluteClass(), SingleLineStyle::absoluteClass()};
    // Keeps the report of SingleLineStyle, which is among the kinds, in the capture.
    tarvos::test::DebugCapture debug;
    log.refuseFrom = 1;
    for (RuntimeClass* kind : kinds) {
        std::unique_ptr<RuntimeObject> made(kind->create());
        system.painted.clear();
        // The log refuses by the number of glyphs it holds, so without this the next kind would
        // lose its first character too.
        log.glyphs.clear();
        paint(static_cast<Style*>(made.get()), "ABCDEFGH", rect(0, 0, 20, 100));
        EXPECT_EQ(log.glyphs.size(), 1u) << kind->name();
        // The refused quad stops at the log and doesn't reach the system.
        EXPECT_EQ(system.painted.size(), 1u) << kind->name();
    }
}

class StyleKindFiles : public Framework {};

TEST_F(StyleKindFiles, KindsAreRegisteredUnderTheirParentsAndReadTheirFieldsBack) {
    const struct {
        RuntimeClass* kind;
        const char* name;
        RuntimeClass* parent;
    } rows[] = {
        {CenterAlignedStyle::absoluteClass(), "quor::vyne::CenterAlignedStyle", Style::absoluteClass()},
        {RightAlignedStyle::absoluteClass(), "quor::vyne::RightAlignedStyle", Style::absoluteClass()},
        {ScaleYStyle::absoluteClass(), "quor::vyne::ScaleYStyle", Style::absoluteClass()},
        {CenterAlignedScaleYStyle::absoluteClass(), "quor::vyne::CenterAlignedScaleYStyle",
            ScaleYStyle::absoluteClass()},
        {SizeStyle::absoluteClass(), "quor::vyne::SizeStyle", Style::absoluteClass()},
        {SingleLineSizeStyle::absoluteClass(), "quor::vyne::SingleLineSizeStyle", SizeStyle::absoluteClass()},
        {RowDistanceStyle::absoluteClass(), "quor::vyne::RowDistanceStyle", Style::absoluteClass()},
        {SingleLineStyle::absoluteClass(), "quor::vyne::SingleLineStyle", Style::absoluteClass()},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(RuntimeClass::findClass(row.name), row.kind) << row.name;
        EXPECT_EQ(row.kind->parentClass(), row.parent) << row.name;
    }

    RecordingSystem author;
    // The font handle belongs to the author, whose numbering need not match this system's, so the
    // font is compared by name below.
    auto* sized =
        classCast<SizeStyle>(reload(new SingleLineSizeStyle(nullptr, author.fontHandle("Small.dif"), 0.75f), &author));
    ASSERT_NE(sized, nullptr);
    // Casting to the parent type succeeds, but the object read back must still be of the derived
    // class.
    EXPECT_EQ(sized->actualClass(), SingleLineSizeStyle::absoluteClass());
    EXPECT_EQ(sized->size(), 0.75f);
    EXPECT_STREQ(system.fontName(sized->fontHandle()), "Small.dif");
    auto* distant = new RowDistanceStyle();
    distant->setRowDistance(-12.5f);
    auto* readRows = classCast<RowDistanceStyle>(reload(distant));
    ASSERT_NE(readRows, nullptr);
    EXPECT_EQ(readRows->rowDistance(), -12.5f);
}

}  // namespace
}  // namespace quor::vyne::test
