// The game's text styles laid out over the recording System's metrics (advance 10 = before 1, width 8, after
// 1; glyph 12 high with its top 10 above the baseline; line height 16), read from the glyph quads they paint.
#include <string>
#include <vector>

#include "game/menu/widgets/GwStyles.h"
#include "menu/EffectPipe.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"

namespace quor::vyne::test {
namespace {

// A painted character with the x and y of its quad's vertex 0. With these metrics left is the pen
// position plus 1 and top the baseline minus 10: pen 0 on baseline 16 gives 1 and 6.
struct Glyph {
    char character;
    float left, top;
};

class TextStyles : public WidgetTest {
protected:
    // The glyphs the style paints of the text in (0, 0, width, height).
    template <class S>
    std::vector<Glyph> layout(const std::string& text, float width = 100, float height = 100) {
        // The style is called directly, with no menu around it. The painted list is emptied before
        // the call, so the result holds this call's glyphs alone, and it stays filled afterwards
        // for tests that look at the full quads.
        S style;
        StringData data(text.c_str());
        Rectangle r;
        r.size = {width, height};
        EffectPipe pipe;
        system.painted.clear();
        style.onPaint(system, &data, 0, r, nullptr, pipe);
        std::vector<Glyph> glyphs;
        for (const PaintedQuad& q : system.painted)
            glyphs.push_back({char(q.handle), q.data.vertices[0].x, q.data.vertices[0].y});
        return glyphs;
    }
    static std::string characters(const std::vector<Glyph>& glyphs) {
        std::string s;
        for (const Glyph& g : glyphs)
            s += g.character;
        return s;
    }
};

// Ten advances of 10 fill the width of 100. The a's, a space and the b's take 90; the next space
// and the c's would run to 140, so the c's move down and that space is not painted: 13 glyphs from
// 14 characters.
TEST_F(TextStyles, GwStyleWrapsBeforeAWordThatReachesTheEdgeAndDropsTheSpace) {
    const std::vector<Glyph> glyphs = layout<GwStyle>("aaaa bbbb cccc");
    EXPECT_EQ(characters(glyphs), "aaaa bbbbcccc");
    EXPECT_FLOAT_EQ(glyphs[0].left, 1);
    EXPECT_FLOAT_EQ(glyphs[0].top, 6);    // baseline 16
    EXPECT_FLOAT_EQ(glyphs[9].left, 1);   // the first c starts the second line
    EXPECT_FLOAT_EQ(glyphs[9].top, 30);   // baseline 16 + 1.5 x 16
    EXPECT_FLOAT_EQ(glyphs[4].left, 41);  // the space that fitted is painted
}

TEST_F(TextStyles, LeftAlignedLayouts) {
    struct Case {
        const char* what;
        std::string text;
        float height;
        std::string painted;
        std::vector<float> tops;  // of each glyph
    };
    // Baselines lie at 16, 40 and 64, so the tops are 6, 30 and 54. Twelve w's split into ten and
    // two; the CR and the LF each end a line, which puts b on the third; in a height of 40 the
    // line with its baseline at 40 is left out.
    const Case cases[] = {
        {"a word wider than the rectangle breaks between characters", std::string(12, 'w'), 100, std::string(12, 'w'),
            {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 30, 30}},
        {"a, CR, LF, b leaves an empty line", "a\r\nb", 100, "ab", {6, 54}},
        {"a rectangle 2.5 lines high paints only the first line", "a\nb", 40, "a", {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Glyph> glyphs = layout<GwStyle>(c.text, 100, c.height);
        EXPECT_EQ(characters(glyphs), c.painted);
        ASSERT_EQ(glyphs.size(), c.tops.size());
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_FLOAT_EQ(glyphs[i].top, c.tops[i]) << i;
    }
}

// A line step of 1.25 x 16 = 20 puts the second baseline at 36 and the top at 26, where GwStyle
// would give 30.
TEST_F(TextStyles, GwStyle2AdvancesAQuarterLessAndDoesNotSnap) {
    const std::vector<Glyph> glyphs = layout<GwStyle2>("a\nb");
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(glyphs[1].top, 16 + 20 - 10);
}

TEST_F(TextStyles, GwCenterStyleCentresEachLineAndWrapsWithTwoUnitsToSpare) {
    // "aaaa bbbb" measures 40 + 40 against w - 2: it stays whole at 82 and breaks at 81.
    std::vector<Glyph> whole = layout<GwCenterStyle>("aaaa bbbb", 82);
    ASSERT_EQ(characters(whole), "aaaa bbbb");
    // Unlike the wrap test, centring counts the space: the line is 90 wide in 82, its pen starts
    // at -4, left of the rectangle, and the first glyph lies at -3.
    EXPECT_FLOAT_EQ(whole[0].left, 0.5f * (82 - 90) + 1);
    EXPECT_FLOAT_EQ(whole[8].top, 6);

    std::vector<Glyph> broken = layout<GwCenterStyle>("aaaa bbbb", 81);
    ASSERT_EQ(characters(broken), "aaaa bbbb");
    EXPECT_FLOAT_EQ(broken[0].left, 0.5f * (81 - 40) + 1);
    // The second line starts with the breaking space, painted but not measured.
    EXPECT_FLOAT_EQ(broken[4].left, 0.5f * (81 - 40) + 1);
    EXPECT_FLOAT_EQ(broken[4].top, 30);
    // The space has its pen at 20.5 and pushes the first b to 30.5, so b lies at 31.5.
    EXPECT_FLOAT_EQ(broken[5].left, 0.5f * (81 - 40) + 11);

    // The carriage return is skipped: b starts the second line.
    const std::vector<Glyph> returned = layout<GwCenterStyle>("a\r\nb");
    ASSERT_EQ(characters(returned), "ab");
    EXPECT_FLOAT_EQ(returned[1].top, 30);
    EXPECT_FLOAT_EQ(returned[1].left, 0.5f * (100 - 10) + 1);
}

// The 19 characters of the first line measure 190 in a width of 50, and centring gives a pen of
// -70 instead of a break. The e is painted on baseline 40 although the rectangle ends at 20.
TEST_F(TextStyles, GwOutlineStyleBreaksOnlyAtLineFeedsAndLinesRunBelowTheBottom) {
    const std::vector<Glyph> glyphs = layout<GwOutlineStyle>("aaaa bbbb cccc dddd\ne", 50, 20);
    ASSERT_EQ(characters(glyphs), "aaaa bbbb cccc dddde");
    EXPECT_FLOAT_EQ(glyphs[18].top, 6);
    EXPECT_FLOAT_EQ(glyphs[0].left, 0.5f * (50 - 190) + 1);
    EXPECT_FLOAT_EQ(glyphs[19].top, 30);
}

TEST_F(TextStyles, TheOutlineStylesPaintWithoutBlendingAlphaAndDepthTested) {
    struct Case {
        const char* what;
        // A call through a member pointer gets no default arguments, so the loop passes width and
        // height itself.
        std::vector<Glyph> (TextStyles::*layout)(const std::string&, float, float);
        bool outline;
    };
    const Case cases[] = {
        {"GwStyle", &TextStyles::layout<GwStyle>, false},
        {"GwCenterStyle", &TextStyles::layout<GwCenterStyle>, false},
        {"GwStyle2", &TextStyles::layout<GwStyle2>, false},
        {"GwOutlineStyle", &TextStyles::layout<GwOutlineStyle>, true},
        {"GwLeftOutlineStyle", &TextStyles::layout<GwLeftOutlineStyle>, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (this->*c.layout)("ab", 100, 100);
        ASSERT_EQ(system.painted.size(), 2u);
        const PaintData& d = system.painted[1].data;
        EXPECT_EQ(d.blend, !c.outline);
        EXPECT_EQ(d.sourceBlend, 7);
        EXPECT_EQ(d.destinationBlend, 8);
        EXPECT_EQ(d.alphaTest, c.outline ? 6 : -1);
        EXPECT_EQ(d.depthTest, c.outline ? 2 : -1);
        EXPECT_EQ(d.alphaReference, 0);
        EXPECT_FLOAT_EQ(d.vertices[2].x - d.vertices[0].x, 8);
        EXPECT_FLOAT_EQ(d.vertices[2].y - d.vertices[0].y, 12);
    }
}

// The refused character has already been recorded, so the count is 1 and not 0. In the centred
// text the refusal also keeps the d of the second line from being tried.
TEST_F(TextStyles, ARefusedCharacterEndsThePaint) {
    system.paintAnswer = false;
    EXPECT_EQ(layout<GwStyle>("abc").size(), 1u);
    EXPECT_EQ(layout<GwCenterStyle>("abc\nd").size(), 1u);
}

}  // namespace
}  // namespace quor::vyne::test
