#include "platform/mac/ServerProcess.h"

#include "platform/host/FolderLock.h"
#include "platform/host/Process.h"
#include "platform/host/ServerProcess.h"

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

constexpr const char* kServerFile = "tarvos-ded";
constexpr std::int32_t procNotFound = -600;
constexpr std::uint32_t kLockSeconds = 5;

// The server of this data folder (the current one) is the process that holds its lock, whatever program file it
// runs (a wrapper script's) and whatever it is named; a server refused beside it holds none.
constexpr const char* kLockFile = "TARVOS.lock";

std::vector<int> servers() {
    // Servers this tool started and that ended are reaped, not left as zombies.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    const int holder = tarvos::host::folderLockHolder(kLockFile);
    return holder > 0 ? std::vector<int>{holder} : std::vector<int>{};
}

}  // namespace

bool MacFindServerProcess(std::uint32_t seconds, int* processId) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const std::vector<int> found = servers();
        if (!found.empty()) {
            if (processId)
                *processId = found.front();
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

std::vector<std::string> MacServerProgramPlaces() {
    std::vector<std::string> places;
    const std::filesystem::path program = tarvos::host::executablePath();
    if (program.has_parent_path())
        places.push_back((program.parent_path() / kServerFile).lexically_normal().string());
    std::error_code error;
    const std::filesystem::path data = std::filesystem::current_path(error);
    const std::string besideData = (data.parent_path() / kServerFile).lexically_normal().string();
    if (places.empty() || places.front() != besideData)
        places.push_back(besideData);
    return places;
}

std::int32_t MacLaunchServer(const char* commandLine) {
    std::error_code error;
    const std::filesystem::path data = std::filesystem::current_path(error);
    std::int32_t started = -43;
    for (const std::string& place : MacServerProgramPlaces()) {
        started = tarvos::host::spawnDetached(place, {"--data", data.string()}, "TARVOS_LAUNCH_CMDLINE",
            commandLine ? commandLine : "", (data / "tarvos-ded.out").string());
        if (started != -43)
            break;
    }
    // The server is known by its lock, which it takes at its start: the caller looks for it once it holds it (or
    // after a few seconds, for a start that is slow or refused).
    if (started == 0)
        MacFindServerProcess(kLockSeconds);
    return started;
}

std::string MacServerLastOutputLine() {
    std::ifstream output("tarvos-ded.out", std::ios::binary);
    std::string line, last;
    while (std::getline(output, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            last = line;
    }
    return last;
}

std::int32_t MacQuitServer() {
    int processId = 0;
    if (!MacFindServerProcess(0, &processId))
        return procNotFound;
    return tarvos::host::terminateProcess(processId) ? 0 : procNotFound;
}
