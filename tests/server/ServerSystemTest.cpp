// The server program's system test: the real tarvos-ded of this build on a copy of its demo game root, the
// copy's server settings on a port the test picked and its admin settings switching the remote console on.
// In a pseudo-terminal: the status screen, console lines typed there (the map list, the level's objects
// counted through the console's lists, an error's message box), what the run leaves in its folders, the
// server-information answer with the server's name (and its new name), the remote console, and quit; SIGTERM,
// Ctrl+C and SIGHUP, each twice, each leaving its logs whole and saying why it stopped; with its output in a file:
// the console's lines there, the shipped settings loaded without an error or a warning, two starts within a
// minute keeping each run's logs, and its remote console's places under sessions that close early and a guesser;
// and without its data folder.
#include "tests/server/DemoServerRun.h"

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

// The demo's map list, the co-operative game first.
const std::vector<std::string> kListMaps = {"Map:0 'demo' Mod:TARVOS GPM:GPM_COOP",
    "Map:1 'demo' Mod:TARVOS GPM:GPM_CQ", "Map:2 'demo' Mod:TARVOS GPM:GPM_TDM", "Map:3 'demo' Mod:TARVOS GPM:GPM_CTF",
    "Map:4 'demo' Mod:TARVOS GPM:GPM_OBJECTIVEMODE"};

// The first console row (10 to 22) that shows the text; -1 when none does.
int consoleRow(const TerminalModel& screen, const std::string& text) {
    for (int row = 10; row < 23; ++row) {
        if (screen.text(row) == text)
            return row;
    }
    return -1;
}

class ServerSystem : public DemoServerRun {
protected:
    ServerSystem() {
        root.write("Mods/TARVOS/Settings/AdminSettings.con",
            "admin.enableRemoteConsole admin Secret42 " + std::to_string(consolePort) + "\n");
    }

    // The program in a pseudo-terminal, once its screen shows the demo's co-operative game with the round's
    // tickets (100 a team for 16 of its 32 players: the level's mode script ran) and the prompt.
    ChildProcess startInTerminal() {
        ChildProcess child = ChildProcess::inTerminal(TARVOS_DED_PROGRAM, dataArguments(), environment());
        EXPECT_TRUE(child.readUntil([](const std::string& out) {
            const TerminalModel now(out);
            return now.text(3, 41) == "Map: demo" && now.text(5, 41) == "Tickets: Axis 100, Allies 100" &&
                   now.text(23) == ">";
        })) << screenDump(child.output());
        return child;
    }
    // Types the line and waits until the console shows it with what it printed and the prompt again; the
    // rows it printed.
    std::vector<std::string> typeLine(ChildProcess& child, const std::string& line) {
        child.type(line + "\r");
        std::vector<std::string> printed;
        const bool shown = child.readUntil([&](const std::string& out) {
            const TerminalModel now(out);
            const int row = consoleRow(now, "> " + line);
            if (row < 0 || now.text(23) != ">")
                return false;
            printed.clear();
            for (int below = row + 1; below < 23; ++below)
                printed.push_back(now.text(below));
            return true;
        });
        EXPECT_TRUE(shown) << line << "\n" << screenDump(child.output());
        return printed;
    }
    // Exit status 0, the event log whole with its round, the stop's reason logged, the process file gone and
    // the terminal as it was.
    void expectEndedCleanly(ChildProcess& child, const std::string& reason) {
        EXPECT_EQ(child.wait(), 0);
        EXPECT_GE(expectEventLogsWhole(), 1u);
        EXPECT_EQ(stopLines(programLog()), std::vector<std::string>{"Server stopping: " + reason});
        expectNoProcessFile();
        const termios before = child.modesBefore();
        const termios after = child.terminalModes();
        EXPECT_EQ(after.c_lflag, before.c_lflag) << "echo and lines back";
        EXPECT_EQ(after.c_iflag, before.c_iflag);
        EXPECT_EQ(after.c_oflag, before.c_oflag);
    }

    const int consolePort = freeTcpPort();
};

