// A stand-in for the server program: prints its arguments and launch text, then waits for SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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
    int signal = 0;
    sigwait(&set, &signal);
    std::printf("ended\n");
    return 0;
}
