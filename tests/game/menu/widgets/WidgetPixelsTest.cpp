// The widgets drawn as the game draws its menus: the engine's menu system on the Direct3D 8 renderer over the
// emulated device, frames of 128 x 64 pixels cleared to black; each pixel read 2 inside a shape and compared with
// what the frame's quad log says it shows.
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwMultiplyColorEffect.h"
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/GwOccupiedVehicleNode.h"
#include "menu/EffectNode.h"
#include "menu/PictureNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/MenuPixels.h"

namespace quor::vyne::test {
namespace {

using tarvos::test::MenuPixels;
using tarvos::test::Pixel;
using tarvos::test::nearPixel;
using quor::tal2::rend::Color32;

// The inherited system is not the one drawn here. A test builds its menu in code, loads it into
// the pixels' system, and changes the running menu through data registered there.
class WidgetPixels : public WidgetTest {
protected:
    // Compares within a tolerance and against the frame's own quad log. It proves that the picture
    // matches what was asked for, not that the right thing was asked for, so the tests add checks
    // of their own.
    void expectShows(int x, int y, const char* what) {
        const Pixel found = pixels.pixel(x, y);
        const Pixel expected = pixels.expected(x, y);
        EXPECT_TRUE(nearPixel(found, expected))
            << what << " at " << x << ", " << y << ": " << testing::PrintToString(found) << " for "
            << testing::PrintToString(expected);
    }
    // Sets the fourth component to zero, so that comparisons with black or between two pixels
    // depend on colour alone.
    static Pixel rgb(Pixel p) { return {p[0], p[1], p[2], 0}; }

