/*
 * Carries out one launch of the game from start to finish. RunLauncher gets the launch text and
 * the display mode, and launchFor turns them into the arguments of LaunchGame, which finds the
 * game, waits for a running one to end, starts the new one and watches its start. The steps answer
 * with an OSStatus, 0 for success. Failures inside LaunchGame are shown through ShowLaunchError,
 * while a quit request ends it without an alert; on each of these ways out the shield is removed.
 */
#include "launcher/Launcher.h"

#include "platform/mac/client/GameProcess.h"
#include "platform/mac/Preferences.h"
#include "platform/mac/PSL.h"
#include "platform/mac/WinUser.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

namespace tarvos::launcher {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPoll = std::chrono::milliseconds(50);
constexpr int kFullScreen = 1;

constexpr char kUsage[] =
    "Usage: expansion-launcher [--cmdline TEXT]\n"
    "  Starts tarvos (beside the launcher) with +game RIrez1, or with the launch text from --cmdline or\n"
    "  TARVOS_LAUNCH_CMDLINE, once no tarvos runs.\n"
    "  --help, -h   this text\n";

// A folder usually carries the execute bit as well, hence the test for a regular file. Only the
// owner's bit counts.
bool executableFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && (fs::status(path, error).permissions() & fs::perms::owner_exec) !=
                                                   fs::perms::none;
}

std::string folderOfLauncher() {
    const fs::path program = PSL::RunningProgramPath();
    return program.has_parent_path() ? program.parent_path().string() : std::string(".");
}

}  // namespace

OSStatus FindGameApplication(const std::string& folder, std::string& game) {
    const fs::path beside = fs::path(folder) / kGameName;
    if (executableFile(beside)) {
        game = beside.string();
        return 0;
    }
    // The game under another folder's name (one with its version in it).
    std::vector<fs::path> folders;
    // With an error code the iterator does not throw: a folder that cannot be opened gives an
    // empty list and so kErrNoMoreItems.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error))
            folders.push_back(it->path());
    // Directory order is unspecified, so sorting makes the choice repeatable. Names compare as
    // text: "Tarvos 1.10" comes before "Tarvos 1.9".
    std::sort(folders.begin(), folders.end());
    for (const fs::path& sub : folders)
        if (executableFile(sub / kGameName)) {
            game = (sub / kGameName).string();
            return 0;
        }
    return kErrNoMoreItems;
}

OSStatus ExpansionLauncher::ShowLaunchError(const char* format, OSStatus error, int value) {
    char message[256];
    std::snprintf(message, sizeof message, format, value);
    mShield.remove();
    MessageBoxA(nullptr, message, kAlertTitle, MB_OK);
    return error;
}

// Answers 0 at once when no game runs, otherwise polls until it has gone, or gives
// kErrQuitRequested or kErrTimedOut. The steady clock keeps the limit right when the system time
// is changed.
OSStatus ExpansionLauncher::WaitForGameToQuit(const std::string& game) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(mTimes.quitWaitMs);
    while (MacGameRuns(game)) {
        if (MacQuitRequested())
            return kErrQuitRequested;
        if (Clock::now() >= deadline)
            return kErrTimedOut;
        std::this_thread::sleep_for(kPoll);
    }
    return 0;
}

OSStatus ExpansionLauncher::WaitForGameToStart(const std::string& game, int processId) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(mTimes.startWaitMs);
    for (;;) {
        int status = 0;
        // Tested before the deadline, so a game that has already failed is not taken for one still
        // starting. Exit status 0 counts as success; for another status the alert shows that
        // number while the caller gets kErrGameFailedToStart.
        if (MacGameEnded(processId, status)) {
            if (status == 0)
                return 0;
            return ShowLaunchError("The game ended at its start with status %d: see its logs.", kErrGameFailedToStart,
                status);
        }
        if (MacGameStarted(game, processId) || Clock::now() >= deadline)
            return 0;
        std::this_thread::sleep_for(kPoll);
    }
}

OSStatus ExpansionLauncher::LaunchGame(const std::string& commandLine, bool shield) {
    std::string game;
    // The search comes before the shield, so the screen is not covered for a game that cannot be
    // found.
    if (const OSStatus found = FindGameApplication(mFolder, game); found != 0)
        return ShowLaunchError("Could not find application. (Result code: %d)", found);
    if (shield)
        mShield.show();
    // The game that asked for the relaunch must be gone before the new one starts; a game that never ends
    // would keep the screen black for ever.
    if (const OSStatus waited = WaitForGameToQuit(game); waited != 0) {
        if (waited == kErrQuitRequested) {
            mShield.remove();
            return waited;
        }
        return ShowLaunchError("Could not launch application. (Result code: %d)", waited);
    }
    int processId = 0;
    const std::int32_t launched = MacLaunchGame(game, commandLine, &processId);
    if (launched != 0)
        return ShowLaunchError("Could not launch application. (Result code: %d)", launched);
    // WaitForGameToStart has already shown the alert and removed the shield, so the error is only
    // passed on.
    if (const OSStatus started = WaitForGameToStart(game, processId); started != 0)
        return started;
    // The shield stays up a little after the wait for the start, 2000 ms by default; without a
    // shield there is nothing to hold and no pause.
    if (shield)
        std::this_thread::sleep_for(std::chrono::milliseconds(mTimes.shieldPauseMs));
    mShield.remove();
    return 0;
}

bool fullScreenPreferred() { return PSL::GetPrefAsSInt32("GameDisplayMode", kFullScreen) == kFullScreen; }

OSStatus launchFor(ExpansionLauncher& launcher, const std::string& text, bool fullScreen) {
    return text.empty() ? launcher.LaunchGame(kDefaultCommandLine, false) : launcher.LaunchGame(text, fullScreen);
}

int RunLauncher(int argc, char** argv) {
    if (PSL::PrintUsageWhenAsked(argc, argv, kUsage))
        return 0;
    MacInstallQuitHandler();
    PSL::EnterPSL();
    std::snprintf(PSL::mGameName, sizeof PSL::mGameName, "%s", "expansion-launcher");
    if (!PSL::BuildCommandLine(argc, argv)) {
        PSL::ExitPSL();
        return 1;
    }
    const bool fullScreen = fullScreenPreferred();
    // Zero-filled, so that strlen finds an end even if nothing is written here.
    char text[PSL::kCommandLineSize] = {};
    const int received = PSL::WaitForCommandLine(0, text, sizeof text);
    // A longer text would be cut inside an option: it starts nothing.
    if (received == 0 && std::strlen(text) > kLaunchTextLimit)
        PSL::ErrorAlert("kErrCommandLineTooLong", static_cast<int>(kLaunchTextLimit));
    // A text of 4094 characters still launches, one of 4095 is refused. Another error from
    // WaitForCommandLine does not refuse the launch: if the text is then empty, the default
    // command line is used.
    const bool refused = received == PSL::kErrCommandLineTooLong || std::strlen(text) > kLaunchTextLimit;
    OSStatus result = refused ? PSL::kErrCommandLineTooLong : 0;
    if (!refused && !MacQuitRequested()) {
        ExpansionLauncher launcher(folderOfLauncher());
        result = launchFor(launcher, text, fullScreen);
    }
    PSL::ExitPSL();
    // With an accepted text, a quit request before the launch leaves the result at 0 and one
    // during the wait gives kErrQuitRequested; both end the program with 0.
    return result == 0 || result == kErrQuitRequested ? 0 : 1;
}

}  // namespace tarvos::launcher
