#pragma once
// How the game occupies the screen: full screen on a display at a chosen mode, or a window; the mode the
// display had before; leaving full screen while an alert is up; the start's fade; the resolutions a display
// offers; the chosen settings in the preferences. Display id 0 is the main screen, id n the host's screen n - 1.
#include "platform/host/Display.h"
#include "platform/mac/WinUser.h"

#include <cstdint>
#include <optional>

using OSStatus = std::int32_t;

// While set, full-screen requests are ignored and window mode is used (a lightmap run, for one).
extern bool g_forceWindowMode;

class GameDisplay {
public:
    enum GameDisplayMode : std::uint32_t { kModeNone = 0, kModeFullScreen = 1, kModeWindow = 2 };

    static constexpr OSStatus kErrParam = -50;
    static constexpr OSStatus kErrSwitch = -1;
    static constexpr std::int32_t kLocUnset = static_cast<std::int32_t>(0x80000000u);
    static constexpr std::uint32_t kFlagBlankOthers = 1;   // full screen: cover the other screens
    static constexpr std::uint32_t kFlagKeepPosition = 2;  // window: change only the size

    struct GameDisplayInfo {
        std::uint32_t mode = kModeNone;
        std::uint32_t displayID = 0;
        std::int16_t width = 0;
        std::int16_t height = 0;
        std::int16_t depth = 0;
        std::int32_t frequency = 0;  // 16.16 hertz; 0: any
        std::int32_t windowX = kLocUnset;
        std::int32_t windowY = kLocUnset;
        std::uint32_t flags = kFlagBlankOthers;
    };

    struct Res {
        int width;
        int height;
        int depth;
        auto operator<=>(const Res&) const = default;
    };
    using ResFilter = bool (*)(unsigned long displayID, int width, int height, int depth, long frequency);

    // Where the display keys live: the application's preferences. A key that is missing reads false.
    class PreferenceStore {
    public:
        virtual ~PreferenceStore() = default;
        virtual bool read(const char* key, long& value) = 0;
        virtual void write(const char* key, long value) = 0;
        virtual void flush() = 0;
    };
    // Null: every key is missing and nothing is written.
    static void SetPreferenceStore(PreferenceStore* store);

    static OSStatus SetGameDisplay(const GameDisplayInfo* info);
    static OSStatus SetGameDisplay(GameDisplayMode mode, unsigned long displayID, short width, short height,
        short depth, long frequency, POINT windowLoc, unsigned long flags);
    static OSStatus SetDisplayMode(GameDisplayMode mode);
    static OSStatus ToggleDisplayMode();

    static void GetGameDisplayInfo(GameDisplayInfo* out);
    static bool IsFullScreen() { return mCurrent.mode == kModeFullScreen; }
    static bool IsWindow() { return mCurrent.mode == kModeWindow; }
    static unsigned long GetDisplayID();
    static bool GetGameScreenBounds(RECT* rect);
    static bool ValidDisplayID(unsigned long id);
    static bool EqualGameDisplayInfo(const GameDisplayInfo* a, const GameDisplayInfo* b);

    static void GetDefaults(GameDisplayInfo* info);
    static void GetPreferences(GameDisplayInfo* out, const GameDisplayInfo* defaults);
    static void SetPreferences(const GameDisplayInfo* info);

    static OSStatus FadeGammaDown(bool instant, bool synchronous);
    static void SetFadeEnabled(bool enabled) { mFadeEnabled = enabled; }

    static void SuspendGameDisplay();
    static void ResumeGameDisplay();

    static int BuildResolutionList(unsigned long displayID, Res* out, ResFilter filter);

    static void AdaptBlankingWindowToDesktop();
    // In full screen, a window whose content differs from the game screen is fitted to it: a host window
    // directly, an emulated one through MoveWindow without repaint.
    static void AdaptMacWindowToFullScreen(tarvos::host::WindowId window);
    static void AdaptHWNDToFullScreen(HWND window);
    static void UpdateWindowLoc();
    // Asked first of every event the shell's pump fetches, only in full screen: losing the focus suspends the
    // display (the desktop comes back, the window stays shown so the player can return to it) and shows the
    // cursor; regaining it resumes both and shows the main window. True when the event was consumed.
    static bool HandleMacOSEvent(EventRecord* event);

    // The displays' capture: state only here (main captures them for full screen at start).
    static void CaptureAllDisplays() { mCaptured = true; }
    static void ReleaseAllDisplays() { mCaptured = false; }
    static bool IsCaptured() { return mCaptured; }

    // The window that covers the other screens: state only here, the host's full screen does the covering.
    struct BlankingWindow {
        bool made = false;
        bool visible = false;
        tarvos::host::ScreenRect bounds;
    };

    static GameDisplayInfo mCurrent;
    static std::optional<tarvos::host::DisplayMode> mPreviousDisplayMode;
    static BlankingWindow mBlankingWindow;
    static int mSuspendCount;
    static std::optional<tarvos::host::DisplayMode> mSuspendedDisplayMode;
    static bool mSuspendedCapture;
    // The window whose full screen a suspension left (the context's drawable); 0 for none.
    static tarvos::host::WindowId mSuspendedDrawable;
    static bool mFadedDown;
    static bool mFadeEnabled;
    static bool mCaptured;
    // The suspension losing the focus began, and the cursor level it found.
    static bool mSuspendedInBackground;
    static int mBackgroundCursorLevel;

private:
    static OSStatus BeginFullScreen(unsigned long displayID, int width, int height, int depth, long frequency,
        bool blank);
    static OSStatus EndFullScreen();
    static OSStatus BeginWindow(unsigned long displayID, int width, int height, int depth, long x, long y, bool keep);
    static OSStatus EndWindow();
    static bool MakeBlankingWindow();
};

namespace GameDisplayHost {

// The host screen of a display id; unknown ids are the main screen's.
int ScreenOf(unsigned long displayID);
// The mode a display switches to for a size and depth: equal size at that depth (the frequency when it is
// not 0, else the highest), else the nearest size.
std::optional<tarvos::host::DisplayMode> BestMode(int screen, int width, int height, int depth, long frequency);
// The main window (none in the server, which has no windows), its host window, and showing it (ShowWindow).
HWND MainHWND();
tarvos::host::WindowId MainWindow();
void ShowMainWindow(int command);

}  // namespace GameDisplayHost
