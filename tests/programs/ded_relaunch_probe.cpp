// Builds its command line as the server program does and reports what it sees: its process id, the line
// cut into words and joined again, the quoted program (word 0), its own argument list as the system shows
// it to everybody, and whether the launch text is still in its environment. Its first run relaunches
// itself with the text of TARVOS_PROBE_RELAUNCH; the next only reports.
#include "platform/mac/PSL.h"
#include "server/TARVOSDed.h"
#include "tests/support/ProcessArguments.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    PSL::EnterPSL();
    if (!TARVOSDed::BuildCommandLine(argc, argv))
        return 2;
    PSL::GetHDInfo();
    std::vector<char*> words = TARVOSDed::CutCommandLine();
    const std::string line = TARVOSDed::JoinWords(static_cast<int>(words.size()), words.data());
    std::printf("pid=%d\nline=%s\nwords=%d\nword0=%s\nargv=%s\nlaunch=%s\n", static_cast<int>(getpid()), line.c_str(),
        static_cast<int>(words.size()), words[0], tarvos::test::processArguments().c_str(),
        std::getenv("TARVOS_LAUNCH_CMDLINE") ? "inherited" : "gone");
    std::fflush(stdout);
    if (std::getenv("TARVOS_PROBE_RELAUNCHED"))
        return 0;
    const char* text = std::getenv("TARVOS_PROBE_RELAUNCH");
    setenv("TARVOS_PROBE_RELAUNCHED", "1", 1);
    TARVOSDed::RelaunchSelf(text ? text : "");
    return 3;
}
