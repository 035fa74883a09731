// Builds its command line as the game does and reports what it sees: its process id, the Win32 part, the
// join password beside it, the data folder and its own argument list as the system shows it to everybody.
// Without "+restart 1" it relaunches itself with a line that holds a reconnect password.
#include "platform/mac/PSL.h"
#include "platform/mac/client/TARVOS.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    PSL::EnterPSL();
    if (!TARVOS::BuildCommandLine(argc, argv))
        return 2;
    PSL::GetHDInfo();

    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::string arguments((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (char& c : arguments)
        c = c == '\0' ? '|' : c;
    const char* joinPassword = std::getenv("TARVOS_JOIN_PASSWORD");
    std::printf("pid=%d\nline=%s\njoin=%s\ndata=%s\nargv=%s\nlaunch=%s\n", static_cast<int>(getpid()),
        PSL::mWinMainCmdLine, joinPassword ? joinPassword : "", PSL::mDataDirPath, arguments.c_str(),
        std::getenv("TARVOS_LAUNCH_CMDLINE") ? "inherited" : "gone");
    std::fflush(stdout);

    if (TARVOS::IsRestart(PSL::mWinMainCmdLine))
        return 0;
    TARVOS::RelaunchSelf("+restart 1 +game RIrez1 +reconnectPassword 1234");
    return 3;
}
