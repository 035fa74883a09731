// The server program's relaunch, which a real run reaches only at the end of a game (a round of 20 minutes):
// with a served game of fakes as its game server that ends after a few ticks, the program relaunches itself
// under the same process with the line outside its arguments; and the relaunch's text taken whole.
#include "tests/server/DemoServerRun.h"
#include "tests/support/ProcessArguments.h"

#include <csignal>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

// Runs two probe builds as child processes, steered through environment variables, and judges them
// by the text they leave behind. The first test polls a report file while its child is still
// running, then ends it with a signal. The second waits for its child to exit and parses key=value
// lines from its captured output. In both, an unchanged process id across two start records is the
// proof that the program replaced itself.
class ServerProgram : public DemoServerRun {
protected:
    std::map<std::string, std::string> probeEnvironment() const {
        auto env = environment();
        env["TARVOS_PROBE_REPORT"] = report().string();
        return env;
    }
    fs::path report() const { return work.path() / "report.txt"; }
    std::vector<std::string> reported() const { return linesOf(readFile(report())); }
};

TEST_F(ServerProgram, TheEndOfTheGameRelaunchesItUnderTheSameProcessWithTheLineOutsideItsArguments) {
    auto env = probeEnvironment();
    env["TARVOS_PROBE_END_TICKS"] = "3";
    const fs::path out = work.path() / "out.txt";
    ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_SERVER_PROBE, dataArguments(), env);
    const std::string pid = std::to_string(child.pid());
    // The second "start" line appears only after the relaunch, so reading the report earlier would
    // compare half of it. rfind with position 0 is a prefix test.
    ASSERT_TRUE(eventually([&] {
        const auto all = reported();
        return std::count_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("start", 0) == 0; }) == 2;
    })) << readFile(report());
    std::vector<std::string> starts;
    // Other report lines are dropped, which leaves just the order start, end of game, start to
    // compare.
    for (const std::string& line : reported()) {
        if (line.rfind("start", 0) == 0 || line == "end of game")
            starts.push_back(line);
    }
    // The first start's line is empty, so its entry ends in a blank.
    EXPECT_EQ(starts, (std::vector<std::string>{"start pid " + pid + " line ", "end of game",
                          "start pid " + pid + " line +restart 1 +dedicated 1 +reconnectPassword 1234"}));
    // Read while the child still runs, hence before the signal. Each argument is followed by a
    // bar, and the restart line must not be among them.
    EXPECT_EQ(processArguments(std::to_string(child.pid())), std::string(TARVOS_DED_SERVER_PROBE) + "|--data|" + root.path().string() + "|");
    EXPECT_NE(readFile(userSettings("AdminSettings.con")), "") << "saved for the next run, in the per-user copy";
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
    expectEventLogsWhole();
}

TEST_F(ServerProgram, ARelaunchTakesItsTextWholeAndAnEmptyOneGivesNone) {
    for (const std::string text : {"+restart 1 +dedicated 1 +reconnectPassword 1234", ""}) {
        SCOPED_TRACE(text);
        auto env = probeEnvironment();
        env["TARVOS_PROBE_RELAUNCH"] = text;
        const fs::path out = work.path() / "probe.txt";
        std::vector<std::string> arguments = dataArguments();
        arguments.insert(arguments.end(), {"+game", "X"});
        ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_RELAUNCH_PROBE, arguments, env);
        EXPECT_EQ(child.wait(), 0);
        std::vector<std::map<std::string, std::string>> reports;
        // A "pid=" line opens a new report and is then stored in it. Splitting at the first equals
        // sign keeps later ones in the value, and lines before the first report are ignored.
        for (const std::string& line : linesOf(readFile(out))) {
            const std::size_t equals = line.find('=');
            if (line.rfind("pid=", 0) == 0)
                reports.emplace_back();
            if (!reports.empty() && equals != std::string::npos)
                reports.back()[line.substr(0, equals)] = line.substr(equals + 1);
        }
        // Stops here on any other count, since the checks below index both reports.
        ASSERT_EQ(reports.size(), 2u) << readFile(out);
        EXPECT_EQ(reports[0]["line"], "+game X");
        EXPECT_EQ(reports[1]["pid"], reports[0]["pid"]);
        EXPECT_EQ(reports[1]["line"], text);
        // The count is one above the words in the text: six words give 7, none gives 1.
        EXPECT_EQ(reports[1]["words"], text.empty() ? "1" : "7");
        EXPECT_EQ(reports[1]["launch"], "gone");
        EXPECT_EQ(reports[1]["argv"], std::string(TARVOS_DED_RELAUNCH_PROBE) + "|--data|" + root.path().string() + "|");
    }
}

}  // namespace
}  // namespace tarvos::test
