// The game's menus on an X server's screen, in the 800 x 600 window of the window preference, driven as a player
// drives them: plain key taps (pressed and released together, shorter than a frame) and absolute pointer moves.
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/DemoRootCopy.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

namespace tarvos::test {
namespace {

// Colours of the menus' backdrops, right of the buttons: the main menu's and the custom-game page's.
struct Rgb {
    int red, green, blue;
};
constexpr Rgb kMainMenu{26, 38, 89}, kCustomGamePage{64, 26, 77};
constexpr int kBackdropX = 740, kBackdropY = 300;

class GameMenusDesktop : public DesktopFixture {
protected:
    // The game started in its window on the main menu; false (with the reason added) when it never shows.
    bool startOnTheMainMenu() {
        std::ofstream(preferences()) << "number \"GameDisplayMode\" 2\n";
        mGame.emplace(startProgram(TARVOS_GAME_PROGRAM, {}));
        const std::optional<XWindowPlace> window = mClient->waitForWindow("Tarvos", Seconds(120));
        if (!mGame->started() || !window) {
            ADD_FAILURE() << "no window: " << said();
            return false;
        }
        mWindow = *window;
        mClient->focus(mWindow);
        // The pointer away from the buttons, so that it chooses none.
        mClient->moveTo(mWindow.x + mWindow.width - 5, mWindow.y + mWindow.height - 5);
        if (!waitForColour(kBackdropX, kBackdropY, kMainMenu)) {
            ADD_FAILURE() << "no main menu: " << said();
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
    ASSERT_TRUE(startOnTheMainMenu());
    for (int i = 0; i < 5; ++i)
        tap("Down");
    tap("Return");
    EXPECT_TRUE(waitForColour(kBackdropX, kBackdropY, kCustomGamePage, Seconds(20))) << "a tap was lost";
    endGame();
}

}  // namespace
}  // namespace tarvos::test
