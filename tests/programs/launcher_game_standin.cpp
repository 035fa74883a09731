// A stand-in for the game the launcher starts: appends "started" and its launch text to the file that
// TARVOS_STANDIN_LOG names. A launch text with "+game missing" in it fails as the game does for a mod it lacks: it
// ends at once with status 1. Else, as the game at the end of its start, it writes its process id into TARVOS.pid
// of the folder TARVOS_DATA_DIR names (when set), then waits for SIGTERM and appends "ended".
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
    if (line.find("+game missing") != std::string::npos)
        return 1;
    if (const char* data = std::getenv("TARVOS_DATA_DIR")) {
        const std::string pidFile = std::string(data) + "/TARVOS.pid";
        if (std::FILE* file = std::fopen(pidFile.c_str(), "w")) {
            std::fprintf(file, "%d\n%d", static_cast<int>(getpid()), static_cast<int>(getpid()));
            std::fclose(file);
        }
    }
    int signal = 0;
    sigwait(&set, &signal);
    note("ended");
    return 0;
}
