#pragma once
// The expansion launcher: it finds the game beside itself, waits until no game runs, shields the screen when the
// game plays full screen, starts the game detached with the launch text in TARVOS_LAUNCH_CMDLINE, waits until it
// runs, or reports that its start failed, and ends. Without a launch text it starts the game with the expansion's mod
// and no shield.
#include "platform/mac/client/ShieldWindow.h"

#include <cstdint>
#include <string>

namespace tarvos::launcher {

using OSStatus = std::int32_t;
inline constexpr const char* kDefaultCommandLine = "+game RIrez1";
inline constexpr const char* kGameName = "tarvos";
// The longest launch text the game takes whole.
inline constexpr std::size_t kLaunchTextLimit = 4094;
inline constexpr OSStatus kErrNoMoreItems = -1417;
inline constexpr OSStatus kErrTimedOut = -1712;
// The game it started ended before its start succeeded.
inline constexpr OSStatus kErrGameFailedToStart = -10810;
inline constexpr OSStatus kErrQuitRequested = -128;
inline constexpr const char* kAlertTitle = "An error occurred while trying to open Tarvos.";

// How long the launcher waits: for the old game to end, for the new one to run, and under the shield after it.
struct LauncherTimes {
    int quitWaitMs = 60000;
    int startWaitMs = 20000;
    int shieldPauseMs = 2000;
};

// The game: "tarvos" in the folder, else in its first sub-folder (by name) that holds one. 0, or -1417.
OSStatus FindGameApplication(const std::string& folder, std::string& game);

class ExpansionLauncher {
public:
    explicit ExpansionLauncher(std::string folder, LauncherTimes times = {})
        : mFolder(std::move(folder)), mTimes(times) {}

    // 0 when the game was started; the error, shown in an alert, when it was not.
    OSStatus LaunchGame(const std::string& commandLine, bool shield);
    bool shieldShown() const { return mShield.shown(); }

private:
    // False when the time is up or the launcher was asked to quit first.
    OSStatus WaitForGameToQuit(const std::string& game);
    // 0 once the game came through its start (or still runs when the time is up); kErrGameFailedToStart, shown in
    // an alert, when it ended with a failure first.
    OSStatus WaitForGameToStart(const std::string& game, int processId);
    OSStatus ShowLaunchError(const char* format, OSStatus error) { return ShowLaunchError(format, error, error); }
    // The alert's message is the format filled with the value; the answer is the error.
    OSStatus ShowLaunchError(const char* format, OSStatus error, int value);

    std::string mFolder;
    LauncherTimes mTimes;
    MacShieldWindow mShield;
};

// True unless the game's preferences say it plays in a window ("GameDisplayMode" 2; missing or not a number: 1).
bool fullScreenPreferred();
// The program's one launch: a text under the shield when the game plays full screen; no text, the expansion's
// mod without a shield.
OSStatus launchFor(ExpansionLauncher& launcher, const std::string& text, bool fullScreen);

// The program: the launch text from "--cmdline" or TARVOS_LAUNCH_CMDLINE, the display mode from the game's
// preferences ("GameDisplayMode", 1 full screen when missing), one launch. Returns 0 when the game was started
// or a quit request came first, 1 when nothing was started (the reason on standard error).
int RunLauncher(int argc, char** argv);

}  // namespace tarvos::launcher
