// A stand-in for the game the launcher starts: appends "started" and its launch text to the file that
// TARVOS_STANDIN_LOG names, then waits for SIGTERM and appends "ended".
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void note(const char* text) {
    const char* path = std::getenv("TARVOS_STANDIN_LOG");
    if (std::FILE* log = path ? std::fopen(path, "a") : nullptr) {
        std::fprintf(log, "%s\n", text);
        std::fclose(log);
    }
}

}  // namespace

int main() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    const char* launch = std::getenv("TARVOS_LAUNCH_CMDLINE");
    const std::string line = std::string("started ") + (launch ? launch : "<none>");
    note(line.c_str());
    int signal = 0;
    sigwait(&set, &signal);
    note("ended");
    return 0;
}
