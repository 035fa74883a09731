// The game's menus on an X server's screen, in the 800 x 600 window of the window preference, driven as a player
// drives them: plain key taps (pressed and released together, shorter than a frame) and absolute pointer moves.
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/PortLock.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

namespace tarvos::test {
namespace {

// Colours of the menus' backdrops, right of the buttons: the main menu's, the custom-game page's and the skirmish
// page's; the information screen's box after a level has loaded, the white of the rifleman's sign on the spawn
// screen's first kit and the console's backdrop over the top of the frame.
struct Rgb {
    int red, green, blue;
};
constexpr Rgb kMainMenu{26, 38, 89}, kCustomGamePage{64, 26, 77}, kSkirmishPage{25, 63, 51};
constexpr int kBackdropX = 740, kBackdropY = 300;
constexpr Rgb kInfoBox{25, 25, 76}, kKitBox{244, 240, 236}, kConsole{228, 235, 229};
constexpr int kInfoBoxX = 400, kInfoBoxY = 200, kFirstKitX = 48, kFirstKitY = 72, kConsoleX = 740, kConsoleY = 200;
// The options page's and the controls pages' backdrops, and where a controls group shows its first control's key.
constexpr Rgb kOptionsPage{76, 25, 25}, kControlsPage{51, 51, 25};
constexpr int kFirstKeyX = 250, kFirstKeyY = 64, kFirstKeyWidth = 160, kFirstKeyHeight = 18;

class GameMenusDesktop : public DesktopFixture {
protected:
    // The game started in its window on the main menu, or relaunched into a page (the text of a page's relaunch),
    // showing the page's backdrop; false (with the reason added) when it never shows.
    bool startOnAPage(const std::string& launch = {}, Rgb backdrop = kMainMenu) {
        std::ofstream(preferences()) << "number \"GameDisplayMode\" 2\n";
        mGame.emplace(startProgram(TARVOS_GAME_PROGRAM, {}, {{"TARVOS_LAUNCH_CMDLINE", launch}}));
        const std::optional<XWindowPlace> window = mClient->waitForWindow("Tarvos", Seconds(120));
        if (!mGame->started() || !window) {
            ADD_FAILURE() << "no window: " << said();
            return false;
        }
        mWindow = *window;
        mClient->focus(mWindow);
        // The pointer away from the buttons, so that it chooses none.
        mClient->moveTo(mWindow.x + mWindow.width - 5, mWindow.y + mWindow.height - 5);
        if (!waitForColour(kBackdropX, kBackdropY, backdrop)) {
            ADD_FAILURE() << "no page: " << said();
            return false;
        }
        return true;
    }
    bool shows(int x, int y, Rgb colour) {
        const ScreenPicture picture = mClient->capture(mWindow.x + x, mWindow.y + y, 1, 1);
        const std::uint8_t* seen = picture.at(0, 0);
        return std::abs(seen[0] - colour.red) <= 8 && std::abs(seen[1] - colour.green) <= 8 &&
               std::abs(seen[2] - colour.blue) <= 8;
    }
    // The window's point shows the colour within the time.
    bool waitForColour(int x, int y, Rgb colour, Seconds limit = Seconds(120)) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit);
        while (!shows(x, y, colour) && mGame->running() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return shows(x, y, colour);
    }
    // Taps a key and gives the menus time to take it (a few of their input updates).
    void tap(const std::string& key) {
        mClient->tap(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // Taps the key every two seconds until the point shows the colour (a button that shows only once the level
    // has loaded takes no earlier tap); false at the limit.
    bool tapUntil(const std::string& key, int x, int y, Rgb colour, Seconds limit = Seconds(120)) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit);
        while (!shows(x, y, colour) && mGame->running() && std::chrono::steady_clock::now() < end) {
            mClient->tap(key);
            waitForColour(x, y, colour, Seconds(2));
        }
        return shows(x, y, colour);
    }
    // What the window shows in the box now, once it has stayed the same for half a second (at most 10 s).
    std::vector<std::uint8_t> settled(int x, int y, int width, int height) {
        std::vector<std::uint8_t> last = mClient->capture(mWindow.x + x, mWindow.y + y, width, height).rgb;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int same = 0; same < 5 && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::vector<std::uint8_t> now = mClient->capture(mWindow.x + x, mWindow.y + y, width, height).rgb;
            same = now == last ? same + 1 : 0;
            last = std::move(now);
        }
        return last;
    }
    std::vector<std::uint8_t> firstKey() { return settled(kFirstKeyX, kFirstKeyY, kFirstKeyWidth, kFirstKeyHeight); }
    void endGame() {
        mClient->close(mWindow.id);
        EXPECT_EQ(mGame->wait(Seconds(60)), 0) << said();
    }

