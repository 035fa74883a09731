// A stand-in for the server program: takes its data folder's lock as the server does (refused, it says so and
// exits 1), prints its arguments and launch text, then waits for SIGTERM.
#include "platform/host/FolderLock.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    for (int i = 1; i < argc; ++i)
        std::printf("arg %s\n", argv[i]);
    const char* launch = std::getenv("TARVOS_LAUNCH_CMDLINE");
    std::printf("launch %s\n", launch ? launch : "");
    std::fflush(stdout);
    if (argc > 2 && std::strcmp(argv[1], "--data") == 0 &&
        tarvos::host::takeFolderLock(std::string(argv[2]) + "/TARVOS.lock").state !=
            tarvos::host::FolderLockTaking::State::Taken) {
        std::printf("refused\n");
        return 1;
    }
    int signal = 0;
    sigwait(&set, &signal);
    std::printf("ended\n");
    return 0;
}
