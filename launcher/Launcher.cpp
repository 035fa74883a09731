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
constexpr OSStatus kErrQuitRequested = -128;
constexpr int kFullScreen = 1;

constexpr char kUsage[] =
    "Usage: expansion-launcher [--cmdline TEXT]\n"
    "  Starts tarvos (beside the launcher) with +game RIrez1, or with the launch text from --cmdline or\n"
    "  TARVOS_LAUNCH_CMDLINE, once no tarvos runs.\n"
    "  --help, -h   this text\n";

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
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error))
            folders.push_back(it->path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& sub : folders)
        if (executableFile(sub / kGameName)) {
            game = (sub / kGameName).string();
            return 0;
        }
    return kErrNoMoreItems;
}

OSStatus ExpansionLauncher::ShowLaunchError(const char* format, OSStatus error) {
    char message[256];
    std::snprintf(message, sizeof message, format, static_cast<int>(error));
    mShield.remove();
    MessageBoxA(nullptr, message, kAlertTitle, MB_OK);
    return error;
}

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

void ExpansionLauncher::WaitForGameToStart(const std::string& game) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(mTimes.startWaitMs);
    while (!MacGameRuns(game) && Clock::now() < deadline)
        std::this_thread::sleep_for(kPoll);
}

OSStatus ExpansionLauncher::LaunchGame(const std::string& commandLine, bool shield) {
    std::string game;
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
    const std::int32_t launched = MacLaunchGame(game, commandLine);
    if (launched != 0)
        return ShowLaunchError("Could not launch application. (Result code: %d)", launched);
    WaitForGameToStart(game);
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
        return 0;
    }
    const bool fullScreen = fullScreenPreferred();
    char text[PSL::kCommandLineSize] = {};
    const int received = PSL::WaitForCommandLine(0, text, sizeof text);
    // A longer text would be cut inside an option: it starts nothing.
    if (received == 0 && std::strlen(text) > kLaunchTextLimit)
        PSL::ErrorAlert("kErrCommandLineTooLong", static_cast<int>(kLaunchTextLimit));
    const bool refused = received == PSL::kErrCommandLineTooLong || std::strlen(text) > kLaunchTextLimit;
    if (!refused && !MacQuitRequested()) {
        ExpansionLauncher launcher(folderOfLauncher());
        launchFor(launcher, text, fullScreen);
    }
    PSL::ExitPSL();
    return 0;
}

}  // namespace tarvos::launcher
