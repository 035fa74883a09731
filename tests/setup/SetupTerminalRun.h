#pragma once
// ded-setup run as an admin runs it: in a terminal, on a copy of the demo root in a temporary folder, with a
// server program (a stand-in or the real one) beside the data folder, or a copy of the tool and the server in a
// folder of their own ("bin", as installed), and a documents folder of its own; the keys typed one at a time.
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tarvos::test {

// The keys as the terminal sends them in the application mode the program sets.
inline constexpr const char* kKeyRight = "\x1bOC";
inline constexpr const char* kKeyLeft = "\x1bOD";
inline constexpr const char* kKeyDown = "\x1bOB";
inline constexpr const char* kKeyEnd = "\x1bOF";
inline constexpr const char* kKeyBackTab = "\x1b[Z";
inline constexpr const char* kKeyBackspace = "\x7f";

// Keys one at a time, as typed: an escape sequence split from its neighbours.
inline void typeKeys(ChildProcess& process, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        process.type(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(130));
    }
}
inline std::vector<std::string> times(int count, const std::string& key) { return std::vector<std::string>(count, key); }

struct SetupTerminalRun {
    SetupTerminalRun(const std::string& demoRoot, const std::string& serverProgram) {
        std::filesystem::copy(demoRoot, root, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(serverProgram, server);
        std::filesystem::create_directories(work.path() / "documents");
    }
    // The tool and the server beside each other in "bin", none beside the data folder.
    SetupTerminalRun(const std::string& demoRoot, const std::string& serverProgram, const std::string& setupProgram)
        : server(work.path() / "bin/tarvos-ded") {
        std::filesystem::copy(demoRoot, root, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(work.path() / "bin");
        std::filesystem::copy_file(serverProgram, server);
        std::filesystem::copy_file(setupProgram, setup);
        std::filesystem::create_directories(work.path() / "documents");
    }
    ChildProcess start(const std::string& setupProgram) const {
        return ChildProcess::inTerminal(setupProgram, {"--data", root.string()},
            {{"TERM", "xterm"}, {"TARVOS_DATA_DIR", ""}, {"TARVOS_LAUNCH_CMDLINE", ""},
                {"TARVOS_DOCUMENTS_DIR", (work.path() / "documents").string()}});
    }
    std::filesystem::path settings() const { return work.path() / "documents/Tarvos/Mods/TARVOS/Settings"; }

    TempDir work;
    std::filesystem::path root = work.path() / "Data";
    std::filesystem::path server = work.path() / "tarvos-ded";
    std::filesystem::path setup = work.path() / "bin/ded-setup";
};

}  // namespace tarvos::test
