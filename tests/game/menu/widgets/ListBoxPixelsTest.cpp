// The list box drawn as the game draws its menus, on the engine's menu system over the emulated device in
// frames of 640 x 480 pixels (1.25 menu units a pixel) cleared to black: a 40-row list driven by keys, clicks
// and the wheel shows its highlighted row and its thumb where the quad log says.
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/Button.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/MenuPixels.h"

namespace quor::vyne::test {
namespace {

using tarvos::test::MenuPixels;
using tarvos::test::Pixel;
using tarvos::test::nearPixel;

// Runs the list box on the engine's own menu system and checks drawn pixels against the quad log.
// A frame returns its quads; centreOf picks one out by colour and turns its centre into a pixel,
// and expectShows compares what was drawn there with what is expected. Input goes through a
// MenuDriver on that same system, with a frame drawn after it before pixels are read.
class ListBoxPixels : public WidgetTest {
protected:
    static constexpr float kAtX = 200, kAtY = 150, kW = 400, kH = 200;
    static constexpr float kX = CodeMenu::kLeft + kAtX, kY = CodeMenu::kTop + kAtY;
    const Color kSelect{0.8f, 0.4f, 0.2f, 0.9f};

    // The centre pixel of the frame's first solid quad in that colour, checked to lie 2 pixels inside it.
    std::array<int, 2> centreOf(const std::vector<PaintedQuad>& quads, const Color& colour, const char* what) {
        // Colours are matched exactly and the first match wins, so the colour must single out the
        // quad wanted. Glyphs are skipped, which lets white find the thumb although the text is
        // white too.
        for (const PaintedQuad& q : quads) {
            const Color& c = q.data.vertices[0].color;
            if (!q.picture || c.red != colour.red || c.green != colour.green || c.blue != colour.blue ||
                c.alpha != colour.alpha)
                continue;
            // Quads lie in the System's space, while column and row are given units from the
            // menu's corner. At 1.25 units a pixel a row 12 high covers 9.6 pixels, enough for 2
            // to spare on either side.
            const float cx = (q.data.vertices[0].x + q.data.vertices[2].x) / 2 - CodeMenu::kLeft;
            const float cy = (q.data.vertices[0].y + q.data.vertices[2].y) / 2 - CodeMenu::kTop;
            const std::array<int, 2> centre{pixels.column(cx), pixels.row(cy)};
            const std::array<int, 2> topLeft = pixels.inside(q, 0), bottomRight = pixels.inside(q, 2);
            EXPECT_TRUE(topLeft[0] <= centre[0] && centre[0] <= bottomRight[0] && topLeft[1] <= centre[1] &&
                        centre[1] <= bottomRight[1])
                << what << " is too small for its centre to lie 2 pixels inside";
            return centre;
        }
        ADD_FAILURE() << "no " << what;
        return {0, 0};
    }
    void expectShows(const std::array<int, 2>& at, const char* what) {
        const Pixel found = pixels.pixel(at[0], at[1]);
        const Pixel expected = pixels.expected(at[0], at[1]);
        EXPECT_TRUE(nearPixel(found, expected))
            << what << " at " << at[0] << ", " << at[1] << ": " << testing::PrintToString(found) << " for "
            << testing::PrintToString(expected);
    }

    MenuPixels pixels{640, 480};
    CodeMenu menu;
};

TEST_F(ListBoxPixels, KeysClicksAndTheWheelMoveTheHighlightAndTheThumb) {
    ASSERT_TRUE(pixels.started());
    // Hides the fixture's own system: the list, the counter and the input must belong to the one
    // that draws.
    System& system = pixels.system();
    auto* list = static_cast<GwListBoxData*>(system.registerData(new GwListBoxData("List"), "Test"));
    auto* selected = static_cast<FloatData*>(system.registerData(new FloatData(0, "Selected"), "Test"));
    ASSERT_NE(list, nullptr);
    for (int r = 0; r < 40; ++r)
        list->addCellData(0, "row " + std::to_string(r), 1, 1, 1, 1);
    auto* node = menu.place(new GwNewListBoxNode(), kAtX, kAtY, kW, kH);
    node->setData(menu.named("Test/List", new GwListBoxData()));
    node->selectColor = kSelect;
    node->scrollBarWidth = 10;
    node->border = false;
    auto* add = new ModifyVariableAction();
    add->variable = menu.named("Test/Selected", new FloatData(0));
    add->modifyValue = 1;
    add->limitValue = 100;
    node->selectAction = add;
    ASSERT_TRUE(pixels.load(menu));
    MenuDriver drive(system);
    auto* shown = menu.loaded<GwNewListBoxNode>(system, 0);
    ASSERT_NE(shown, nullptr);

    pixels.frame(0.1f);
    // Taken at scroll index 0, as the place the thumb must have left by the end.
    const std::array<int, 2> thumbBefore = centreOf(pixels.frame(0.1f), {1, 1, 1, 1}, "the thumb");
    for (int i = 0; i < 3; ++i) {
        drive.press(Button::DOWNWARDS);
        drive.release(Button::DOWNWARDS);
    }
    // A page down scrolls by the 14 rows shown and leaves the focus on row 3.
    drive.press(Button::PAGEDOWN);
    drive.release(Button::PAGEDOWN);
    EXPECT_EQ(list->getActiveRow(), 3);
    EXPECT_EQ(shown->scrollIndex(), 14);
    pixels.frame(0.1f);
    // Row 5 of the page, then a double click on it.
    const float rowY = kY + 24 + 12 * 5 - 5;
    drive.update(1.1f);
    for (int click = 0; click < 3; ++click) {
        drive.click(kX + 300, rowY);
        drive.update(0.1f);
    }
    EXPECT_EQ(list->getActiveRow(), 19);
    EXPECT_EQ(selected->value(system), 1);
    // One notch scrolls one row. Row 19 is then the fifth on the page, so its highlight is still
    // there to be found.
    drive.press(Button::SCROLLDOWN);
    drive.release(Button::SCROLLDOWN);
    EXPECT_EQ(shown->scrollIndex(), 15);

    const std::vector<PaintedQuad>& quads = pixels.frame(0.1f);
    const std::array<int, 2> row = centreOf(quads, kSelect, "the highlighted row");
    expectShows(row, "the highlighted row");
    const Pixel found = pixels.pixel(row[0], row[1]);
    // 0.9 * 0.8 * 255 = 183.6, 0.9 * 0.4 * 255 = 91.8 and 0.9 * 0.2 * 255 = 45.9, rounded. The
    // fourth channel is set to 0 on both sides, so it plays no part.
    EXPECT_TRUE(nearPixel(Pixel{found[0], found[1], found[2], 0}, Pixel{184, 92, 46, 0}))
        << "nine tenths of the select colour over black: " << testing::PrintToString(found);
    const std::array<int, 2> thumb = centreOf(quads, {1, 1, 1, 1}, "the thumb");
    expectShows(thumb, "the thumb");
    EXPECT_GT(thumb[1], thumbBefore[1]) << "the thumb moved down";
    EXPECT_EQ(thumb[0], thumbBefore[0]);
}

}  // namespace
}  // namespace quor::vyne::test
