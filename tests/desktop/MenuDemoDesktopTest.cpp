// menu-demo on an X server's screen: keys and a click sent to its window move the focus between the first
// page's two buttons and push and pop the second page, as the headless script's do (each step's picture is the
// one the same state showed before, or a new one); closing its window ends it with status 0.
#include "tests/desktop/DesktopFixture.h"

#include <cstdlib>
#include <thread>

namespace tarvos::test {
namespace {

// The first page's buttons' centres in the 800 x 600 window, which shows the whole menu space.
constexpr int kButtonX = 400, kFirstY = 175, kSecondY = 255;

// The buttons' centres in a picture of the window: 'o' for the focused one's orange, 'g' for the other's grey,
// '-' for anything else.
std::string buttonsOf(const std::vector<std::uint8_t>& rgb) {
    std::string seen;
    for (int y : {kFirstY, kSecondY}) {
        const std::uint8_t* p = &rgb[(std::size_t(y) * 800 + kButtonX) * 3];
        const auto near = [p](int r, int g, int b) {
            return std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
        };
        seen += near(255, 127, 0) ? 'o' : near(127, 127, 127) ? 'g' : '-';
    }
    return seen;
}

class MenuDemoDesktop : public DesktopFixture {
protected:
    std::vector<std::uint8_t> shown() { return mClient->capture(mWindow).rgb; }
    // The window's picture once it has stayed the same for a while (a page's show has ended), read until then
    // or the time is up.
    std::vector<std::uint8_t> settled() {
        std::vector<std::uint8_t> last = shown();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int same = 0; same < 5 && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::vector<std::uint8_t> now = shown();
            same = now == last ? same + 1 : 0;
            last = std::move(now);
        }
        return last;
    }

    // The demo started, its window found and given the focus (a fatal failure when not).
    ChildProcess startDemo() {
        ChildProcess demo = startProgram(TARVOS_MENU_DEMO_PROGRAM, {});
        EXPECT_TRUE(demo.started());
        const std::optional<XWindowPlace> window = mClient->waitForWindow("menu-demo", Seconds(120));
        if (!window) {
            ADD_FAILURE() << said();
            return demo;
        }
        mWindow = *window;
        mClient->focus(mWindow);
        return demo;
    }

    XWindowPlace mWindow;
};

TEST_F(MenuDemoDesktop, KeysAndAClickOnItsWindowMoveTheFocusAndThePagesAndClosingEndsIt) {
    TARVOS_START_SCREEN(1024, 768);
    ChildProcess demo = startDemo();
    ASSERT_NE(mWindow.id, 0u) << "no window";
    EXPECT_EQ(std::make_pair(mWindow.width, mWindow.height), std::make_pair(800, 600)) << "a window, as it asks";
    // The second page shows a widget where the first button was and nothing where the second was.
    const std::vector<std::uint8_t> firstFocused = settled();
    EXPECT_EQ(buttonsOf(firstFocused), "og");
    mClient->key("Down");
    const std::vector<std::uint8_t> secondFocused = settled();
    EXPECT_EQ(buttonsOf(secondFocused), "go") << "Down moves the focus";
    mClient->key("Return");
    const std::vector<std::uint8_t> secondPage = settled();
    EXPECT_EQ(buttonsOf(secondPage), "o-") << "Return on the second button opens the second page";
    mClient->key("BackSpace");
    EXPECT_EQ(settled(), secondFocused) << "Backspace goes back";
    mClient->click(mWindow.x + kButtonX, mWindow.y + kSecondY);
    EXPECT_EQ(settled(), secondPage) << "a click on the second button opens the second page again";
    mClient->key("BackSpace");
    ASSERT_EQ(settled(), secondFocused);
    mClient->key("Tab");
    EXPECT_EQ(buttonsOf(settled()), "gg") << "Tab moves the focus on, past the buttons";
    mClient->close(mWindow.id);
    EXPECT_EQ(demo.wait(Seconds(60)), 0) << said();
}

// A tap shorter than a frame (press and release sent together, as a plain "xdotool key" sends them) is a press:
// each of six moves the focus.
TEST_F(MenuDemoDesktop, EveryTapShorterThanAFrameMovesTheFocus) {
    TARVOS_START_SCREEN(1024, 768);
    ChildProcess demo = startDemo();
    ASSERT_NE(mWindow.id, 0u) << "no window";
    ASSERT_EQ(buttonsOf(settled()), "og");
    for (int tap = 1; tap <= 6; ++tap) {
        mClient->tap(tap % 2 ? "Down" : "Up");
        EXPECT_EQ(buttonsOf(settled()), tap % 2 ? "go" : "og") << "tap " << tap;
    }
    mClient->close(mWindow.id);
    EXPECT_EQ(demo.wait(Seconds(60)), 0) << said();
}

}  // namespace
}  // namespace tarvos::test
