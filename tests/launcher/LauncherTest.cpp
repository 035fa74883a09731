// The expansion launcher with a stand-in game in a temporary folder and the fake display: where it finds the
// game, when it shields the screen, that it waits for the old game and for the new one's start, and what ends it
// without a launch; the program's status, and the real game failing its start under it.
#include "launcher/Launcher.h"

#include "platform/host/HeadlessDisplay.h"
#include "platform/host/ServerProcess.h"
#include "platform/mac/PSL.h"
#include "platform/mac/Preferences.h"
#include "platform/mac/client/GameProcess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace tarvos::launcher {
namespace {

namespace fs = std::filesystem;
using tarvos::test::eventually;
using tarvos::test::readFile;
using tarvos::test::ScopedEnv;

constexpr LauncherTimes kShortTimes{500, 5000, 10};

class Launcher : public testing::Test {
protected:
    Launcher() {
        fs::create_directories(dir.path() / "Data");
        tarvos::host::installDisplay(&display);
        PSL::SetAlertsWait(false);
    }
    ~Launcher() override {
        for (const std::string& game : games)
            for (int pid : tarvos::host::processesOfFile(game)) {
                tarvos::host::terminateProcess(pid);
                eventually([&] { return tarvos::host::processesOfFile(game).empty(); });
            }
        tarvos::host::installDisplay(nullptr);
    }
    // The stand-in game at the path inside the folder.
    std::string placeGame(const std::string& relative) {
        const fs::path path = dir.path() / relative;
        fs::create_directories(path.parent_path());
        fs::copy_file(TARVOS_GAME_STANDIN, path);
        games.push_back(path.string());
        return path.string();
    }
    std::string log() { return readFile(logPath); }
    // The launch, with the alert it showed (the alert's texts go to standard error).
    OSStatus launch(const std::string& text, bool fullScreen, std::string& alert) {
        ExpansionLauncher launcher(dir.path().string(), kShortTimes);
        testing::internal::CaptureStderr();
        const OSStatus result = launchFor(launcher, text, fullScreen);
        alert = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(launcher.shieldShown());
        return result;
    }
    bool shieldWasShown() const {
        return std::any_of(display.log.begin(), display.log.end(),
            [](const std::string& entry) { return entry.rfind("black ", 0) == 0; });
    }

