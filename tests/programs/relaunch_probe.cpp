// Builds its command line as the game does and reports what it sees: its process id, the Win32 part, the
// join password beside it, the data folder, its own argument list as the system shows it to everybody and
// the descriptors it has open.
// Without "+restart 1" it relaunches itself with a line that holds a reconnect password.
#include "platform/mac/PSL.h"
#include "platform/mac/client/TARVOS.h"
#include "tests/support/ProcessArguments.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The descriptors above standard error, but for the listing's own.
std::string openDescriptors() {
    std::string list;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (std::stoi(entry.path().filename().string()) > 2 && target.find("/fd") == std::string::npos)
            list += target + "|";
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    PSL::EnterPSL();
    if (!TARVOS::BuildCommandLine(argc, argv))
        return 2;
    PSL::GetHDInfo();

    const std::string arguments = tarvos::test::processArguments();
    const std::string joinPassword = PSL::TakeJoinPassword();
    std::printf("pid=%d\nline=%s\njoin=%s\njoinEnv=%s\ndata=%s\nargv=%s\nlaunch=%s\nfds=%s\n",
        static_cast<int>(getpid()), PSL::mWinMainCmdLine, joinPassword.c_str(),
        std::getenv("TARVOS_JOIN_PASSWORD") ? "inherited" : "gone", PSL::mDataDirPath, arguments.c_str(),
        std::getenv("TARVOS_LAUNCH_CMDLINE") ? "inherited" : "gone", openDescriptors().c_str());
    std::fflush(stdout);

    if (TARVOS::IsRestart(PSL::mWinMainCmdLine))
        return 0;
    // A descriptor opened without close-on-exec, as the engine's sockets and files are.
    if (open("/dev/null", O_RDONLY) < 0)
        return 4;
    // The password goes on beside the new line, as the game client's relaunch into a server's mod passes it.
    PSL::SetJoinPasswordForRelaunch(joinPassword);
    TARVOS::RelaunchSelf("+restart 1 +game RIrez1 +reconnectPassword 1234");
    return 3;
}
