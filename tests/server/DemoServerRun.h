#pragma once
// A run of a server program on a copy of the build's demo game root: the copy (its map list starting with a
// line of the test's, so that a rewrite shows; its server settings on a port the system picked, so that runs
// at the same time never meet), a documents folder of its own, the environment the programs are started
// with, and what a run leaves: the log folder, the event logs (read whole by an XML parser), the program log,
// the process file, the per-user settings.
#include "tests/support/ChildProcess.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/LoopbackClients.h"
#include "tests/server/TerminalModel.h"
#include "tests/support/TempDir.h"
#include "tests/support/XmlDocument.h"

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
    std::vector<std::filesystem::path> eventLogs() const {
        return filesStartingWith(logs(), "ev_" + std::to_string(port) + "-");
    }
    std::vector<std::string> dataArguments() const { return {"--data", root.path().string()}; }
    std::map<std::string, std::string> environment() const {
        std::filesystem::create_directories(documents());
        return {{"TARVOS_DOCUMENTS_DIR", documents().string()}, {"TARVOS_DATA_DIR", ""}, {"TARVOS_LAUNCH_CMDLINE", ""},
            {"TERM", "vt100"}};
    }

    // The program log of this run (GwLog_<computer>.log) and of the one before (its ".1").
    std::filesystem::path programLog(const std::string& ending = ".log") const {
        for (const std::filesystem::path& file : filesStartingWith(logs(), "GwLog_"))
            if (file.filename().string().ends_with(ending))
                return file;
        return {};
    }
    // The lines of the program log that say why the server stopped.
    std::vector<std::string> stopLines(const std::filesystem::path& log) const {
        std::vector<std::string> found;
        for (const std::string& line : linesOf(readFile(log)))
            if (line.rfind("Server stopping: ", 0) == 0)
                found.push_back(line);
        return found;
    }
    // Every event log the runs left, each read whole by an XML parser: a gw:log document whose rounds each
    // name the mode the demo is hosted in. The rounds they hold.
    std::size_t expectEventLogsWhole() const {
        std::size_t rounds = 0;
        const std::vector<std::filesystem::path> files = eventLogs();
        EXPECT_FALSE(files.empty()) << "no event log";
        for (const std::filesystem::path& file : files) {
            SCOPED_TRACE(file.filename().string());
            const std::string text = readFile(file);
            const XmlDocument document = parseXml(text);
            EXPECT_TRUE(document.root) << document.error << "\n" << text;
            if (!document.root)
                continue;
            EXPECT_EQ(document.root->name, "gw:log");
            for (const XmlElement* round : document.root->all("gw:round")) {
                ++rounds;
                const std::vector<const XmlElement*> server = round->all("gw:server");
                const XmlElement* mode = server.empty() ? nullptr : server[0]->find("gw:setting", "name", "game mode");
                // Each start takes the map list's next entry: co-op first, then the others.
                const std::string word = mode ? mode->text : "(none)";
                EXPECT_TRUE(word == "GPM_COOP" || word == "GPM_CQ" || word == "GPM_TDM" || word == "GPM_CTF" ||
                            word == "GPM_OBJECTIVEMODE")
                    << word;
            }
        }
        return rounds;
    }
    // The process file names the process first while it runs.
    void expectProcessFile(pid_t pid) const {
        const std::vector<std::string> ids = linesOf(readFile(root.path() / "TARVOS.pid"));
        ASSERT_EQ(ids.size(), 2u) << "the process and its thread";
        EXPECT_EQ(ids[0], std::to_string(pid));
        EXPECT_FALSE(ids[1].empty());
        EXPECT_TRUE(std::all_of(ids[1].begin(), ids[1].end(), [](char c) { return c >= '0' && c <= '9'; })) << ids[1];
    }
    // The copy's admin settings open the remote console on the port to the user "admin" with full access.
    void openRemoteConsole(int consolePort) {
        root.write("Mods/TARVOS/Settings/AdminSettings.con", "admin.enableRemoteConsole admin Secret42 " +
                                                                 std::to_string(consolePort) +
                                                                 "\nadmin.remoteConsoleAccess 2\n");
    }
    // A second tarvos-ded on this root, beside a running server: refused at once with status 1, naming that one.
    void expectSecondStartRefused(pid_t running, const std::filesystem::path& out) const {
        ChildProcess second =
            ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
        ASSERT_TRUE(second.started());
        EXPECT_EQ(second.wait(std::chrono::seconds(60)), 1);
        const std::string said = readFile(out);
        EXPECT_NE(said.find("Another server (process " + std::to_string(running) + ") runs on this data folder."),
            std::string::npos)
            << said;
    }
    // A clean end removes it.
    void expectNoProcessFile() const { EXPECT_FALSE(std::filesystem::exists(root.path() / "TARVOS.pid")); }

    const int port = freeUdpPort();
    TempDir root;
    TempDir work;
};

}  // namespace tarvos::test
