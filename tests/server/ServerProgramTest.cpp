// The server program as a process, on a copy of the build's demo game root: without its data folder; the
// program on the demo until SIGTERM; its relaunch with the line outside its arguments; and, with a served
// game of fakes as its game server, its status screen in a pseudo-terminal (a typed line runs, quit ends it,
// the terminal is as it was), its console lines in a file when its output is no terminal, and the end of the
// game that relaunches it under the same process.
#include "tests/support/ChildProcess.h"
#include "tests/server/TerminalModel.h"
#include "tests/support/ProcessArguments.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;
using Seconds = ChildProcess::Seconds;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Polls until the condition holds or the time is up; whether it held.
template <class Condition>
bool eventually(Condition condition, Seconds limit = Seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The first file in the folder whose name begins with the prefix; empty when none.
fs::path fileStartingWith(const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            return entry.path();
    }
    return {};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}


// The screen's rows, for a failure's message.
std::string dump(const std::string& output) {
    const TerminalModel screen(output);
    std::string all;
    for (const std::string& row : screen.rows())
        all += "|" + row + "|\n";
    return all;
}

// What the demo's map list names; the copy's file starts with a line of the test's, so a rewrite shows.
constexpr const char* kDemoMapList = "game.addLevel demo GPM_CQ TARVOS\ngame.setCurrentLevel demo GPM_CQ TARVOS\n";
// The objects of the demo's level (its own test counts them by kind).
constexpr int kDemoLevelObjects = 21;
constexpr const char* kHosted = "hosted port 14567 level tarvos/levels/demo/ conquest.con objects ";

class ServerProgram : public ::testing::Test {
protected:
    ServerProgram() {
        fs::copy(TARVOS_DEMO_DATA, root.path(), fs::copy_options::recursive);
        const fs::path mapList = root.path() / "Mods/TARVOS/Settings/maplist.con";
        const std::string demo = readFile(mapList);
        EXPECT_EQ(demo, kDemoMapList) << "the demo's map list";
        root.write("Mods/TARVOS/Settings/maplist.con", "rem copied by the test\n" + demo);
    }

