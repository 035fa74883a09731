// A program's start from its process: the command line from the arguments and the launch text, the data
// folder, and starting the program again with a new command line.
#include "platform/host/Process.h"
#include "platform/host/System.h"
#include "platform/mac/PSL.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// Holds the quoted program (at most kCommandLineSize - 1 bytes and two quotes), a blank, the
// arguments (at most kCommandLineSize - 1 bytes) and the terminator. That is 2 * kCommandLineSize
// + 2 bytes at most, so it fits.
char PSL::mAppCmdLine[2 * kCommandLineSize + 4] = "";
char* PSL::mWinMainCmdLine = PSL::mAppCmdLine;
char PSL::mAECmdLine[kCommandLineSize] = "";
char PSL::mAppExePath[kCommandLineSize] = "";
char PSL::mAppBundlePath[kCommandLineSize] = "";
char PSL::mDataDirName[kCommandLineSize] = "Data";
char PSL::mDataDirPath[kCommandLineSize] = "";

namespace {

constexpr const char* kLaunchTextVariable = "TARVOS_LAUNCH_CMDLINE";
constexpr const char* kDataDirVariable = "TARVOS_DATA_DIR";

// The program's own options, from the last BuildCommandLine.
std::string gDataDirOption;
std::string gJoinPassword;
// Kept apart from the text because an option given with an empty value still counts as given.
bool gHasDataDirOption = false;
std::string gLaunchTextOption;
bool gHasLaunchTextOption = false;

// Copies text into a buffer of the given size, always terminated; false when it had to be cut.
bool copyInto(char* buffer, std::size_t size, std::string_view text) {
    if (size == 0)
        return text.empty();
    std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return length == text.size();
}

void refuseTooLong() { PSL::ErrorAlert("kErrCommandLineTooLong", static_cast<int>(PSL::kCommandLineSize - 1)); }

// "/opt/game" gives "/opt", "/game" gives "/" and a name without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

// Hands the password out once: the stored copy is emptied, so a second call returns an empty
// string.
std::string PSL::TakeJoinPassword() { return std::exchange(gJoinPassword, std::string()); }

// The password travels to the restarted program in the environment, not among its arguments. Call
// this before RelaunchProcess; BuildCommandLine picks it up on the other side. An empty password
// removes the variable.
void PSL::SetJoinPasswordForRelaunch(const std::string& password) {
    if (password.empty())
        unsetenv(kJoinPasswordVariable);
    else
        setenv(kJoinPasswordVariable, password.c_str(), 1);
}

// Splits the arguments in two: --data and --cmdline are kept aside with their values, and the rest
// is joined with blanks into the Win32 part behind the quoted program. It returns false after an
// alert when an option lacks its value or the joined text reaches kCommandLineSize.
bool PSL::BuildCommandLine(int argc, char** argv) {
    if (const char* password = std::getenv(kJoinPasswordVariable)) {
        gJoinPassword = password;
        // Removed once read, so that processes started later do not inherit the password.
        unsetenv(kJoinPasswordVariable);
    }
    gHasDataDirOption = gHasLaunchTextOption = false;
    gDataDirOption.clear();
    gLaunchTextOption.clear();
    mAECmdLine[0] = '\0';
    mAppExePath[0] = '\0';
    // Emptied so that GetHDInfo looks for the folder afresh; a path left here would win over a new
    // --data option.
    mDataDirPath[0] = '\0';

    const std::string program = tarvos::host::executablePath();
    std::string quoted = "\"" + program.substr(0, kCommandLineSize - 1) + "\"";
    copyInto(mAppCmdLine, sizeof mAppCmdLine, quoted);
    // Points at the terminator behind the closing quote, so the Win32 part is a valid empty string
    // even if the method returns early.
    mWinMainCmdLine = mAppCmdLine + quoted.size();
    if (argc > 0 && argv[0])
        copyInto(mAppExePath, sizeof mAppExePath, argv[0]);

    std::string joined;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i] ? argv[i] : "";
        if (argument == "--data" || argument == "--cmdline") {
            if (i + 1 >= argc || !argv[i + 1]) {
                ErrorAlert("kErrMissingOptionValue", argv[i]);
                return false;
            }
            (argument == "--data" ? gDataDirOption : gLaunchTextOption) = argv[++i];
            (argument == "--data" ? gHasDataDirOption : gHasLaunchTextOption) = true;
            continue;
        }
        if (!joined.empty())
            joined += ' ';
        joined += argument;
    }
    if (joined.size() >= kCommandLineSize) {
        refuseTooLong();
        return false;
    }
    // The size leaves room for the blank, kCommandLineSize - 1 bytes of text and the terminator.
    // The blank is then stepped over, so readers of mWinMainCmdLine start at the first argument.
    if (!joined.empty())
        copyInto(mWinMainCmdLine, kCommandLineSize + 1, " " + joined);
    if (*mWinMainCmdLine == ' ')
        ++mWinMainCmdLine;
    return true;
}

// Looks at the raw arguments and changes no state, so it does not depend on BuildCommandLine.
bool PSL::PrintUsageWhenAsked(int argc, char** argv, const char* usage) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        if (argument == "--data" || argument == "--cmdline") {
            // Skips the option's value: in "--data --help" the second word names a folder and does
            // not ask for the usage text.
            ++i;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            std::fputs(usage, stdout);
            std::fflush(stdout);
            return true;
        }
    }
    return false;
}

