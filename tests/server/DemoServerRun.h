#pragma once
// A run of a server program on a copy of the build's demo game root: the copy (its map list starting with a
// line of the test's, so that a rewrite shows; its server settings on a port the system picked, so that runs
// at the same time never meet), a documents folder of its own, the environment the programs are started
// with, and what a run leaves: the log folder, the event log, the process file, the per-user settings.
#include "tests/support/ChildProcess.h"
#include "tests/server/LoopbackClients.h"
#include "tests/server/TerminalModel.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tarvos::test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// Polls until the condition holds or the time is up; whether it held.
template <class Condition>
bool eventually(Condition condition, ChildProcess::Seconds limit = ChildProcess::Seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The first file in the folder whose name begins with the prefix; empty when none.
inline std::filesystem::path fileStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            return entry.path();
    }
    return {};
}

// The screen's rows, for a failure's message.
inline std::string screenDump(const std::string& output) {
    std::string all;
    for (const std::string& row : TerminalModel(output).rows())
        all += "|" + row + "|\n";
    return all;
}

// What the demo's map list names.
inline constexpr const char* kDemoMapList =
    "game.addLevel demo GPM_CQ TARVOS\ngame.setCurrentLevel demo GPM_CQ TARVOS\n";
inline constexpr int kDemoPort = 14567;

class DemoServerRun : public ::testing::Test {
protected:
    DemoServerRun() {
        namespace fs = std::filesystem;
        fs::copy(TARVOS_DEMO_DATA, root.path(), fs::copy_options::recursive);
        const std::string demo = readFile(settings("maplist.con"));
        EXPECT_EQ(demo, kDemoMapList) << "the demo's map list";
        root.write("Mods/TARVOS/Settings/maplist.con", "rem copied by the test\n" + demo);
        // The settings file keeps its owner-only mode: only its port line changes.
        std::string serverSettings = readFile(settings("ServerSettings.con"));
        const std::string portLine = "game.serverPort " + std::to_string(kDemoPort) + "\n";
        const std::size_t at = serverSettings.find(portLine);
        EXPECT_NE(at, std::string::npos) << serverSettings;
        if (at != std::string::npos) {
            serverSettings.replace(at, portLine.size(), "game.serverPort " + std::to_string(port) + "\n");
            std::ofstream(settings("ServerSettings.con"), std::ios::binary | std::ios::trunc) << serverSettings;
        }
    }

    std::filesystem::path settings(const std::string& name) const {
        return root.path() / "Mods/TARVOS/Settings" / name;
    }
    std::filesystem::path logs() const { return root.path() / "Mods/TARVOS/Logs"; }
    std::filesystem::path documents() const { return work.path() / "documents"; }
    std::filesystem::path userSettings(const std::string& name) const {
        return documents() / "Tarvos/mods/TARVOS/Settings" / name;
    }
    std::string eventLog() const { return readFile(fileStartingWith(logs(), "ev_" + std::to_string(port) + "-")); }
    std::vector<std::string> dataArguments() const { return {"--data", root.path().string()}; }
    std::map<std::string, std::string> environment() const {
        std::filesystem::create_directories(documents());
        return {{"TARVOS_DOCUMENTS_DIR", documents().string()}, {"TARVOS_DATA_DIR", ""}, {"TARVOS_LAUNCH_CMDLINE", ""},
            {"TERM", "vt100"}};
    }

    void expectEventLogClosed() const {
        const std::string log = eventLog();
        EXPECT_TRUE(log.ends_with("</gw:log>\n")) << log;
    }
    // The process file names the process first; it stays after the end.
    void expectProcessFile(pid_t pid) const {
        const std::vector<std::string> ids = linesOf(readFile(root.path() / "TARVOS.pid"));
        ASSERT_EQ(ids.size(), 2u) << "the process and its thread";
        EXPECT_EQ(ids[0], std::to_string(pid));
        EXPECT_FALSE(ids[1].empty());
        EXPECT_TRUE(std::all_of(ids[1].begin(), ids[1].end(), [](char c) { return c >= '0' && c <= '9'; })) << ids[1];
    }

    const int port = freeUdpPort();
    TempDir root;
    TempDir work;
};

}  // namespace tarvos::test