    std::map<std::string, std::string> environment() const {
        return {{"TARVOS_DOCUMENTS_DIR", ""}, {"TARVOS_DATA_DIR", ""}, {"TARVOS_LAUNCH_CMDLINE", ""},
            {"TERM", "vt100"}, {"TARVOS_PROBE_REPORT", report().string()}};
    }
    fs::path report() const { return work.path() / "report.txt"; }
    std::vector<std::string> reported() const { return lines(readFile(report())); }
    bool reportHas(const std::string& line) const {
        const auto all = reported();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    // The objects the served game found after loading its level; -1 before it was hosted.
    int levelObjects() const {
        for (const std::string& line : reported())
            if (line.rfind(kHosted, 0) == 0)
                return std::stoi(line.substr(std::string(kHosted).size()));
        return -1;
    }
    fs::path logs() const { return root.path() / "Mods/TARVOS/Logs"; }
    std::string eventLog() const { return readFile(fileStartingWith(logs(), "ev_14567-")); }
    std::vector<std::string> dataArguments() const { return {"--data", root.path().string()}; }

    // What the program shows when it has started: its process file, the pure log's header, the map list it
    // wrote, the event log it began.
    void expectStarted(pid_t pid) {
        EXPECT_TRUE(eventually([&] { return readFile(root.path() / "TARVOS.pid").rfind(std::to_string(pid) + "\n", 0) == 0; }));
        const auto pure = lines(readFile(fileStartingWith(logs(), "GwLog_")));
        ASSERT_GE(pure.size(), 3u);
        EXPECT_EQ(pure[0].rfind("Version v1.61 ", 0), 0u) << pure[0];
        EXPECT_EQ(pure[1].rfind("Log created ", 0), 0u) << pure[1];
        EXPECT_EQ(pure[2], "--------------------------");
        EXPECT_EQ(readFile(root.path() / "Mods/TARVOS/Settings/maplist.con"), kDemoMapList);
        EXPECT_EQ(eventLog().rfind("<?xml", 0), 0u);
    }
    void expectEventLogClosed() {
        const std::string log = eventLog();
        EXPECT_TRUE(log.ends_with("</gw:log>\n")) << log;
    }

    TempDir root;
    TempDir work;
};

TEST_F(ServerProgram, WithoutItsDataFolderItSaysWhereItLookedAndFails) {
    // A copy of the program with no data folder beside it.
    const fs::path program = work.path() / "bin/tarvos-ded";
    fs::create_directories(program.parent_path());
    fs::copy_file(TARVOS_DED_PROGRAM, program);
    const struct {
        std::vector<std::string> arguments;
        std::string folder;
    } cases[] = {{{}, (work.path() / "bin/Data").string()}, {{"--data", (work.path() / "none").string()},
                                                               (work.path() / "none").string()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path out = work.path() / "out.txt";
        ChildProcess child = ChildProcess::withOutputTo(out.string(), program.string(), c.arguments, environment());
        EXPECT_EQ(child.wait(), 1);
        const std::string said = readFile(out);
        EXPECT_NE(said.find("The data folder \"" + c.folder + "\" was not found."), std::string::npos) << said;
        EXPECT_NE(said.find("--data DIR"), std::string::npos) << "and how to give one";
    }
}

TEST_F(ServerProgram, OnTheDemoItHostsTheGameAndRunsUntilSigterm) {
    // The game server is made and hosts the demo's first level; the program runs its frames until it is told
    // to quit.
    const fs::path out = work.path() / "out.txt";
    ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(child.started());
    const auto pureLog = [&] { return readFile(fileStartingWith(logs(), "GwLog_")); };
    EXPECT_TRUE(eventually([&] { return pureLog().find("Setting up LAN host for local game\n") != std::string::npos; }))
        << pureLog();
    EXPECT_EQ(readFile(root.path() / "TARVOS.pid").rfind(std::to_string(child.pid()) + "\n", 0), 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(child.running()) << readFile(out);
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(readFile(out).rfind("Starting tarvos-ded ...\n", 0), 0u);
}

TEST_F(ServerProgram, InATerminalItShowsTheStatusScreenRunsATypedLineAndQuitsRestoringTheTerminal) {
    ChildProcess child = ChildProcess::inTerminal(TARVOS_DED_SERVER_PROBE, dataArguments(), environment());
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.readUntil([](const std::string& out) {
        const TerminalModel now(out);
        return now.text(3, 41) == "Map: demo" && now.text(23) == ">";
    })) << dump(child.output());
    // The demo's server settings name the server and announce it on the local network; the level manager
    // names the level's mod.
    const TerminalModel screen(child.output());
    EXPECT_EQ(screen.text(0), "Tarvos tarvos-ded v1.61");
    EXPECT_EQ(screen.text(1).rfind("TARVOS (Ver: ", 0), 0u);
    EXPECT_EQ(screen.text(2, 0, 13), "\"Tarvos demo\"");
    EXPECT_EQ(screen.text(2, 41, 12), "Average FPS:");
    EXPECT_EQ(screen.text(3, 0, 41), "IP:  Port: 14567 (LAN)");
    EXPECT_EQ(screen.text(4), "GPM: CQ              Mod: TARVOS         Map mod: TARVOS");
    EXPECT_EQ(screen.text(5), "Players: 0/32(0)     Round: 1/5          Tickets: Axis 0, Allies 0");
    EXPECT_EQ(screen.text(7), "XML Log: uncompressed");
    EXPECT_EQ(screen.text(8, 41), "OS:0 SK:0 Util%:" + screen.text(8, 57, 6) + " [playing]") << dump(child.output());
    EXPECT_EQ(screen.text(9), std::string(79, '-'));
    expectStarted(child.pid());
    EXPECT_TRUE(eventually([&] { return levelObjects() >= kDemoLevelObjects; })) << readFile(report());

    child.type("Probe.say hello\r");
    EXPECT_TRUE(eventually([&] { return reportHas("say -1 hello 0 0"); })) << "the typed line ran";
    EXPECT_TRUE(child.readUntil([](const std::string& out) {
        const TerminalModel now(out);
        for (int row = 10; row < 23; ++row) {
            if (now.text(row) == "> Probe.say hello")
                return true;
        }
        return false;
    })) << "and the console shows it\n" << dump(child.output());

    // A message box writes past the screen (standard error, on the terminal); the screen is drawn anew.
    child.type("Probe.alert Boxed\r");
    EXPECT_TRUE(child.readUntilText("Probe: Boxed"));
    EXPECT_TRUE(child.readUntil([](const std::string& out) {
        const TerminalModel now(out);
        bool box = false;
        for (int row = 0; row < TerminalModel::kRows; ++row)
            box = box || now.rows()[static_cast<std::size_t>(row)].find("Probe: Boxed") != std::string::npos;
        return !box && now.text(0) == "Tarvos tarvos-ded v1.61" && now.text(3, 41) == "Map: demo" &&
               now.text(22) == "> Probe.alert Boxed";
    })) << dump(child.output());

    child.type("quit\r");
    EXPECT_EQ(child.wait(), 0);
    expectEventLogClosed();
    EXPECT_TRUE(reportHas("game closed"));
    const termios before = child.modesBefore();
    const termios after = child.terminalModes();
    EXPECT_EQ(after.c_lflag, before.c_lflag) << "echo and lines back";
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
}

TEST_F(ServerProgram, SigtermEndsItInATerminal) {
    ChildProcess child = ChildProcess::inTerminal(TARVOS_DED_SERVER_PROBE, dataArguments(), environment());
    ASSERT_TRUE(child.readUntilText("Map: demo")) << child.output();
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
    expectEventLogClosed();
    EXPECT_EQ(child.terminalModes().c_lflag, child.modesBefore().c_lflag);
}

TEST_F(ServerProgram, WithItsOutputInAFileThereIsNoScreenAndTheConsoleLinesGoThere) {
    const fs::path out = work.path() / "out.txt";
    ChildProcess child =
        ChildProcess::withOutputTo(out.string(), TARVOS_DED_SERVER_PROBE, dataArguments(), environment());
    EXPECT_TRUE(eventually([&] { return readFile(out).find("The game runs.\n") != std::string::npos; }))
        << readFile(out);
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
    const std::string written = readFile(out);
    EXPECT_EQ(written.find('\x1b'), std::string::npos) << "no terminal screen";
    expectEventLogClosed();
}

TEST_F(ServerProgram, TheEndOfTheGameRelaunchesItUnderTheSameProcessWithTheLineOutsideItsArguments) {
    auto env = environment();
    env["TARVOS_PROBE_END_TICKS"] = "3";
    const fs::path out = work.path() / "out.txt";
    ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_SERVER_PROBE, dataArguments(), env);
    const std::string pid = std::to_string(child.pid());
    ASSERT_TRUE(eventually([&] {
        const auto all = reported();
        return std::count_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("start", 0) == 0; }) == 2;
    })) << readFile(report());
    std::vector<std::string> starts;
    for (const std::string& line : reported()) {
        if (line.rfind("start", 0) == 0 || line == "end of game")
            starts.push_back(line);
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"start pid " + pid + " line ", "end of game",
                          "start pid " + pid + " line +restart 1 +dedicated 1 +reconnectPassword 1234"}));
    EXPECT_EQ(processArguments(std::to_string(child.pid())), std::string(TARVOS_DED_SERVER_PROBE) + "|--data|" + root.path().string() + "|");
    EXPECT_NE(readFile(root.path() / "Mods/TARVOS/Settings/AdminSettings.con"), "") << "saved for the next run";
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
    expectEventLogClosed();
}

