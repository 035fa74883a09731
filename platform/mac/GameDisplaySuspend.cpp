// Leaving full screen while an alert or dialog is up, the blanking window and the start's fade.
#include "platform/mac/GameDisplay.h"

#include <chrono>
#include <thread>

using tarvos::host::display;

GameDisplay::BlankingWindow GameDisplay::mBlankingWindow;
// The nesting depth: only the first suspend and the resume that matches it change the display.
int GameDisplay::mSuspendCount = 0;
std::optional<tarvos::host::DisplayMode> GameDisplay::mSuspendedDisplayMode;
// Whether the displays were captured at the suspend; the resume captures them again only then.
bool GameDisplay::mSuspendedCapture = false;
// Stays 0 when the main window was not in full screen, and the resume then leaves the window
// alone.
tarvos::host::WindowId GameDisplay::mSuspendedDrawable = 0;
bool GameDisplay::mFadedDown = false;
bool GameDisplay::mFadeEnabled = true;
bool GameDisplay::mCaptured = false;

namespace {

// A 2-second fade in steps of the ramp.
constexpr int kFadeSteps = 30;
// Whole milliseconds: 2000 / 30 gives 66, so the 29 pauses of a full fade take about 1.9 seconds.
constexpr auto kFadeStep = std::chrono::milliseconds(2000 / kFadeSteps);

}  // namespace

// Makes the record once, hidden and with a placeholder size; later calls keep its bounds and
// visibility.
bool GameDisplay::MakeBlankingWindow() {
    if (!mBlankingWindow.made)
        mBlankingWindow = {true, false, {0, 0, 100, 100}};
    return true;
}

// Grows the bounds to the rectangle around all screens: 1920x1080 at the origin with 1280x1024 to
// its right gives 3200x1080. While the displays are captured the bounds stay as they are.
void GameDisplay::AdaptBlankingWindowToDesktop() {
    if (mCaptured || !mBlankingWindow.made)
        return;
    tarvos::host::ScreenRect desktop = display().screenBounds(0);
    for (int screen = 1; screen < display().screenCount(); ++screen) {
        tarvos::host::ScreenRect r = display().screenBounds(screen);
        desktop = {std::min(desktop.left, r.left), std::min(desktop.top, r.top), std::max(desktop.right, r.right),
            std::max(desktop.bottom, r.bottom)};
    }
    mBlankingWindow.bounds = desktop;
}

void GameDisplay::SuspendGameDisplay() {
    // The count rises in window mode too, so that every suspend can be paired with a resume.
    if (++mSuspendCount != 1 || !IsFullScreen())
        return;
    int screen = GameDisplayHost::ScreenOf(mCurrent.displayID);
    // Read before full screen is left and the mode is set below, as either may change the current
    // mode.
    mSuspendedDisplayMode = display().currentMode(screen);
    mSuspendedCapture = mCaptured;
    tarvos::host::WindowId main = GameDisplayHost::MainWindow();
    if (main && display().isFullScreen(main)) {
        // The context's drawable: detaching it leaves full screen.
        mSuspendedDrawable = main;
        display().setFullScreen(main, false);
        AdaptBlankingWindowToDesktop();
    }
    if (mSuspendedCapture) {
        // The earlier mode is set before the displays are released.
        if (mPreviousDisplayMode)
            display().setMode(screen, *mPreviousDisplayMode);
        ReleaseAllDisplays();
        mBlankingWindow.visible = false;
    }
}

// A resume without a suspend is ignored, which keeps the count from going below zero. Full screen
// is tested again because the settings may have changed in between.
void GameDisplay::ResumeGameDisplay() {
    if (mSuspendCount == 0 || --mSuspendCount != 0)
        return;
    int screen = GameDisplayHost::ScreenOf(mCurrent.displayID);
    if (IsFullScreen() && mSuspendedCapture) {
        CaptureAllDisplays();
        if (mSuspendedDisplayMode)
            display().setMode(screen, *mSuspendedDisplayMode);
        mBlankingWindow.visible = mBlankingWindow.made;
    }
    // Cleared even when the game is no longer in full screen, so that nothing stale reaches the
    // next pair of calls.
    mSuspendedCapture = false;
    mSuspendedDisplayMode.reset();
    if (mSuspendedDrawable && IsFullScreen()) {
        // Chosen from the current settings at the highest rate. It is set after the saved mode
        // above, so it wins when both blocks run.
        if (std::optional<tarvos::host::DisplayMode> mode =
                GameDisplayHost::BestMode(screen, mCurrent.width, mCurrent.height, mCurrent.depth, 0))
            display().setMode(screen, *mode);
        display().setFullScreen(mSuspendedDrawable, true);
    }
    mSuspendedDrawable = 0;
}

// A synchronous fade that is not instant blocks the caller for its 30 steps; step 15 sets
// brightness 0.5. Any other call goes to 0 in one step. A brightness the host refuses ends the
// loop and leaves mFadedDown false, so a later call tries again; the result is 0 even then.
OSStatus GameDisplay::FadeGammaDown(bool instant, bool synchronous) {
    if (mFadedDown || !mFadeEnabled)
        return 0;
    int screen = GameDisplayHost::ScreenOf(mCurrent.displayID);
    bool faded = true;
    int steps = instant || !synchronous ? 1 : kFadeSteps;
    for (int step = 1; step <= steps && faded; ++step) {
        faded = display().setBrightness(screen, 1.0f - static_cast<float>(step) / static_cast<float>(steps));
        if (step < steps)
            std::this_thread::sleep_for(kFadeStep);
    }
    if (faded)
        mFadedDown = true;
    return 0;
}