    tarvos::test::TempDir dir;
    fs::path logPath = dir.path() / "game.log";
    ScopedEnv logEnv{"TARVOS_STANDIN_LOG", logPath.string()};
    // Where the game writes its process-id file at the end of its start.
    ScopedEnv dataEnv{"TARVOS_DATA_DIR", (dir.path() / "Data").string()};
    tarvos::host::HeadlessDisplay display;
    std::vector<std::string> games;
};

TEST_F(Launcher, TheGameIsFoundBesideItOrInTheFirstFolderThatHoldsOne) {
    std::string game;
    EXPECT_EQ(FindGameApplication(dir.path().string(), game), kErrNoMoreItems);
    std::string alert;
    EXPECT_EQ(launch("", false, alert), kErrNoMoreItems);
    EXPECT_NE(alert.find("Could not find application. (Result code: -1417)"), std::string::npos) << alert;
    EXPECT_NE(alert.find(kAlertTitle), std::string::npos) << alert;

    placeGame("tarvos-1.1/tarvos");
    placeGame("tarvos-1.0/tarvos");
    ASSERT_EQ(FindGameApplication(dir.path().string(), game), 0);
    EXPECT_EQ(game, (dir.path() / "tarvos-1.0/tarvos").string());
    placeGame("tarvos");
    ASSERT_EQ(FindGameApplication(dir.path().string(), game), 0);
    EXPECT_EQ(game, (dir.path() / "tarvos").string());
}

TEST_F(Launcher, NoTextStartsTheExpansionWithoutAShieldAndATextUnderOneInFullScreen) {
    const std::string game = placeGame("tarvos");
    std::string alert;
    ASSERT_EQ(launch("", true, alert), 0) << alert;
    ASSERT_TRUE(eventually([&] { return log() == "started +game RIrez1\n"; })) << log();
    EXPECT_FALSE(shieldWasShown());
    EXPECT_EQ(display.windowCount(), 0u);

    for (int pid : tarvos::host::processesOfFile(game))
        tarvos::host::terminateProcess(pid);
    ASSERT_TRUE(eventually([&] { return tarvos::host::processesOfFile(game).empty(); }));
    ASSERT_EQ(launch("+game tarvos +restart 1", true, alert), 0) << alert;
    EXPECT_TRUE(shieldWasShown());
    EXPECT_EQ(display.windowCount(), 0u);  // gone once the game runs
    ASSERT_TRUE(eventually([&] { return log().find("started +game tarvos +restart 1\n") != std::string::npos; }));

    display.log.clear();
    for (int pid : tarvos::host::processesOfFile(game))
        tarvos::host::terminateProcess(pid);
    ASSERT_TRUE(eventually([&] { return tarvos::host::processesOfFile(game).empty(); }));
    ASSERT_EQ(launch("+game tarvos", false, alert), 0) << alert;
    EXPECT_FALSE(shieldWasShown());
}

TEST_F(Launcher, TheLaunchWaitsForTheOldGameAndGivesUpOnOneThatNeverEnds) {
    const std::string game = placeGame("tarvos");
    ASSERT_EQ(tarvos::host::spawnDetached(game, {}, "TARVOS_LAUNCH_CMDLINE", "old", "/dev/null"), 0);
    ASSERT_TRUE(eventually([&] { return log() == "started old\n"; }));
    std::thread ender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int pid : tarvos::host::processesOfFile(game))
            tarvos::host::terminateProcess(pid);
    });
    std::string alert;
    const OSStatus result = launch("+game new", true, alert);
    ender.join();
    ASSERT_EQ(result, 0) << alert;
    ASSERT_TRUE(eventually([&] { return log() == "started old\nended\nstarted +game new\n"; })) << log();

    // This one never ends by itself: after the wait the shield goes, the time-out alert shows, nothing starts.
    display.log.clear();
    const OSStatus timedOut = launch("+game newer", true, alert);
    EXPECT_EQ(timedOut, kErrTimedOut);
    EXPECT_NE(alert.find("Could not launch application. (Result code: -1712)"), std::string::npos) << alert;
    EXPECT_TRUE(shieldWasShown());
    EXPECT_EQ(display.windowCount(), 0u);
    EXPECT_EQ(log().find("newer"), std::string::npos);
}

TEST_F(Launcher, AGameThatEndsAtItsStartIsReportedAndOneThatCameThroughItIsNotWaitedFor) {
    const std::string game = placeGame("tarvos");
    std::string alert;
    EXPECT_EQ(launch("+game missing", true, alert), kErrGameFailedToStart);
    EXPECT_NE(alert.find("The game ended at its start with status 1"), std::string::npos) << alert;
    EXPECT_TRUE(shieldWasShown());

    // The stand-in writes its process-id file at once: the launch ends long before the wait's 5 s.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(launch("+game tarvos", false, alert), 0) << alert;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_TRUE(MacGameRuns(game));
}

TEST_F(Launcher, TheDisplayModeComesFromTheGamesPreferences) {
    const fs::path prefs = dir.path() / "preferences";
    ScopedEnv prefsEnv{"TARVOS_PREFS_FILE", prefs.string()};
    struct Case {
        const char* file;
        bool fullScreen;
    };
    const Case cases[] = {{"", true}, {"number \"GameDisplayMode\" 2\n", false},
        {"number \"GameDisplayMode\" 1\n", true}, {"string \"GameDisplayMode\" \"2\"\n", true}};
    for (const Case& c : cases) {
        std::ofstream(prefs) << c.file;
        PSL::ForgetPreferences();
        EXPECT_EQ(fullScreenPreferred(), c.fullScreen) << c.file;
    }
    PSL::ForgetPreferences();
}