    std::optional<ChildProcess> mGame;
    XWindowPlace mWindow;
};

// Five taps of Down from the first button reach CUSTOM GAME and a tap of Return opens its page: no tap is lost.
TEST_F(GameMenusDesktop, TapsOnTheMainMenuMoveTheFocusAndOpenAPage) {
    TARVOS_START_SCREEN(1024, 768);
    ASSERT_TRUE(startOnAPage());
    for (int i = 0; i < 5; ++i)
        tap("Down");
    tap("Return");
    EXPECT_TRUE(waitForColour(kBackdropX, kBackdropY, kCustomGamePage, Seconds(20))) << "a tap was lost";
    endGame();
}

// A skirmish started from its page and played: the console key (the grave key the shipped controls bind) opens the
// console over the spawn screen, the letters typed go to it, and the "quit" typed there ends the game.
TEST_F(GameMenusDesktop, TheConsoleKeyOpensTheConsoleInASkirmishAndACommandTypedThereRuns) {
    // The skirmish hosts on the LAN range, which another test's LAN search would list.
    const std::optional<PortLock> lanPorts = PortLock::lanRange();
    TARVOS_START_SCREEN(1024, 768);
    ASSERT_TRUE(startOnAPage("+restart 1 +goToInterface 0", kSkirmishPage));
    tap("Return");
    ASSERT_TRUE(waitForColour(kInfoBoxX, kInfoBoxY, kInfoBox)) << "no information screen: " << said();
    ASSERT_TRUE(tapUntil("Return", kFirstKitX, kFirstKitY, kKitBox)) << "no spawn screen: " << said();
    tap("grave");
    EXPECT_TRUE(waitForColour(kConsoleX, kConsoleY, kConsole, Seconds(20))) << "no console";
    for (const char* key : {"q", "u", "i", "t", "Return"})
        tap(key);
    EXPECT_EQ(mGame->wait(Seconds(60)), 0) << "the typed quit did not end the game: " << said();
}

// OPTIONS, CONTROLS, the common group, and a tap of Return on its first control: the control shows that it waits,
// and the key then typed (held as a finger holds it) is bound, not the Return that began the wait.
TEST_F(GameMenusDesktop, AKeyboardRebindTakesTheNextKeyAndShowsThatItWaits) {
    TARVOS_START_SCREEN(1024, 768);
    ASSERT_TRUE(startOnAPage());
    for (int i = 0; i < 6; ++i)
        tap("Down");
    tap("Return");
    ASSERT_TRUE(waitForColour(kBackdropX, kBackdropY, kOptionsPage, Seconds(20))) << "no options page";
    tap("Down");
    tap("Return");
    ASSERT_TRUE(waitForColour(kBackdropX, kBackdropY, kControlsPage, Seconds(20))) << "no controls page";
    tap("Return");
    const std::vector<std::uint8_t> bound = firstKey();
    tap("Return");
    const std::vector<std::uint8_t> waiting = firstKey();
    EXPECT_NE(waiting, bound) << "no sign of the wait";
    mClient->key("x");
    const std::vector<std::uint8_t> rebound = firstKey();
    EXPECT_NE(rebound, waiting) << "the Return that began the wait was bound, or x was not";
    EXPECT_NE(rebound, bound);
    endGame();
}

// An absolute move of the system pointer moves the menu pointer there: the arrow is drawn from the point on (its tip
// is there, nothing before it), and a click where the system pointer is presses the button there.
TEST_F(GameMenusDesktop, TheMenuPointerIsWhereTheSystemPointerIsAndItsTipIsTheHotSpot) {
    // Over the main menu's backdrop, left of its texts; the OPTIONS button's middle.
    constexpr int kX = 40, kY = 300, kOptionsX = 510, kOptionsY = 485;
    constexpr Rgb kArrowInside{255, 255, 255};
    TARVOS_START_SCREEN(1024, 768);
    ASSERT_TRUE(startOnAPage());
    EXPECT_TRUE(shows(kX + 3, kY + 10, kMainMenu)) << "something is drawn there before the pointer comes";
    mClient->moveTo(mWindow.x + kX, mWindow.y + kY);
    EXPECT_TRUE(waitForColour(kX + 3, kY + 10, kArrowInside, Seconds(10))) << "the arrow is not where the pointer is";
    EXPECT_TRUE(shows(kX - 3, kY - 3, kMainMenu)) << "the arrow reaches above and left of the pointer";
    mClient->click(mWindow.x + kOptionsX, mWindow.y + kOptionsY);
    EXPECT_TRUE(waitForColour(kBackdropX, kBackdropY, kOptionsPage, Seconds(20))) << "the click opened no options page";
    endGame();
}

}  // namespace
}  // namespace tarvos::test
