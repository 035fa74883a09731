/*
 * Exercises the GDI calls against a small port held in memory, so that what they do can be read
 * back as pixels, port fields and logged text runs. The fixture builds a context over that port; a
 * test selects objects or sets colours through the context, draws, and then looks at the port.
 * Objects are reference counted: a test gives back with Delete what it created or got from
 * GetStockObject, but not what StockObject answers.
 */
#include "platform/mac/client/FontMetrics.h"
#include "platform/mac/client/Gdi.h"
#include "platform/mac/client/Paint.h"
#include "platform/mac/client/GdiObjects.h"

#include <gtest/gtest.h>

namespace {

// A context over a small port of its own.
class Gdi : public testing::Test {
protected:
    // Drops the fixture's reference while mPort still exists, since the context points at it.
    void TearDown() override { mContext->Delete(); }

    GrafPort mPort{16, 12};
    // mPort has to stay declared above this member: members are initialised in that order, and a
    // context takes its first font from the port's text fields.
    HDC mContext = new HDC_Mac(&mPort, 0);
};

TEST_F(Gdi, StockObjectsAreSharedAndCounted) {
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
    HGDIOBJ first = GetStockObject(WHITE_BRUSH);
    // The brush is shared by the whole process, so its count is read first and compared as a
    // difference, not against a fixed number.
    const int count = first->refCount();
    HGDIOBJ second = GetStockObject(WHITE_BRUSH);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->refCount(), count + 1);
    first->Delete();
    second->Delete();
    // Each reference taken here is given back at once, which leaves the shared counts as they
    // were.
    for (int kind : {0, 5, 6, 8, 10, 14, 16, 17}) {
        HGDIOBJ stock = GetStockObject(kind);
        EXPECT_NE(stock, nullptr) << kind;
        stock->Delete();
    }
    auto* fixed = static_cast<HFONT_Mac*>(StockObject(10));
    auto* plain = static_cast<HFONT_Mac*>(StockObject(SYSTEM_FONT));
    EXPECT_EQ(fixed->family(), FontFamilyOf("Monaco"));
    EXPECT_EQ(plain->family(), FontFamilyOf("Arial"));
    EXPECT_EQ(static_cast<HPEN_Mac*>(StockObject(NULL_PEN))->width(), 0);
}

TEST_F(Gdi, FontsTakeHeightWeightAndFace) {
    struct Case {
        int height;
        int weight;
        DWORD italic;
        const char* face;
        short size;
        short style;
        short family;
    };
    // The sign of the height is dropped, so -14 gives size 14. Weight 600 stays plain while 700 is
    // bold. Face names match whatever their case, and an unknown or null face falls back to
    // kApplicationFont.
    for (const Case& c : {Case{12, 600, 0, "Arial", 12, 0, FontFamilyOf("Arial")},
             Case{12, 700, 0, "courier new", 12, kBoldStyle, FontFamilyOf("Courier New")},
             Case{-14, 400, 1, "No Such Face", 14, kItalicStyle, kApplicationFont},
             Case{10, 700, 1, nullptr, 10, kBoldStyle | kItalicStyle, kApplicationFont}}) {
        auto* font =
            static_cast<HFONT_Mac*>(CreateFontA(c.height, 0, 0, 0, c.weight, c.italic, 0, 0, 0, 0, 0, 0, 0, c.face));
        EXPECT_EQ(font->size(), c.size) << c.height;
        EXPECT_EQ(font->style(), c.style) << c.weight;
        EXPECT_EQ(font->family(), c.family) << (c.face ? c.face : "null");
        font->Delete();
    }
}

