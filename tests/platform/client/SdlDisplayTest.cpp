// The SDL display on SDL's dummy video driver: no display is needed.
#include "platform/host/client/SdlDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace host = tarvos::host;

TEST(SdlDisplaySmoke, WindowLifeOnTheDummyDriver) {
    // SDL picks its video driver when video starts, so the variable has to be set before open().
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<host::Display> display = host::SdlDisplay::open();
    ASSERT_NE(display, nullptr);
    ASSERT_GE(display->screenCount(), 1);
    EXPECT_GT(display->screenBounds(0).width(), 0);
    EXPECT_FALSE(display->modes(0).empty());
    host::DisplayMode desktop = display->desktopMode(0);

    // The bounds are left, top, right, bottom, so the window starts as 320 by 200. It is created
    // hidden, and the title is UTF-8.
    host::WindowId window = display->createWindow({"Caf\xC3\xA9", {10, 20, 330, 220}, false, true});
    ASSERT_NE(window, 0u);
    EXPECT_FALSE(display->isVisible(window));
    EXPECT_EQ(display->title(window), "Caf\xC3\xA9");
    display->showWindow(window, true);
    EXPECT_TRUE(display->isVisible(window));

    // The new edges give 680 - 40 = 640 and 530 - 50 = 480.
    display->setContentBounds(window, {40, 50, 680, 530});
    EXPECT_EQ(display->contentBounds(window).width(), 640);
    EXPECT_EQ(display->contentBounds(window).height(), 480);

    // Setting the desktop's own mode first makes the later comparison with it meaningful once full
    // screen is left.
    ASSERT_TRUE(display->setMode(0, desktop));
    EXPECT_TRUE(display->setFullScreen(window, true));
    EXPECT_TRUE(display->isFullScreen(window));
    EXPECT_TRUE(display->setFullScreen(window, false));
    EXPECT_FALSE(display->isFullScreen(window));
    EXPECT_EQ(display->currentMode(0), desktop);

    display->showCursor(false);
    display->setCursor(host::CursorShape::Hand);
    display->showCursor(true);
    display->destroyWindow(window);
    // The id of a destroyed window still gets an answer: not visible, an empty rectangle, and a
    // refusal of full screen.
    EXPECT_FALSE(display->isVisible(window));
    EXPECT_EQ(display->contentBounds(window), host::ScreenRect{});
    EXPECT_FALSE(display->setFullScreen(window, true));
}

}  // namespace