    MenuPixels pixels;
    CodeMenu menu;
};

TEST_F(WidgetPixels, AFillsEdgeFollowsTheValueSetFromCode) {
    ASSERT_TRUE(pixels.started());
    pixels.picture("bar.tga", Color32(240, 200, 150, 230));
    // Registered in the running system before the load, under the name the menu's own Test/Value
    // has. The loaded fill then follows this object, and setting it from code moves the edge.
    auto* value = static_cast<FloatData*>(pixels.system().registerData(new FloatData(0, "Value"), "Test"));
    ASSERT_NE(value, nullptr);
    // 504 units wide from x 100: the value in percent fills 5 units per percent.
    auto* fill = menu.place(new GwColorFillNode(), 100, 200, 504, 120);
    fill->picture = menu.writer().pictureHandle("bar.tga");
    fill->value = menu.named("Test/Value", new FloatData());
    // A maximum of 100 makes the value a percentage.
    fill->maximum = menu.named("Test/Maximum", new FloatData(100));
    fill->color = menu.named("Colours/Back", new GwColorData());
    fill->color->setComponents(0.1f, 0.3f, 0.5f, 1);
    fill->fillColor = menu.named("Colours/Fill", new GwColorData());
    fill->fillColor->setComponents(0.8f, 0.4f, 0.2f, 1);
    ASSERT_TRUE(pixels.load(menu));
    const int middle = pixels.row(260);
    // Goes up and then back down, so an edge that could only grow would fail at 45.
    for (const float percent : {30.0f, 70.0f, 45.0f}) {
        SCOPED_TRACE(percent);
        value->set(pixels.system(), percent);
        const std::vector<PaintedQuad>& quads = pixels.frame();
        ASSERT_EQ(quads.size(), 2u);
        // At 30 percent the edge lies at 100 + 5 * 30 = 250 units, at 70 at 450 and at 45 at 325.
        // The samples are taken 2 pixels to either side, so rounding to a pixel column does not
        // matter.
        const int edge = pixels.column(100 + 5 * percent);
        expectShows(edge - 2, middle, "filled");
        expectShows(edge + 2, middle, "beyond the edge");
        // Makes sure that there is an edge at all: the two checks above would also pass if both
        // sides were drawn, and logged, in one colour.
        EXPECT_NE(rgb(pixels.pixel(edge - 2, middle)), rgb(pixels.pixel(edge + 2, middle)));
        const std::array<int, 2> corner = pixels.inside(quads[0], 3);
        expectShows(corner[0], corner[1], "the node's bottom left, filled");
        const std::array<int, 2> last = pixels.inside(quads[0], 1);
        expectShows(last[0], last[1], "the node's top right, not");
    }
    // At 50 units, left of the node's start at 100, the cleared black must remain.
    expectShows(pixels.column(50), middle, "left of the node");
    EXPECT_EQ(rgb(pixels.pixel(pixels.column(50), middle)), (Pixel{0, 0, 0, 0}));
}

TEST_F(WidgetPixels, TheMultiplyEffectPaintsAWhitePictureInTheSquaresOfItsVariables) {
    ASSERT_TRUE(pixels.started());
    pixels.picture("white.tga", Color32(255, 255, 255, 255));
    // Appended ahead of the picture, which is the node it has to tint.
    menu.append(new EffectNode(new GwMultiplyColorEffect(menu.named("Tint/Red", new FloatData(0.8f)),
        menu.named("Tint/Green", new FloatData(0.6f)), menu.named("Tint/Blue", new FloatData(0.4f)),
        menu.named("Tint/Alpha", new FloatData(0.5f)))));
    menu.place(new PictureNode(menu.writer().pictureHandle("white.tga")), 200, 150, 400, 300);
    ASSERT_TRUE(pixels.load(menu));
    const std::vector<PaintedQuad>& quads = pixels.frame();
    // One quad in all: the effect changes the picture's colours and paints nothing itself.
    ASSERT_EQ(quads.size(), 1u);
    for (int corner = 0; corner < 4; ++corner) {
        const std::array<int, 2> at = pixels.inside(quads[0], corner);
        // Colour and alpha both count squared over black. Red is 255 * 0.64 * 0.25 = 40.8, so 41;
        // green is 255 * 0.36 * 0.25 = 22.95, so 23; blue is 255 * 0.16 * 0.25 = 10.2, so 10.
        EXPECT_TRUE(nearPixel(rgb(pixels.pixel(at[0], at[1])), Pixel{41, 23, 10, 0}))
            << corner << ": " << testing::PrintToString(pixels.pixel(at[0], at[1]));
        expectShows(at[0], at[1], "the tinted picture");
    }
}

TEST_F(WidgetPixels, SeatDotsAppearAndClearWithTheirSeats) {
    ASSERT_TRUE(pixels.started());
    pixels.picture("Icon_vehicledot_friend.tga", Color32(30, 220, 90, 200));
    pixels.picture("Icon_vehicledot_enemy.tga", Color32(230, 40, 70, 250));
    auto* seats = static_cast<GwOccupiedVehicleData*>(
        pixels.system().registerData(new GwOccupiedVehicleData("OccupiedData"), "Occupied"));
    ASSERT_NE(seats, nullptr);
    // Set before the load and not repeated in the steps. The first step expects the dot to be
    // there, so loading the menu's blank object of the same name must not reset it.
    seats->setState(0, 3);
    auto* data = menu.named("Occupied/OccupiedData", new GwOccupiedVehicleData());
    for (int seat = 0; seat < 2; ++seat) {
        // The seats start at 100 and 400 and are 200 wide, which puts their centres at 200 and 500
        // across and 200 down, where the pixels are read.
        auto* dot = menu.place(new GwOccupiedVehicleNode(), 100 + 300.0f * float(seat), 100, 200, 200);
        dot->seat = seat;
        dot->data = data;
    }
    ASSERT_TRUE(pixels.load(menu));
    const int middle = pixels.row(200);
    const int first = pixels.column(200), second = pixels.column(500);
    const Pixel black{0, 0, 0, 0};
    struct Step {
        const char* what;
        int seat, state;
        bool firstShown, secondShown;
    };
    // Steps build on one another, as a seat keeps its state until a later step changes it. The
    // enemy set in the second step is still shown in the third. States 3 and 4 show a dot, 0 and 2
    // show none.
    const Step steps[] = {
        {"a team mate in the first seat", -1, 0, true, false},
        {"an enemy in the second", 1, 4, true, true},
        {"nobody in the first", 0, 0, false, true},
        {"the second empty: no picture", 1, 2, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // A negative seat means that the step changes nothing and looks at the state set before
        // the load.
        if (s.seat >= 0)
            seats->setState(s.seat, s.state);
        // An empty seat still gives a quad, so the number of quads cannot tell whether a dot is
        // visible. The pixels have to.
        ASSERT_EQ(pixels.frame().size(), 2u);
        expectShows(first, middle, "first seat");
        expectShows(second, middle, "second seat");
        EXPECT_EQ(rgb(pixels.pixel(first, middle)) != black, s.firstShown);
        EXPECT_EQ(rgb(pixels.pixel(second, middle)) != black, s.secondShown);
    }
}

}  // namespace
}  // namespace quor::vyne::test