TEST_F(Gdi, SelectingAnswersThePreviousObjectOfItsKind) {
    HGDIOBJ font = CreateFontA(20, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Monaco");
    // The previous font is kept so that it can go back into the context before the test deletes
    // its own. Selecting also copies the font's size, style and family into the port.
    HGDIOBJ before = SelectObject(mContext, font);
    ASSERT_NE(before, nullptr);
    EXPECT_NE(before, font);
    EXPECT_EQ(mPort.textSize, 20);
    EXPECT_EQ(mPort.textFace, kBoldStyle);
    EXPECT_EQ(mPort.textFont, FontFamilyOf("Monaco"));
    EXPECT_EQ(SelectObject(mContext, before), font);
    HGDIOBJ brush = CreateSolidBrush(RGB(1, 2, 3));
    // A context starts with a brush already in place, so even the first selection answers an
    // object.
    EXPECT_NE(SelectObject(mContext, brush), nullptr);
    EXPECT_EQ(SelectObject(mContext, brush), brush);
    EXPECT_EQ(SelectObject(nullptr, brush), nullptr);
    EXPECT_EQ(SelectObject(mContext, nullptr), nullptr);
    font->Delete();
    brush->Delete();
}

TEST_F(Gdi, ColoursAndModesAnswerTheirPreviousValues) {
    // Port channels are 16 bits wide and their high byte is the COLORREF channel: 0x1200 is
    // answered as 0x12. In the other direction 0xFF widens to 0xFFFF. A COLORREF keeps red in its
    // low byte, so 0x0000FF is red.
    mPort.backColor = RGBColor{0x1200, 0x3400, 0x5600};
    EXPECT_EQ(SetBkColor(mContext, 0x0000FF), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(mPort.backColor, (RGBColor{0xFFFF, 0, 0}));
    EXPECT_EQ(SetBkColor(nullptr, 0), CLR_INVALID);
    EXPECT_EQ(SetBkMode(mContext, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(mContext, OPAQUE), 0);
    EXPECT_EQ(SetBkMode(nullptr, TRANSPARENT), 0);
    EXPECT_EQ(SetTextColor(mContext, RGB(9, 8, 7)), 0u);
    EXPECT_EQ(SetTextColor(mContext, 0), RGB(9, 8, 7));
    EXPECT_EQ(SetTextColor(nullptr, 0), 0u);
    // Three different bytes are used so that swapped channels would show.
    EXPECT_EQ(Mac2WinColor(Win2MacColor(0x00A1B2C3)), 0x00A1B2C3u);
}

TEST_F(Gdi, FillRectFillsExactlyItsRectangle) {
    HGDIOBJ brush = CreateSolidBrush(RGB(0x11, 0x22, 0x33));
    // Right and bottom are exclusive: columns 2 to 4 and rows 3 to 6 are painted, 3 by 4 pixels.
    const RECT rect{2, 3, 5, 7};
    EXPECT_TRUE(FillRect(mContext, &rect, brush));
    // The whole surface is scanned, so a pixel painted outside the rectangle fails too.
    for (int y = 0; y < mPort.height(); ++y) {
        for (int x = 0; x < mPort.width(); ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 7;
            EXPECT_EQ(mPort.pixel(x, y), inside ? 0x112233u : 0xFFFFFFu) << x << "," << y;
        }
    }
    // The foreground colour is put back; a rectangle beyond the surface is clipped.
    EXPECT_EQ(mPort.foreColor, (RGBColor{0, 0, 0}));
    const RECT beyond{-5, -5, 100, 100};
    EXPECT_TRUE(FillRect(mContext, &beyond, brush));
    EXPECT_EQ(mPort.pixel(15, 11), 0x112233u);
    EXPECT_FALSE(FillRect(nullptr, &rect, brush));
    EXPECT_FALSE(FillRect(mContext, nullptr, brush));
    brush->Delete();
}

TEST_F(Gdi, StockBrushPatternsPaintForeAndBackground) {
    const RECT rect{0, 0, 2, 2};
    mPort.backColor = RGBColor{0xFFFF, 0, 0};
    // The white brush paints the port's background colour, here red, and not a fixed white.
    FillRect(mContext, &rect, StockObject(WHITE_BRUSH));
    EXPECT_EQ(mPort.pixel(0, 0), 0xFF0000u);
    FillRect(mContext, &rect, StockObject(2));
    // This brush alternates the two colours: foreground at (0,0), background at the neighbours to
    // its right and below.
    EXPECT_EQ(mPort.pixel(0, 0), 0x000000u);
    EXPECT_EQ(mPort.pixel(1, 0), 0xFF0000u);
    EXPECT_EQ(mPort.pixel(0, 1), 0xFF0000u);
}

TEST_F(Gdi, TextOutPutsTheBaselineAtTheAscentAndLogsTheRun) {
    HGDIOBJ font = CreateFontA(12, 0, 0, 0, 400, 0, 0, TRUE, 0, 0, 0, 0, 0, "Arial");
    SelectObject(mContext, font);
    SetTextColor(mContext, RGB(0xAA, 0xBB, 0xCC));
    // The count limits the run, so only "ab" of the four characters is drawn.
    EXPECT_TRUE(TextOutA(mContext, 1, 0, "abcd", 2));
    ASSERT_EQ(mPort.textRuns().size(), 1u);
    const TextRun& run = mPort.textRuns()[0];
    const FontInfo info = GetFontInfo(FontFamilyOf("Arial"), 12);
    EXPECT_EQ(run.baseline, info.ascent);
    EXPECT_EQ(run.text, "ab");
    EXPECT_EQ(run.x, 1);
    EXPECT_EQ(run.width, 2 * info.advance);
    EXPECT_EQ(run.colour, Win2MacColor(RGB(0xAA, 0xBB, 0xCC)));
    EXPECT_TRUE(run.strikeOut);
    // 0.4 * 12 is 4.8, cut to 4, so the line runs 4 pixels above the baseline.
    EXPECT_EQ(run.strikeY, info.ascent - static_cast<int>(0.4 * 12));
    EXPECT_EQ(mPort.pixel(2, run.strikeY), 0xAABBCCu);
    EXPECT_EQ(mPort.pixel(2, run.baseline), 0xFFFFFFu);
    EXPECT_EQ(mPort.foreColor, (RGBColor{0, 0, 0}));
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "a", 1));
    // The font leaves the context before the test drops its reference.
    SelectObject(mContext, StockObject(SYSTEM_FONT));
    font->Delete();
}

TEST_F(Gdi, TheDefaultFontFollowsThePort) {
    mPort.textFont = FontFamilyOf("Monaco");
    mPort.textSize = 9;
    mPort.textFace = kBoldStyle;
    HDC context = new HDC_Mac(&mPort, 0);
    // Selecting another font answers the one the context was built with, which is how the test
    // gets at it.
    auto* font = static_cast<HFONT_Mac*>(SelectObject(context, StockObject(SYSTEM_FONT)));
    EXPECT_EQ(font->family(), FontFamilyOf("Monaco"));
    EXPECT_EQ(font->style(), kBoldStyle);
    // The multiplication comes first in this integer sum: an ascent of 9 would give 864 / 72 = 12.
    EXPECT_EQ(font->size(), GetFontInfo(FontFamilyOf("Monaco"), 9).ascent * 96 / 72);
    context->Delete();
}

TEST(GdiWindow, AWindowHandsOutNoContext) {
    EXPECT_EQ(GetWindowDC(nullptr), nullptr);
    // Non-zero fields show that the rectangle is cleared even though the call fails.
    RECT rect{1, 1, 1, 1};
    EXPECT_FALSE(GetClientRect(nullptr, &rect));
    EXPECT_EQ(rect.right, 0);
}

}  // namespace
