#include "platform/mac/client/GameProcess.h"

#include "platform/host/ServerProcess.h"
#include "platform/host/Signals.h"

bool MacGameRuns(const std::string& game) { return !tarvos::host::processesOfFile(game).empty(); }

std::int32_t MacLaunchGame(const std::string& game, const std::string& commandLine) {
    return tarvos::host::spawnDetached(game, {}, "TARVOS_LAUNCH_CMDLINE", commandLine, "/dev/null");
}

void MacInstallQuitHandler() { tarvos::host::installQuitSignals(); }

bool MacQuitRequested() { return tarvos::host::takeQuitSignal(); }
