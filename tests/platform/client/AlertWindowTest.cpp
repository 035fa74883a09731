#include "platform/host/HeadlessDisplay.h"
#include "platform/mac/PSL.h"
#include "platform/mac/WinUser.h"
#include "platform/mac/client/Window.h"
#include "tests/support/ScopedEnv.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

namespace {

TEST(ErrorDieDeathTest, WithAMainWindowShowsTheAlertThenFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            HWND_Mac window(true, false, nullptr, nullptr, false);
            if (HWND_Mac::GetMainHWND() == &window)
                PSL::ErrorDie("kErrFileNotFound", "Data/init.con");
        },
        testing::ExitedWithCode(EXIT_FAILURE), "The file \"Data/init.con\" could not be found.");
}

// On SDL's dummy driver a window exists but can show no box: the alert falls back to standard error, in
// UTF-8 and uncut.
TEST(AlertOverTheMainWindow, FallsBackToStandardErrorWhenTheWindowSystemShowsNoBox) {
    tarvos::test::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* host = SDL_CreateWindow("Tarvos", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(host, nullptr) << SDL_GetError();
    // The window is SDL's own here: the fake display leaves it for the test to destroy.
    tarvos::host::HeadlessDisplay display;
    tarvos::host::installDisplay(&display);
    {
        HWND_Mac window(true, false, nullptr, nullptr, false);
        window.attachHostWindow(SDL_GetWindowID(host));
        EXPECT_EQ(HWND_Mac::GetMainHWND(), &window);
        const std::string text = std::string(300, 'a') + "\xE9";
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBoxA(&window, text.c_str(), "Tarvos", MB_YESNO), IDYES);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarvos: " + std::string(300, 'a') + "\xC3\xA9\n");
    }
    tarvos::host::installDisplay(nullptr);
    SDL_DestroyWindow(host);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