TEST_F(Launcher, TheProgramRefusesATextItWouldCutAndEndsOnAQuitBeforeTheLaunch) {
    const fs::path launcher = dir.path() / "expansion-launcher";
    fs::copy_file(TARVOS_LAUNCHER_PROGRAM, launcher);
    placeGame("tarvos");
    const std::map<std::string, std::string> env{{"TARVOS_HEADLESS", "1"},
        {"TARVOS_PREFS_FILE", (dir.path() / "none").string()}, {"TARVOS_LAUNCH_CMDLINE", std::string(4095, 'x')}};
    auto run = [&](const std::map<std::string, std::string>& environment) {
        const fs::path out = dir.path() / "launcher.out";
        fs::remove(out);
        auto child = tarvos::test::ChildProcess::withOutputTo(out.string(), launcher.string(), {}, environment);
        EXPECT_EQ(child.wait(), 1);
        return readFile(out);
    };
    EXPECT_NE(run(env).find("longer than 4094 bytes"), std::string::npos);
    auto longer = env;
    longer["TARVOS_LAUNCH_CMDLINE"] = std::string(5000, 'x');
    EXPECT_NE(run(longer).find("longer than"), std::string::npos);
    EXPECT_EQ(log(), "");

    // A text that fits is handed on whole, under the shield of SDL's dummy driver (the offscreen one loads OpenGL
    // libraries that the leak checker blames).
    auto fits = env;
    fits.erase("TARVOS_HEADLESS");
    fits["SDL_VIDEODRIVER"] = "dummy";
    fits["TARVOS_LAUNCH_CMDLINE"] = "+game tarvos " + std::string(4094 - 13, 'y');
    auto started =
        tarvos::test::ChildProcess::withOutputTo((dir.path() / "fits.out").string(), launcher.string(), {}, fits);
    EXPECT_EQ(started.wait(), 0);
    EXPECT_TRUE(eventually([&] { return log() == "started " + fits["TARVOS_LAUNCH_CMDLINE"] + "\n"; }));

    // While it waits for that game to end, a quit request ends it without a launch.
    fits["TARVOS_LAUNCH_CMDLINE"] = "+game later";
    auto child =
        tarvos::test::ChildProcess::withOutputTo((dir.path() / "quit.out").string(), launcher.string(), {}, fits);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(std::chrono::seconds(5)), 0);
    EXPECT_EQ(log().find("later"), std::string::npos);
}

// The program says why it started nothing and ends with status 1: no game beside it, or a game that failed its start.
TEST_F(Launcher, TheProgramEndsWithAFailureWhenItStartedNoGame) {
    const fs::path launcher = dir.path() / "expansion-launcher";
    fs::copy_file(TARVOS_LAUNCHER_PROGRAM, launcher);
    const auto run = [&](const std::string& text, std::string& said) {
        const fs::path out = dir.path() / "launcher.out";
        fs::remove(out);
        auto child = tarvos::test::ChildProcess::withOutputTo(out.string(), launcher.string(), {},
            {{"TARVOS_HEADLESS", "1"}, {"TARVOS_PREFS_FILE", (dir.path() / "none").string()},
                {"TARVOS_LAUNCH_CMDLINE", text}});
        const int status = child.wait(std::chrono::seconds(30));
        said = readFile(out);
        return status;
    };
    std::string said;
    EXPECT_EQ(run("+game tarvos", said), 1);
    EXPECT_NE(said.find("Could not find application"), std::string::npos) << said;
    placeGame("tarvos");
    EXPECT_EQ(run("+game missing", said), 1);
    EXPECT_NE(said.find("ended at its start with status 1"), std::string::npos) << said;
}

// The game itself, beside the launcher, asked for a mod the demo lacks: it ends at its start, the launcher says so.
TEST_F(Launcher, TheRealGameWithAModItLacksFailsItsStartAndTheLauncherSaysSo) {
    const fs::path launcher = dir.path() / "expansion-launcher";
    fs::copy_file(TARVOS_LAUNCHER_PROGRAM, launcher);
    fs::create_symlink(TARVOS_GAME_PROGRAM, dir.path() / "tarvos");
    fs::copy(TARVOS_DEMO_DATA, dir.path() / "Data", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path out = dir.path() / "launcher.out";
    auto child = tarvos::test::ChildProcess::withOutputTo(out.string(), launcher.string(), {},
        {{"TARVOS_HEADLESS", "1"}, {"SDL_VIDEODRIVER", "dummy"}, {"TARVOS_PREFS_FILE", (dir.path() / "none").string()},
            {"TARVOS_DATA_DIR", (dir.path() / "Data").string()}});
    EXPECT_EQ(child.wait(std::chrono::seconds(60)), 1);
    EXPECT_NE(readFile(out).find("The game ended at its start with status"), std::string::npos) << readFile(out);
}

}  // namespace
}  // namespace tarvos::launcher