TEST(ServerSystemSettings, TheDemosSettingsNameTheServerOnPort14567ForItsOwnerOnly) {
    const fs::path file = fs::path(TARVOS_DEMO_DATA) / "Mods/TARVOS/Settings/ServerSettings.con";
    const std::string text = readFile(file);
    EXPECT_NE(text.find("game.serverName \"Tarvos demo\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("game.serverPort 14567\n"), std::string::npos) << text;
    EXPECT_NE(text.find("game.serverInternet 0\n"), std::string::npos) << "the local network only";
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(ServerSystem, InATerminalItHostsTheDemoShowsItsStatusServesItsConsolesAndQuitEndsIt) {
    ChildProcess child = startInTerminal();
    ASSERT_TRUE(child.started());
    const TerminalModel screen(child.output());
    EXPECT_EQ(screen.text(0), "Tarvos tarvos-ded v1.61");
    EXPECT_EQ(screen.text(1).rfind("TARVOS (Ver: ", 0), 0u);
    EXPECT_EQ(screen.text(2, 0, 13), "\"Tarvos demo\"");
    EXPECT_EQ(screen.text(2, 41, 12), "Average FPS:");
    EXPECT_EQ(screen.text(3, 0, 41), "IP:  Port: " + std::to_string(port) + " (LAN)");
    EXPECT_EQ(screen.text(4), "GPM: COOP            Mod: TARVOS         Map mod: TARVOS");
    EXPECT_EQ(screen.text(5, 0, 41), "Players: 0/32(0)     Round: 1/5");
    EXPECT_EQ(screen.text(7), "XML Log: uncompressed");
    const std::string status = screen.text(8, 41);
    EXPECT_EQ(status.rfind("OS:0 SK:0 Util%:", 0), 0u) << status;
    EXPECT_TRUE(status.ends_with(" [pregame]") || status.ends_with(" [playing]")) << status;
    EXPECT_EQ(screen.text(9), std::string(79, '-'));

    // Lines typed there run with the operator's full access.
    EXPECT_EQ(typeLine(child, "game.listMaps"), kListMaps);
    const struct {
        const char* line;
        std::size_t objects;
    } counts[] = {{"spawnPointManager.listSpawnPoints", 8}, {"spawnPointManager.listControlPoints", 3},
        {"spawnPointManager.listObjectSpawners", 8}, {"Object.listObjectsOfTemplate demo_bunker", 2},
        {"Object.listObjectsOfTemplate demo_crate", 4}, {"Object.listObjectsOfTemplate demo_wall", 2}};
    for (const auto& c : counts)
        EXPECT_EQ(typeLine(child, c.line).size(), c.objects) << c.line;

    // An error's message box writes past the screen (standard error, on the terminal); the screen is drawn
    // anew and goes on.
    const std::string box = "game.getServerWelcomeMessage: welcome messages are numbered 0 to 9, not 99";
    child.type("game.getServerWelcomeMessage 99\r");
    EXPECT_TRUE(child.readUntilText(box)) << screenDump(child.output());
    EXPECT_TRUE(child.readUntil([&](const std::string& out) {
        const TerminalModel now(out);
        const bool boxShown = std::any_of(now.rows().begin(), now.rows().end(),
            [&](const std::string& row) { return row.find(box) != std::string::npos; });
        return !boxShown && now.text(0) == "Tarvos tarvos-ded v1.61" &&
               consoleRow(now, "> game.getServerWelcomeMessage 99") >= 0;
    })) << screenDump(child.output());

    // What the run leaves: its process file, the pure log's header, the event log begun, and the map list
    // written anew in the per-user copy, naming the level after the hosted one to start next (the mod's own
    // stays as it was).
    expectProcessFile(child.pid());
    const std::vector<std::string> pure = linesOf(readFile(fileStartingWith(logs(), "GwLog_")));
    ASSERT_GE(pure.size(), 3u);
    EXPECT_EQ(pure[0].rfind("Version v1.61 ", 0), 0u) << pure[0];
    EXPECT_EQ(pure[1].rfind("Log created ", 0), 0u) << pure[1];
    EXPECT_EQ(pure[2], "--------------------------");
    const std::string eventLogName = fileStartingWith(logs(), "ev_").filename().string();
    EXPECT_EQ(eventLogName.size(), std::string("ev_-20040122_1337.xml").size() + std::to_string(port).size())
        << eventLogName;
    EXPECT_EQ(eventLog().rfind("<?xml", 0), 0u);
    std::string next = kDemoMapList;
    next.replace(next.find("setCurrentLevel demo GPM_COOP"), 29, "setCurrentLevel demo GPM_CQ");
    EXPECT_EQ(readFile(userSettings("maplist.con")), next);
    EXPECT_EQ(readFile(settings("maplist.con")), std::string("rem copied by the test\n") + kDemoMapList);

    // The transport answers the server-information request with the settings' name, its one field, and with
    // the new name from the frame after the console changed it (asked at most 4 times a second, as the server
    // answers an address).
    const auto expectInformation = [&](const std::string& name) {
        std::string information;
        for (int ask = 0; ask < 10; ++ask) {
            information = askServerInformation(port);
            if (information.size() == 136u && information.compare(8, name.size() + 1, name + '\0') == 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        ASSERT_EQ(information.size(), 136u);
        EXPECT_EQ(information[0], '\x01');
        EXPECT_EQ(static_cast<unsigned char>(information[2]) >> 4, 10) << "a server-information datagram";
        EXPECT_EQ(information.substr(8), name + std::string(128 - name.size(), '\0'));
    };
    expectInformation("Tarvos demo");
    EXPECT_EQ(typeLine(child, "game.serverName \"Night ops\""), std::vector<std::string>{});
    expectInformation("Night ops");

    // The remote console that the admin settings switched on runs the same line.
    RemoteConsoleClient admin(consolePort);
    ASSERT_TRUE(admin.connected());
    ASSERT_TRUE(admin.login("admin", "Secret42"));
    const std::vector<std::string> reply = admin.request("ConsoleMessage", {"game.listMaps"});
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(reply[0].rfind(kListMaps[0], 0), 0u) << reply[0];

    child.type("quit\r");
    expectEndedCleanly(child, "the console's quit command");
}

TEST_F(ServerSystem, ItsScreenFollowsTheTerminalsSizeAndBelow80By24KeepsThePromptOnTheLastRow) {
    ChildProcess child = ChildProcess::inTerminal(TARVOS_DED_PROGRAM, dataArguments(), environment(), 20, 60);
    ASSERT_TRUE(child.started());
    EXPECT_TRUE(child.readUntil([](const std::string& out) {
        const TerminalModel now(out, 20, 60);
        return now.text(0).rfind("Terminal too small", 0) == 0 && now.text(19) == ">";
    })) << screenDump(child.output());

    // The terminal's window made larger: what the program draws from then on is of the new size.
    const std::size_t before = child.output().size();
    child.resizeTerminal(30, 100);
    EXPECT_TRUE(child.readUntil([before](const std::string& out) {
        const TerminalModel now(out.substr(before), 30, 100);
        return now.text(0) == "Tarvos tarvos-ded v1.61" && now.text(9) == std::string(79, '-') && now.text(29) == ">";
    })) << screenDump(child.output().substr(before));
    child.type("quit\r");
    expectEndedCleanly(child, "the console's quit command");
}

TEST_F(ServerSystem, SigtermCtrlCAndSighupEachEndItCleanlyAndASecondOneChangesNothing) {
    const struct {
        const char* way;
        void (*end)(ChildProcess&);
        const char* reason;
    } ways[] = {{"SIGTERM",
                    [](ChildProcess& child) {
                        child.signal(SIGTERM);
                        child.signal(SIGTERM);
                    },
                    "SIGTERM received"},
        {"Ctrl+C", [](ChildProcess& child) { child.type("\x03\x03"); }, "SIGINT received"},
        // A closed terminal or a dropped remote login.
        {"SIGHUP",
            [](ChildProcess& child) {
                child.signal(SIGHUP);
                child.signal(SIGHUP);
            },
            "SIGHUP received (the terminal or the remote login was closed)"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        ChildProcess child = startInTerminal();
        ASSERT_TRUE(child.started());
        w.end(child);
        expectEndedCleanly(child, w.reason);
        fs::remove_all(logs());
        // A start stores the map list with its next entry current: the next way starts from the shipped list.
        fs::remove(userSettings("maplist.con"));
    }
}

TEST_F(ServerSystem, WithItsOutputInAFileItWritesTheConsoleThereAndTheShippedSettingsLoadWithoutAnError) {
    // Served from the game's root as the README's layout has it: the game's start-up settings lie there too, with
    // its sound setup and the profile its menus chose, which this program takes and leaves alone.
    root.write("Mods/TARVOS/Settings/Default.con",
        "rem *** The voice pool ***\nsound.soundBufferCacheSize 200\nsound.reserve2dMonoChans 4/4/4\n"
        "sound.reserve2dStereoChans 2/2/2\nsound.relaxHwReservations 0.5/0.5/0.5\n");
    root.write("Mods/TARVOS/Settings/Profile.con", "game.setProfile \"Default\"\n");
    const fs::path out = work.path() / "out.txt";
    ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(child.started());
    EXPECT_TRUE(eventually([&] {
        return readFile(out).find("Setting up LAN host for local game\n") != std::string::npos;
    })) << readFile(out);
    // The hosted game's remote console is up last: after it, every start-up script has run.
    RemoteConsoleClient admin(consolePort);
    EXPECT_TRUE(admin.connected());
    EXPECT_TRUE(child.running()) << readFile(out);
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);

    const std::string written = readFile(out);
    EXPECT_EQ(written.rfind("Starting tarvos-ded ...\n", 0), 0u);
    EXPECT_EQ(written.find('\x1b'), std::string::npos) << "no terminal screen";
    std::string errors;
    for (const std::string& line : linesOf(written)) {
        if (line.rfind("Error", 0) == 0)
            errors += line + "\n";
        EXPECT_EQ(line.find("Server settings"), std::string::npos) << line;
        // The blank lines that clear a console's screen after a level's load clear nothing in a file.
        EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << "a blank line";
    }
    // The server runs only the lines meant for it: not the game's profile line either.
    EXPECT_EQ(errors, "");
    expectEventLogsWhole();
}

// A damaged settings line's errors are in the program log, where an admin looks after the run, once each.
TEST_F(ServerSystem, AFailedSettingsLinesErrorsReachTheProgramLogOnce) {
    root.write("Mods/TARVOS/Settings/AdminSettings.con", "admin.enableRemoteConsole admin Secret42 " +
                                                              std::to_string(consolePort) + "\nbogus\x1b.line 1\n");
    const fs::path out = work.path() / "out.txt";
    ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(child.started());
    // The remote console is up last: after it, every start-up script has run.
    EXPECT_TRUE(eventually([&] { return RemoteConsoleClient(consolePort).connected(); })) << readFile(out);
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
    const std::string log = readFile(programLog());
    for (const std::string& line : {std::string("Settings/AdminSettings.con (2): bogus?.line 1\n"),
             std::string("Settings/AdminSettings.con: Unknown object or method!\n")}) {
        const std::size_t at = log.find(line);
        EXPECT_NE(at, std::string::npos) << line << log;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "once: " << line;
        EXPECT_NE(readFile(out).find(line), std::string::npos) << "and on the console, as before";
    }
}

TEST_F(ServerSystem, TwoStartsWithinAMinuteKeepBothEventLogsAndTheFirstProgramLog) {
    // Both starts in one minute of the clock, so that the event log's minute-stamped name is taken.
    while (std::chrono::system_clock::now().time_since_epoch() % std::chrono::minutes(1) > std::chrono::seconds(45))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const fs::path out = work.path() / ("out" + std::to_string(run) + ".txt");
        ChildProcess child =
            ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
        ASSERT_TRUE(child.started());
        // Up once this run's log holds its round's settings.
        EXPECT_TRUE(eventually([&] {
            const std::vector<fs::path> logs = eventLogs();
            return logs.size() == static_cast<std::size_t>(run) + 1 &&
                   std::all_of(logs.begin(), logs.end(),
                       [](const fs::path& log) { return readFile(log).find("</gw:server>") != std::string::npos; });
        })) << readFile(out);
        child.signal(SIGTERM);
        EXPECT_EQ(child.wait(), 0);
    }
    const std::vector<fs::path> eventLogs = this->eventLogs();
    ASSERT_EQ(eventLogs.size(), 2u);
    EXPECT_EQ(eventLogs[0].filename().string().size() + 2, eventLogs[1].filename().string().size())
        << "the second adds the seconds: " << eventLogs[1];
    EXPECT_GE(expectEventLogsWhole(), 2u) << "a round in each";
    const fs::path previous = programLog(".log.1");
    ASSERT_FALSE(previous.empty()) << "the first run's program log is kept";
    EXPECT_EQ(previous.filename().string(), programLog().filename().string() + ".1");
    for (const fs::path& log : {previous, programLog()}) {
        const std::vector<std::string> lines = linesOf(readFile(log));
        ASSERT_FALSE(lines.empty()) << log;
        EXPECT_EQ(lines[0].rfind("Version ", 0), 0u) << "each holds one run: " << log;
        EXPECT_EQ(stopLines(log), std::vector<std::string>{"Server stopping: SIGTERM received"}) << log;
    }
}

// Eight sessions that close with their replies still to come, then a guesser at 127.0.0.2 that keeps eight
// connections guessing: the administrator at 127.0.0.1 gets in each time, at once.
TEST_F(ServerSystem, SessionsThatCloseEarlyAndAGuesserNeverKeepTheAdministratorOutOfItsRemoteConsole) {
    const fs::path out = work.path() / "out.txt";
    ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(child.started());
    const auto adminGetsIn = [&] {
        RemoteConsoleClient admin(consolePort);
        if (!admin.connected() || !admin.login("admin", "Secret42"))
            return false;
        const std::vector<std::string> reply = admin.request("ConsoleMessage", {"game.listMaps"});
        return reply.size() == 1 && reply[0].rfind(kListMaps[0], 0) == 0;
    };
    ASSERT_TRUE(adminGetsIn()) << readFile(out);

    for (int session = 0; session < 8; ++session) {
        RemoteConsoleClient early(consolePort);
        ASSERT_TRUE(early.login("admin", "Secret42"));
        ASSERT_TRUE(early.sendRequests("ConsoleMessage", {"game.listMaps"}, 50));
    }
    EXPECT_TRUE(adminGetsIn()) << "the closed sessions still hold the places";

    {
        RemoteConsoleGuesser guesser(consolePort, "127.0.0.2", 8);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_TRUE(adminGetsIn()) << attempt << " after " << guesser.guesses() << " guesses";
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        EXPECT_GT(guesser.guesses(), 8);
    }
    EXPECT_TRUE(child.running()) << readFile(out);
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
}

TEST_F(ServerSystem, WithoutItsDataFolderItSaysWhereItLookedAndHowToGiveOneAndFails) {
    // A copy of the program with no data folder beside it.
    const fs::path program = work.path() / "bin/tarvos-ded";
    fs::create_directories(program.parent_path());
    fs::copy_file(TARVOS_DED_PROGRAM, program);
    const struct {
        std::vector<std::string> arguments;
        std::string folder;
    } cases[] = {{{}, (work.path() / "bin/Data").string()},
        {{"--data", (work.path() / "none").string()}, (work.path() / "none").string()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path out = work.path() / "out.txt";
        ChildProcess child = ChildProcess::withOutputTo(out.string(), program.string(), c.arguments, environment());
        EXPECT_EQ(child.wait(), 1);
        const std::string said = readFile(out);
        EXPECT_NE(said.find("The data folder \"" + c.folder + "\" was not found."), std::string::npos) << said;
        EXPECT_NE(said.find("--data DIR"), std::string::npos) << "and both ways to give one";
        EXPECT_NE(said.find("TARVOS_DATA_DIR"), std::string::npos);
    }
}

}  // namespace
}  // namespace tarvos::test
