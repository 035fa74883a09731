// Entering and leaving full screen and window mode.
#include "platform/mac/GameDisplay.h"

using tarvos::host::display;
using tarvos::host::ScreenRect;

// The state the display has now, and the template SetDisplayMode builds its requests from. Its
// window place and frequency are kept up in modes that do not use them, so that switching back can
// restore them.
GameDisplay::GameDisplayInfo GameDisplay::mCurrent;
// Holds a value from entering full screen until EndFullScreen puts that mode back and empties it.
std::optional<tarvos::host::DisplayMode> GameDisplay::mPreviousDisplayMode;
bool g_forceWindowMode = false;

namespace {

// An 800 by 600 area on a 1920 by 1080 screen at 0, 0 gets left 560 and top 240, hence right 1360
// and bottom 840.
ScreenRect centred(const ScreenRect& screen, int width, int height) {
    int left = screen.left + (screen.width() - width) / 2;
    int top = screen.top + (screen.height() - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace

// Ends the current mode, then begins the requested one. If the ending fails, the new mode is not
// tried.
OSStatus GameDisplay::SetGameDisplay(const GameDisplayInfo* request) {
    if (!request)
        return kErrParam;
    // Declared out here because info may point to it until the function returns.
    GameDisplayInfo forced;
    const GameDisplayInfo* info = request;
    if (g_forceWindowMode && request->mode == kModeFullScreen) {
        // The window takes the asked size at the asked place; the full-screen flags mean nothing there.
        forced = *request;
        forced.mode = kModeWindow;
        forced.flags = 0;
        info = &forced;
    }
    // Tested after the forcing above, so the comparison is with what would really be applied.
    if (EqualGameDisplayInfo(info, &mCurrent))
        return 0;
    OSStatus result = 0;
    switch (mCurrent.mode) {
    case kModeFullScreen:
        // Going from one full-screen mode to another skips the ending, so BeginFullScreen still
        // sees full screen and keeps the desktop mode saved earlier.
        if (info->mode != kModeFullScreen)
            result = EndFullScreen();
        break;
    case kModeWindow:
        result = EndWindow();
        break;
    case kModeNone:
        break;
    default:
        return kErrParam;
    }
    if (result != 0)
        return result;
    switch (info->mode) {
    case kModeFullScreen:
        result = BeginFullScreen(info->displayID, info->width, info->height, info->depth, info->frequency,
            (info->flags & kFlagBlankOthers) != 0);
        // Remembers the window place during full screen; a later SetDisplayMode(kModeWindow)
        // copies mCurrent and so asks for this place.
        mCurrent.windowX = info->windowX;
        mCurrent.windowY = info->windowY;
        return result;
    case kModeWindow:
        result = BeginWindow(info->displayID, info->width, info->height, info->depth, info->windowX, info->windowY,
            (info->flags & kFlagKeepPosition) != 0);
        // BeginWindow does not store the frequency; keeping it here lets a switch to full screen
        // ask for it again.
        mCurrent.frequency = info->frequency;
        return result;
    case kModeNone:
        return 0;
    default:
        return kErrParam;
    }
}

OSStatus GameDisplay::SetGameDisplay(GameDisplayMode mode, unsigned long displayID, short width, short height,
    short depth, long frequency, POINT windowLoc, unsigned long flags) {
    // Filled by position, so the order must follow the fields of GameDisplayInfo.
    GameDisplayInfo info{mode, static_cast<std::uint32_t>(displayID), width, height, depth,
        static_cast<std::int32_t>(frequency), windowLoc.x, windowLoc.y, static_cast<std::uint32_t>(flags)};
    return SetGameDisplay(&info);
}

// Changes the mode alone and takes the rest from mCurrent. With no mode active there is nothing to
// carry over, hence kErrParam. After full screen the window gets the size that was really set: if
// 1000 by 700 was asked and 1024 by 768 chosen, the window is 1024 by 768.
OSStatus GameDisplay::SetDisplayMode(GameDisplayMode mode) {
    if (mode == mCurrent.mode)
        return 0;
    if (mCurrent.mode == kModeNone)
        return kErrParam;
    GameDisplayInfo info = mCurrent;
    info.mode = mode;
    return SetGameDisplay(&info);
}

OSStatus GameDisplay::ToggleDisplayMode() {
    if (mCurrent.mode == kModeWindow)
        return SetDisplayMode(kModeFullScreen);
    if (mCurrent.mode == kModeFullScreen)
        return SetDisplayMode(kModeWindow);
    return kErrParam;
}

OSStatus GameDisplay::BeginFullScreen(unsigned long displayID, int width, int height, int depth, long frequency,
    bool blank) {
    bool wasFull = IsFullScreen();
    if (!ValidDisplayID(displayID))
        displayID = 0;
    int screen = GameDisplayHost::ScreenOf(displayID);
    std::optional<tarvos::host::DisplayMode> best = GameDisplayHost::BestMode(screen, width, height, depth, frequency);
    // Must be read before setMode. When already in full screen the current mode is the game's own,
    // and saving it would lose the desktop's.
    if (!wasFull)
        mPreviousDisplayMode = display().currentMode(screen);
    if (!best || !display().setMode(screen, *best)) {
        // EndFullScreen refuses to run outside full screen, so the mode is set first to let it
        // undo the attempt and leave kModeNone.
        mCurrent.mode = kModeFullScreen;
        EndFullScreen();
        return kErrSwitch;
    }
    mCurrent.mode = kModeFullScreen;
    mCurrent.displayID = static_cast<std::uint32_t>(displayID);
    // Records the mode found, not the one asked for, since BestMode may return the nearest size.
    mCurrent.width = static_cast<std::int16_t>(best->width);
    mCurrent.height = static_cast<std::int16_t>(best->height);
    mCurrent.depth = static_cast<std::int16_t>(best->bitsPerPixel);
    // Whole hertz to 16.16 fixed point: 60 becomes 3932160.
    mCurrent.frequency = best->refreshHz << 16;
    // With the displays captured, the blanking window and its flag stay as they are.
    if (!mCaptured) {
        if (!blank) {
            mCurrent.flags &= ~kFlagBlankOthers;
        } else {
            if (!MakeBlankingWindow())
                return EndFullScreen();
            mCurrent.flags |= kFlagBlankOthers;
            AdaptBlankingWindowToDesktop();
            mBlankingWindow.visible = true;
        }
    }
    // Without a main window the mode switch alone counts as success. The fitting needs mCurrent to
    // say full screen already, so it comes after the fields above.
    if (tarvos::host::WindowId main = GameDisplayHost::MainWindow()) {
        AdaptHWNDToFullScreen(GameDisplayHost::MainHWND());
        // The window system switches the screen's mode when the window goes full screen.
        if (!display().setFullScreen(main, true)) {
            EndFullScreen();
            return kErrSwitch;
        }
    }
    return 0;
}

OSStatus GameDisplay::EndFullScreen() {
    if (!IsFullScreen())
        return kErrParam;
    if (tarvos::host::WindowId main = GameDisplayHost::MainWindow())
        display().setFullScreen(main, false);
    int screen = GameDisplayHost::ScreenOf(mCurrent.displayID);
    // No saved mode means nothing to restore and counts as success. A failed restore is only
    // reported: the state still becomes kModeNone.
    bool switched = !mPreviousDisplayMode || display().setMode(screen, *mPreviousDisplayMode);
    mPreviousDisplayMode.reset();
    mCurrent.mode = kModeNone;
    if (!mCaptured)
        mBlankingWindow.visible = false;
    return switched ? 0 : kErrSwitch;
}

OSStatus GameDisplay::BeginWindow(unsigned long displayID, int width, int height, int depth, long x, long y,
    bool keep) {
    // A change from window to window gets past this because SetGameDisplay calls EndWindow first.
    if (IsWindow())
        return kErrParam;
    if (!ValidDisplayID(displayID))
        displayID = 0;
    int screen = GameDisplayHost::ScreenOf(displayID);
    tarvos::host::DisplayMode now = display().currentMode(screen);
    if (depth != now.bitsPerPixel) {
        std::optional<tarvos::host::DisplayMode> best =
            GameDisplayHost::BestMode(screen, now.width, now.height, depth, now.refreshHz << 16);
        // BestMode may fall back to another size, so the desktop is switched only for an exact
        // match. On a 1920 by 1080 desktop, a depth of 16 is applied only if 1920 by 1080 at 16
        // bits exists.
        if (best && best->width == now.width && best->height == now.height && best->bitsPerPixel == depth)
            display().setMode(screen, *best);
    }
    mCurrent.mode = kModeWindow;
    mCurrent.displayID = static_cast<std::uint32_t>(displayID);
    mCurrent.width = static_cast<std::int16_t>(width);
    mCurrent.height = static_cast<std::int16_t>(height);
    mCurrent.depth = static_cast<std::int16_t>(depth);
    tarvos::host::WindowId main = GameDisplayHost::MainWindow();
    if (!main) {
        // With no window to measure, the requested place is stored as given, kLocUnset included.
        mCurrent.windowX = static_cast<std::int32_t>(x);
        mCurrent.windowY = static_cast<std::int32_t>(y);
        return 0;
    }
    ScreenRect content;
    if (keep) {
        ScreenRect old = display().contentBounds(main);
        // Keeps the top left corner and moves only the right and bottom edges.
        content = {old.left, old.top, old.left + width, old.top + height};
    } else if (x == kLocUnset || y == kLocUnset) {
        content = centred(display().screenBounds(0), width, height);
    } else {
        content = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + width), static_cast<int>(y + height)};
    }
    display().setContentBounds(main, content);
    // Reads the place back from the window, which replaces kLocUnset with real coordinates after
    // centring. It works only because the mode was set to kModeWindow above.
    UpdateWindowLoc();
    return 0;
}

OSStatus GameDisplay::EndWindow() {
    if (!IsWindow())
        return kErrParam;
    // Has to run before the mode is cleared, as UpdateWindowLoc does nothing outside window mode.
    UpdateWindowLoc();
    mCurrent.mode = kModeNone;
    return 0;
}

void GameDisplay::AdaptMacWindowToFullScreen(tarvos::host::WindowId window) {
    RECT screen;
    if (!IsFullScreen() || !window || !GetGameScreenBounds(&screen))
        return;
    const ScreenRect bounds{screen.left, screen.top, screen.right, screen.bottom};
    if (display().contentBounds(window) != bounds)
        display().setContentBounds(window, bounds);
}

// Outside window mode the stored place is left alone, so full-screen bounds never overwrite it.
void GameDisplay::UpdateWindowLoc() {
    tarvos::host::WindowId main = GameDisplayHost::MainWindow();
    if (!IsWindow() || !main)
        return;
    ScreenRect content = display().contentBounds(main);
    mCurrent.windowX = content.left;
    mCurrent.windowY = content.top;
}

void GameDisplay::GetGameDisplayInfo(GameDisplayInfo* out) {
    // The player may have moved the window since the last update; this happens even when out is
    // null.
    UpdateWindowLoc();
    if (out)
        *out = mCurrent;
}

// Full screen gives the screen's own coordinates, a window only its size from 0, 0: content from
// 100, 50 to 900, 650 yields 0, 0, 800, 600. When false is returned for a non-null rect, it holds
// zeros.
bool GameDisplay::GetGameScreenBounds(RECT* rect) {
    if (!rect)
        return false;
    *rect = {};
    if (IsFullScreen()) {
        ScreenRect r = display().screenBounds(GameDisplayHost::ScreenOf(mCurrent.displayID));
        *rect = {r.left, r.top, r.right, r.bottom};
        return true;
    }
    if (tarvos::host::WindowId main = GameDisplayHost::MainWindow(); IsWindow() && main) {
        ScreenRect r = display().contentBounds(main);
        *rect = {0, 0, r.width(), r.height()};
        return true;
    }
    return false;
}