TEST_F(ServerProgram, ARelaunchTakesItsTextWholeAndAnEmptyOneGivesNone) {
    for (const std::string text : {"+restart 1 +dedicated 1 +reconnectPassword 1234", ""}) {
        SCOPED_TRACE(text);
        auto env = environment();
        env["TARVOS_PROBE_RELAUNCH"] = text;
        const fs::path out = work.path() / "probe.txt";
        std::vector<std::string> arguments = dataArguments();
        arguments.insert(arguments.end(), {"+game", "X"});
        ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_RELAUNCH_PROBE, arguments, env);
        EXPECT_EQ(child.wait(), 0);
        std::vector<std::map<std::string, std::string>> reports;
        for (const std::string& line : lines(readFile(out))) {
            const std::size_t equals = line.find('=');
            if (line.rfind("pid=", 0) == 0)
                reports.emplace_back();
            if (!reports.empty() && equals != std::string::npos)
                reports.back()[line.substr(0, equals)] = line.substr(equals + 1);
        }
        ASSERT_EQ(reports.size(), 2u) << readFile(out);
        EXPECT_EQ(reports[0]["line"], "+game X");
        EXPECT_EQ(reports[1]["pid"], reports[0]["pid"]);
        EXPECT_EQ(reports[1]["line"], text);
        EXPECT_EQ(reports[1]["words"], text.empty() ? "1" : "7");
        EXPECT_EQ(reports[1]["launch"], "gone");
        EXPECT_EQ(reports[1]["argv"], std::string(TARVOS_DED_RELAUNCH_PROBE) + "|--data|" + root.path().string() + "|");
    }
}

}  // namespace
}  // namespace tarvos::test
