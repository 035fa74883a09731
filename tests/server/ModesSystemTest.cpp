// Each game mode as a whole: this build's tarvos-ded on a copy of its demo game root hosts the level "demo" in
// the mode with its eight bots. A first, short run with the output in a file shows every console line of the
// start (the level's, the mode's and the bots' scripts) until the remote console is up; the second runs in a
// pseudo-terminal, and the test watches its screen, its remote console and its XML event log until every
// row of the mode (ModeRows.h) has passed or failed, then stops it with SIGTERM. Each row prints "<row> passed
// at <s> s" when it passes (the lines also go to modes-<mode>.txt beside the test program); a row still
// open after the mode's time of the server's clock (about twice what a run takes), or twice that of the wall
// clock, fails the test.
#include "tests/server/ModeRows.h"
#include "tests/server/WatchedDemoServer.h"

#include <csignal>
#include <optional>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

struct ModeCase {
    const char* name;
    const char* mapListWord;
    ModeRules rules;
    // The server's seconds the rows get.
    double serverLimit;
};

// The mode scripts state 100 tickets a team at the start (50 for each 16 places of the server's 32).
const ModeCase kModes[] = {
    {"Coop", "GPM_COOP", {"COOP", ModeScore::Capture, 100}, 240.0},
    {"Conquest", "GPM_CQ", {"CQ", ModeScore::Capture, 100, 0, true}, 300.0},
    {"TeamDeathmatch", "GPM_TDM", {"TDM", ModeScore::Kills}, 240.0},
    {"CaptureTheFlag", "GPM_CTF", {"CTF", ModeScore::FlagCapture}, 360.0},
    {"ObjectiveMode", "GPM_OBJECTIVEMODE", {"OBJM", ModeScore::Objective, 100, 2}, 300.0},
};

void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.name; }

std::string onlyLine(const std::vector<std::string>& reply, std::size_t i) {
    return i < reply.size() ? reply[i] : std::string();
}

class Modes : public WatchedDemoServer, public ::testing::WithParamInterface<ModeCase> {
protected:
    Modes() : WatchedDemoServer(std::string("modes-") + GetParam().name + ".txt"), mRows(GetParam().rules) {
        replaceSettingLine(settings("maplist.con"), "game.setCurrentLevel",
            std::string("demo ") + GetParam().mapListWord + " TARVOS");
    }

    // The start with the console in a file: every line up to the remote console, which starts last.
    void runStart() {
        const fs::path out = work.path() / "start.txt";
        ChildProcess server =
            ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
        ASSERT_TRUE(server.started());
        const bool started = eventually(
            [&] {
                return readFile(out).find("Setting up LAN host for local game\n") != std::string::npos &&
                       RemoteConsoleClient(consolePort, std::chrono::milliseconds(200)).connected();
            },
            std::chrono::seconds(60));
        mRows.noteConsole(readFile(out), started);
        server.signal(SIGTERM);
        EXPECT_EQ(server.wait(ChildProcess::Seconds(30)), 0) << readFile(out);
        report(mRows.takePassed());
        // The watched run writes its own event log, and starts from the copy's settings again (the map list a
        // run leaves for the next names the level after this one).
        fs::remove_all(logs());
        fs::remove_all(documents());
    }

    void sample(double time) {
        if (!mRows.knowsMiddleArea())
            if (const std::optional<GroundBox> box = readMiddleArea(ask(middleAreaLines())))
                mRows.setMiddleArea(*box);
        const std::vector<std::string> list = ask(sampleListLines());
        const std::vector<std::string> bots = ask(sampleBotLines(readAllBots(onlyLine(list, 1))));
        if (const std::optional<BotSample> seen = readSample(time, list, bots))
            mRows.noteSample(*seen);
    }

    ModeRows mRows;
};

TEST_P(Modes, HostedWithItsBotsItsScoringAndNoScriptError) {
    ASSERT_GT(port, 0);
    ASSERT_GT(consolePort, 0);
    runStart();

    const double serverLimit = GetParam().serverLimit;
    ChildProcess server = ChildProcess::inTerminal(TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(server.started());
    const double now = watch(server, serverLimit, wall() + 2 * serverLimit,
        [&](double time, const std::vector<std::string>& screen, const EventLogRead& log) {
            mRows.noteScreen(screen, time);
            connect();
            sample(time);
            mRows.noteEventLog(log, time);
            report(mRows.takePassed());
            return mRows.playDone();
        });
    EXPECT_TRUE(server.running()) << "the server ended on its own\n" << screenDump(server.output());

    const auto [status, ending] = stop(server);
    mRows.noteExit(status, ending, serverTime());
    report(mRows.takePassed());

    const std::string unfinished = mRows.unfinished();
    EXPECT_TRUE(unfinished.empty()) << "rows not passed after " << now << " s of the server's clock, " << wall()
                                    << " s of the wall clock:\n"
                                    << unfinished << "the screen:\n"
                                    << screenDump(server.output());
}

INSTANTIATE_TEST_SUITE_P(Demo, Modes, ::testing::ValuesIn(kModes),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvos::test
