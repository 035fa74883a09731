// The relaunch: its command line, the saving and shut-down before it, and the mods it may name.
#include "game/app/Relaunch.h"
#include "tests/game/app/SetupFixture.h"
#include "tests/support/DebugCapture.h"
#include "world/api/IObjectManager.h"

namespace tarvos::test {
namespace {

// The same tests run in the game and the server build; kServerBuild picks the expected result
// wherever the two differ.
class Relaunch : public SetupFixture {};

TEST_F(Relaunch, TheGameNamesItsModTheServerKeepsServing) {
    ASSERT_TRUE(setup().start("+game RIrez1 +makeArchive x"));
    setup().restartTarvosexe("+joinServer 10.0.0.5", "");
    // The server's line carries +dedicated 1 and no +game, while the game's opens with the mod it
    // was started with. The caller's arguments follow these options.
    const std::string line =
        kServerBuild ? "+restart 1 +dedicated 1 +joinServer 10.0.0.5" : "+game RIrez1 +restart 1 +joinServer 10.0.0.5";
    // The whole filtered log is compared, so the new process must be started before this one
    // exits, and nothing else may be asked of the shell. The exit code is 1 here, but 0 when
    // nothing is relaunched.
    EXPECT_EQ(logOf({"shell."}), (CallLog{"shell.relaunchSelf " + line, "shell.exitProcess 1"}));
    EXPECT_EQ(pidFile(), "-1");
    EXPECT_EQ(logOf({"serverSettings."}), CallLog{"serverSettings.saveAdminSettings"});
    const CallLog hosts{"frontEnd.stopHostMatchmaking matchnet", "frontEnd.stopHostMatchmaking lan"};
    EXPECT_EQ(logOf({"frontEnd.stopHost"}), kServerBuild ? hosts : CallLog{});
}

TEST_F(Relaunch, TheServersOverlayFolderIsPassedOn) {
    ASSERT_TRUE(setup().start("+overlayPath srv/one +makeArchive x"));
    setup().restartTarvosexe("+x 1", "");
    // The server adds the closing slash, srv/one becoming srv/one/; the game ignores the option
    // and keeps an empty path.
    EXPECT_EQ(setup().getOverlayPath(), kServerBuild ? "srv/one/" : "");
    const std::string line =
        kServerBuild ? "+restart 1 +dedicated 1 +x 1 +overlayPath 'srv/one/'" : "+game TARVOS +restart 1 +x 1";
    EXPECT_EQ(logOf({"shell.relaunchSelf"}), CallLog{"shell.relaunchSelf " + line});
    // Three dashes and an empty quoted path both mean that no overlay is used.
    for (const char* none : {"+overlayPath --- +makeArchive x", "+overlayPath '' +makeArchive x"}) {
        ASSERT_TRUE(setup(parts()).start(none));
        EXPECT_FALSE(setup().useOverlayPath()) << none;
    }
}

// A relaunch asked for after a quit (a window close, the console's quit, the Exit button, a scripted run's last
// frame, in the same frame) would start the program again and lose the quit: the quit wins, nothing is shut down.
TEST_F(Relaunch, AQuitAskedForFirstWinsOverARelaunch) {
    const struct {
        const char* source;
        void (*ask)(quor::gw::Setup&);
    } quits[] = {
        {"the window closed or the Exit button", [](quor::gw::Setup& s) { s.setQuit(true); }},
        {"the console's quit", [](quor::gw::Setup& s) { s.requestQuit("the console's quit command"); }},
    };
    for (const auto& quit : quits) {
        SCOPED_TRACE(quit.source);
        // Each way of quitting needs a fresh application, since the first one's quit flag would
        // otherwise decide the second round.
        ASSERT_TRUE(setup(parts()).start("+makeArchive x"));
        log.clear();
        quit.ask(setup());
        setup().restartTarvosexe("+goToInterface 0", "");
        EXPECT_EQ(logOf({"shell.", "serverSettings."}), CallLog{});
        EXPECT_TRUE(setup().getQuit());
    }
}

TEST_F(Relaunch, ExitAtRestartSavesShutsDownAndStartsNothing) {
    setup().mode().setDedicated(true);
    ASSERT_TRUE(setup().engine().initEngine());
    // Drops what engine start-up logged, so the checks below see only what the relaunch request
    // caused.
    log.clear();
    setup().setExitAtRestart(true);
    DebugCapture capture;
    setup().restartTarvosexe("+reconnectPassword 1234", "RIrez1");
    EXPECT_EQ(logOf({"shell."}), CallLog{"shell.exitProcess 0"});
    EXPECT_EQ(stopRecords(capture), onlyInTheServer("Server stopping: relaunch requested, and exit at restart is on"))
        << "the reason only, never the arguments";
    EXPECT_TRUE(logged("serverSettings.saveAdminSettings"));
    EXPECT_TRUE(logged("network.release"));
    // With the network's release above, this shows that the engine was really closed before the
    // exit.
    EXPECT_EQ(quor::tal2::world::objectManager, nullptr);
    EXPECT_EQ(setup().relaunch().getQuitEvent(), nullptr);
    EXPECT_FALSE(std::filesystem::exists("TARVOS.pid")) << "the process ends cleanly";
}

TEST_F(Relaunch, OnlyAnInstalledModWithAPlainNameIsNamed) {
    // nextMod is set beforehand and argument is passed with the call; a non-empty nextMod is
    // preferred. A refused name does not stop the relaunch: the running mod, TARVOS, is named
    // instead and one error is reported.
    struct Case {
        const char* nextMod;
        const char* argument;
        const char* named;  // in the game's command line
        bool refused;
    } cases[] = {
        {"", "rirez2", "rirez2", false},
        {"RIrez1", "rirez2", "RIrez1", false},  // the mod a server announced wins
        {"RIrez1 +password y", "", "TARVOS", true},
        {"Unknown", "", "TARVOS", true},
        {"", "../TARVOS", "TARVOS", true},
        {"", "", "TARVOS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nextMod) + " | " + c.argument);
        log.clear();
        // A new application for each case, so that no mod set by an earlier one is left over.
        setup(parts()).setNextModForClientRestart(c.nextMod);
        DebugCapture capture;
        setup().restartTarvosexe("", c.argument);
        EXPECT_EQ(capture.errors().size(), c.refused ? 1u : 0u);
        // The server's command line names no mod, so there only the count of errors can be
        // checked.
        if (!kServerBuild) {
            // The blank at the end stays because the caller's arguments, which would follow it,
            // are empty.
            EXPECT_EQ(logOf({"shell.relaunchSelf"}),
                CallLog{std::string("shell.relaunchSelf +game ") + c.named + " +restart 1 "});
        }
    }
}

TEST(RelaunchLine, IsCutBeforeTheOverlay) {
    const std::string line = quor::gw::relaunchCommandLine(false, "m", std::string(2000, 'x'), "o/");
    // The cut applies to everything before the overlay option, which is then added whole: 1023
    // characters plus the 18 of the option make 1041. A long argument therefore cannot push the
    // overlay path out or break its closing quote.
    EXPECT_EQ(line.size(), 1023u + std::string(" +overlayPath 'o/'").size());
    EXPECT_TRUE(quor::gw::isPlainModId("Mod_2-b"));
    // Blanks, plus signs, quotes and path characters would change the command line or leave the
    // mods folder; the last entry shows that bytes outside ASCII are refused as well.
    for (const char* bad : {"", "a b", "a+b", "a/b", "..", "a'b", "\xE9t\xE9"})
        EXPECT_FALSE(quor::gw::isPlainModId(bad)) << bad;
}

}  // namespace
}  // namespace tarvos::test
