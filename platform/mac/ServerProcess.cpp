#include "platform/mac/ServerProcess.h"

#include "platform/host/ServerProcess.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

constexpr const char* kServerFile = "../tarvos-ded";
constexpr std::int32_t procNotFound = -600;

std::vector<int> servers() { return tarvos::host::processesOfFile(kServerFile); }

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

std::int32_t MacLaunchServer(const char* commandLine) {
    std::error_code error;
    const std::filesystem::path data = std::filesystem::current_path(error);
    return tarvos::host::spawnDetached(kServerFile, {"--data", data.string()}, "TARVOS_LAUNCH_CMDLINE",
        commandLine ? commandLine : "", (data / "tarvos-ded.out").string());
}

std::string MacServerProgramPath() {
    std::error_code error;
    return (std::filesystem::current_path(error) / kServerFile).lexically_normal().string();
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
