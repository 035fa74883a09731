// The demo's loading screen as the build writes it ("menu/LoadMenu"), on the engine's menu system over the
// headless renderer, after the loading screen published its data: the bar fills in proportion to the percent
// loaded, the password box takes typed text and its button asks to join with it, and Escape relaunches.
#include "game/menu/frontend/GwLoadMenu.h"
#include "menu/Button.h"
#include "tests/game/menu/frontend/DemoMenuFiles.h"
#include "tests/game/menu/frontend/LoadMenuFixture.h"
#include "tests/support/gl/PixelReader.h"
#include "tests/support/menu/MenuPixels.h"
#include "tools/demo/DemoFrontMenus.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace tarvos::test {
namespace {

using quor::tal2::tool::kDemoLoadBar;

// The frame's quads and the pointer have their origin in the menu's centre.
constexpr float kCentreX = 400, kCentreY = 300;

class DemoLoadMenu : public FrontEndPageTest {
protected:
    DemoLoadMenu() {
        pixels.emplace(400, 300);
        if (!pixels->started())
            return;
        addBuiltDemoMenus(*pixels);
        page.init(&pixels->system());
        EXPECT_TRUE(page.registerMenuData());
        EXPECT_TRUE(page.registerMenuFunctions());
        loaded = pixels->system().load(quor::tal2::tool::kDemoLoadMenu, nullptr);
    }
    // The end of the bar's fill in menu units, from the frame's quads: the bar's picture clipped to its fill.
    std::optional<float> fillEnd() {
        for (const quor::vyne::test::PaintedQuad& quad : pixels->system().painted) {
            const float left = quad.data.vertices[0].x + kCentreX;
            if (quad.picture && quad.clipped && std::abs(left - kDemoLoadBar.x) < 0.5f &&
                std::abs(quad.data.vertices[2].x + kCentreX - (kDemoLoadBar.x + kDemoLoadBar.width)) < 0.5f)
                return quad.clip.position.x + quad.clip.size.x + kCentreX;
        }
        return std::nullopt;
    }
    // The pixels 2 inside and 2 outside the fill's end, in the bar's middle row, as the quad log has them.
    void expectFillEndsAt(float end) {
        const int row = pixels->row(kDemoLoadBar.y + kDemoLoadBar.height / 2);
        const int column = pixels->column(end);
        const Pixel inside = pixels->pixel(column - 2, row), outside = pixels->pixel(column + 2, row);
        EXPECT_TRUE(nearPixel(inside, pixels->expected(column - 2, row))) << testing::PrintToString(inside);
        EXPECT_TRUE(nearPixel(outside, pixels->expected(column + 2, row))) << testing::PrintToString(outside);
        EXPECT_FALSE(nearPixel(inside, outside, 20)) << "the fill and the bar's back differ";
    }

    quor::gw::menu::GwLoadMenu page{around()};
    std::optional<MenuPixels> pixels;
    bool loaded = false;
};

TEST_F(DemoLoadMenu, TheBarFillsInProportionToThePercentLoaded) {
    if (!pixels->started())
        GTEST_SKIP() << "no headless renderer";
    ASSERT_TRUE(loaded) << pixels->system().printed();
    page.updateLoadBar(25.0f, 0.03f);
    pixels->frame(0.03f);
    const std::optional<float> quarter = fillEnd();
    ASSERT_TRUE(quarter.has_value());
    page.updateLoadBar(75.0f, 0.03f);
    pixels->frame(0.03f);
    const std::optional<float> threeQuarters = fillEnd();
    ASSERT_TRUE(threeQuarters.has_value());
    EXPECT_NEAR(*threeQuarters - kDemoLoadBar.x, 3.0f * (*quarter - kDemoLoadBar.x), 1.0f);
    EXPECT_GT(*quarter, kDemoLoadBar.x + 10);
    expectFillEndsAt(*threeQuarters);
    EXPECT_TRUE(linesStarting("setup.restartTarvosexe").empty());
    keyboard.keys = {quor::tal2::io::IDKey_Escape};
    menu.startingGame = 3;
    page.updateLoadBar(80.0f, 0.03f);
    EXPECT_EQ(linesStarting("setup.restartTarvosexe"), CallLog{"setup.restartTarvosexe +goToInterface 3 | "});
}

TEST_F(DemoLoadMenu, ThePasswordBoxTakesTypedTextAndItsButtonAsksToJoin) {
    if (!pixels->started())
        GTEST_SKIP() << "no headless renderer";
    ASSERT_TRUE(loaded) << pixels->system().printed();
    page.setLoadMenuValue("ShowPassword", 1);
    quor::vyne::test::MenuDriver box(pixels->system());
    pixels->frame(0.03f);
    box.update(1.1f);
    const auto& edit = quor::tal2::tool::kDemoPasswordEdit;
    const auto& join = quor::tal2::tool::kDemoPasswordJoin;
    // The pointer's coordinates are from the menu's centre.
    box.click(edit.x + edit.width / 2 - kCentreX, edit.y + edit.height / 2 - kCentreY);
    box.type(L"open sesame");
    // Select ends the typing, as it began it; the button then joins with the text.
    box.press(quor::vyne::Button::SELECT);
    box.release(quor::vyne::Button::SELECT);
    box.click(join.x + join.width / 2 - kCentreX, join.y + join.height / 2 - kCentreY);
    box.update(0.03f);
    EXPECT_TRUE(page.getJoinPasswordRequest());
    EXPECT_EQ(page.getPassword(), "open sesame");
    EXPECT_FALSE(page.getShowPassword());
}

}  // namespace
}  // namespace tarvos::test
