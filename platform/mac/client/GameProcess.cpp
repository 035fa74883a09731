/*
 * Starts and watches the game program through the host layer, and tells a finished start from a
 * mere spawn by finding the child's process id in the file the game writes.
 */
#include "platform/mac/client/GameProcess.h"

#include "platform/host/ServerProcess.h"
#include "platform/host/Signals.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The game's process-id file: its process id, a line feed and its thread's id, written once its start succeeded.
constexpr const char* kPidFile = "TARVOS.pid";

// Reads only the first number; a missing, empty or non-numeric file gives false, and so does one
// naming another process.
bool namesProcess(const std::filesystem::path& file, int processId) {
    std::ifstream in(file);
    int named = 0;
    return in >> named && named == processId;
}

}  // namespace

bool MacGameRuns(const std::string& game) { return !tarvos::host::processesOfFile(game).empty(); }

std::int32_t MacLaunchGame(const std::string& game, const std::string& commandLine, int* processId) {
    return tarvos::host::spawnDetached(game, {}, "TARVOS_LAUNCH_CMDLINE", commandLine, "/dev/null", processId);
}

bool MacGameEnded(int processId, int& status) { return tarvos::host::childEnded(processId, status); }

bool MacGameStarted(const std::string& game, int processId) {
    // A non-empty TARVOS_DATA_DIR decides alone: the other two places are not tried when its file
    // does not match.
    if (const char* data = std::getenv("TARVOS_DATA_DIR"); data && *data)
        return namesProcess(std::filesystem::path(data) / kPidFile, processId);
    return namesProcess(std::filesystem::path(game).parent_path() / "Data" / kPidFile, processId) ||
           namesProcess(kPidFile, processId);
}

void MacInstallQuitHandler() { tarvos::host::installQuitSignals(); }

bool MacQuitRequested() { return tarvos::host::takeQuitSignal(); }