// The old text is emptied first, so a refused text leaves mAECmdLine empty and not stale.
int PSL::HandleOpenApplication(const std::string& text) {
    mAECmdLine[0] = '\0';
    if (text.size() >= kCommandLineSize) {
        refuseTooLong();
        return kErrCommandLineTooLong;
    }
    copyInto(mAECmdLine, sizeof mAECmdLine, text);
    return 0;
}

// Adds to the Win32 part in place, behind a blank when there is text already. If the whole would
// reach kCommandLineSize, it alerts and leaves the line as it was. Null or empty text counts as
// done.
bool PSL::AppendLaunchText(const char* text) {
    if (!text || !*text)
        return true;
    std::string line = *mWinMainCmdLine ? std::string(mWinMainCmdLine) + " " + text : std::string(text);
    if (line.size() >= kCommandLineSize) {
        refuseTooLong();
        return false;
    }
    // An empty Win32 part begins right after the quoted program: keep the blank that parts them.
    if (!*mWinMainCmdLine && mWinMainCmdLine > mAppCmdLine && mWinMainCmdLine[-1] != ' ')
        *mWinMainCmdLine++ = ' ';
    copyInto(mWinMainCmdLine, kCommandLineSize, line);
    return true;
}

// Takes the launch text from --cmdline or else from the environment, without waiting. An empty
// text that was given is a success; kErrNoLaunchText means that neither source was there. The
// caller's buffer gets a cut copy if it is too small, while mAECmdLine holds the whole text.
int PSL::WaitForCommandLine(unsigned long, char* buffer, unsigned long size) {
    mAECmdLine[0] = '\0';
    if (buffer && size)
        buffer[0] = '\0';
    std::string text;
    bool given = gHasLaunchTextOption;
    if (given)
        text = gLaunchTextOption;
    if (const char* inherited = std::getenv(kLaunchTextVariable)) {
        if (!given)
            text = inherited;
        given = true;
        // Removed even when the option won, so that a later call or a child process does not take
        // the old text for its own.
        unsetenv(kLaunchTextVariable);
    }
    if (!given)
        return kErrNoLaunchText;
    int result = HandleOpenApplication(text);
    if (result == 0 && buffer)
        copyInto(buffer, size, mAECmdLine);
    return result;
}

// Settles the data folder in this order: the one found before, --data, the environment variable,
// then mDataDirName beside the program. The result is made absolute and becomes the working
// folder, which relative paths rely on from then on.
void PSL::GetHDInfo() {
    const std::string program = tarvos::host::executablePath();
    copyInto(mAppBundlePath, sizeof mAppBundlePath, folderOf(program));

    std::filesystem::path folder;
    if (mDataDirPath[0]) {
        folder = mDataDirPath;  // found before: relative options were relative to the first working folder
    } else if (gHasDataDirOption) {
        folder = gDataDirOption;
    } else if (const char* variable = std::getenv(kDataDirVariable); variable && *variable) {
        folder = variable;
    } else {
        folder = std::filesystem::path(folderOf(program)) / mDataDirName;
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error).lexically_normal();
    if (error)
        absolute = folder;
    if (!std::filesystem::is_directory(absolute, error))
        ErrorDie("kErrNoDataFolder", absolute.c_str());
    std::string text = absolute.string();
    // "/games/data/" becomes "/games/data", while "/" alone stays as it is.
    if (text.size() > 1 && text.back() == '/')
        text.pop_back();
    std::filesystem::current_path(absolute, error);
    // A path that had to be cut is treated as a failure, since the shortened text would name
    // another folder.
    if (error || !copyInto(mDataDirPath, sizeof mDataDirPath, text))
        ErrorDie("kErrNoDataFolder", text.c_str());
}

// Starts the program again on the same data folder. The command line goes through the environment
// variable that WaitForCommandLine reads, and the extra arguments follow --data. GetHDInfo must
// have run, as it fills mDataDirPath. A return from this method means the restart did not happen.
void PSL::RelaunchProcess(const char* commandLine, const std::vector<std::string>& more) {
    std::string line = commandLine ? commandLine : "";
    if (line.size() >= kCommandLineSize) {
        refuseTooLong();
        return;
    }
    if (!mDataDirPath[0]) {
        ErrorAlert("kErrRelaunchFailed", "the data folder is not known");
        return;
    }
    std::vector<std::string> arguments{"--data", mDataDirPath};
    arguments.insert(arguments.end(), more.begin(), more.end());
    tarvos::host::execSelf(mAppExePath[0] ? mAppExePath : mGameName, arguments.data(),
        static_cast<int>(arguments.size()), kLaunchTextVariable, line);
    // Reached when execSelf comes back; errno is read at once, before another call can change it.
    ErrorAlert("kErrRelaunchFailed", std::strerror(errno));
}

std::string PSL::RunningProgramPath() { return tarvos::host::executablePath(); }

// Compares process names, and the calling process itself does not count. A name that comes back
// empty is no match.
bool PSL::ProcessRunsThisProgram(int processId) {
    if (processId <= 0 || std::uint32_t(processId) == tarvos::host::processId())
        return false;
    const std::string name = tarvos::host::processName(processId);
    return !name.empty() && name == tarvos::host::processName(0);
}
