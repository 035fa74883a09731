#pragma once
// A run of a server program on a copy of the build's demo game root: the copy (its map list starting with a
// line of the test's, so that a rewrite shows; its server settings on a port the system picked, so that runs
// at the same time never meet), a documents folder of its own, the environment the programs are started
// with, and what a run leaves: the log folder, the event log, the process file, the per-user settings.
#include "tests/support/ChildProcess.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/LoopbackClients.h"
#include "tests/server/TerminalModel.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

// The screen's rows, for a failure's message.
inline std::string screenDump(const std::string& output) {
    std::string all;
    const TerminalModel screen(output);  // held: a range over a temporary's rows would dangle
    for (const std::string& row : screen.rows())
        all += "|" + row + "|\n";
    return all;
}

class DemoServerRun : public ::testing::Test {
protected:
    DemoServerRun() { copyDemoRoot(TARVOS_DEMO_DATA, root.path(), port); }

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
