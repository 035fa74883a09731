// The main dialog with fake pages and a stand-in server beside the data folder: starting writes the three
// settings scripts and launches one server, the once-a-second check takes over, notices the end and restarts.
#include "setup/MainDialog.h"

#include "platform/host/ServerProcess.h"
#include "platform/host/Process.h"
#include "platform/mac/ServerProcess.h"
#include "setup/SetupEntry.h"
#include "setup/SettingsFiles.h"
#include "tests/fakes/FakeSetupPages.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/MemoryCharacterScreen.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScriptedClock.h"
#include "tests/support/TempDir.h"

#include "platform/mac/Nibs.h"
#include "platform/mac/PSL.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace tarvos::setup {
namespace {

namespace fs = std::filesystem;
namespace tui = tarvos::host::tui;
using tarvos::test::eventually;
using tarvos::test::readFile;

// Binary mode writes the text byte for byte, so the "\r\n" and the missing last line end that some
// tests put in a file arrive as given. The stream is a temporary that closes at the end of the
// statement, so the file is complete when put returns.
void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Set by the factory in fakePages when the dialog builds its pages, so it can be used only after
// open(). A later open() replaces it.
tarvos::test::FakeMapsPage* gMaps = nullptr;
tarvos::test::FakeAdvancedPage* gAdvanced = nullptr;

// Three of the five entries have no factory, so the tests reach just the Maps and Advanced fakes.
// The factories keep the pointer of the page they make, which lets a test change what a page
// reports while the dialog runs.
std::vector<SetupPage> fakePages() {
    return {{130, "TABTITLE_GENERAL", true, nullptr},
        {133, "Mods / Maps", false, [] () -> CSettingsTab* { return gMaps = new tarvos::test::FakeMapsPage(); }},
        {131, "TABTITLE_GAMEPLAY", true, nullptr},
        {132, "TABTITLE_ADVANCED", true, [] () -> CSettingsTab* { return gAdvanced = new tarvos::test::FakeAdvancedPage(); }},
        {137, "IP Settings", false, nullptr}};
}

// The dialog with its alerts answered from a script.
class TestDialog : public CDedicatedServerDlg {
public:
    using CDedicatedServerDlg::CDedicatedServerDlg;
    // Returns at once, so a question needs no user. The caption is dropped, while text and type
    // are recorded at the same index of the two vectors.
    int MessageBoxA(const char* text, const char*, unsigned type) override {
        alerts.emplace_back(text);
        types.push_back(type);
        return answer;
    }
    // Grows over the whole test and is not cleared, so an expected size counts the alerts since
    // open().
    std::vector<std::string> alerts;
    std::vector<unsigned> types;
    // Stays in force until a test changes it. In these tests 1 lets the dialog go on and 2
    // declines.
    int answer = 1;
};

class MainDialog : public testing::Test {
protected:
    // The order matters: the folders must exist before the copy and the change of directory, and
    // the nib must be defined before a window can be made from it. A failed ASSERT here skips the
    // test body, but TearDown still runs, which is why the previous directory is saved early.
    void SetUp() override {
        fs::create_directories(data);
        fs::create_directories(dir.path() / "docs");
        fs::copy_file(TARVOS_SERVER_STANDIN, dir.path() / "tarvos-ded");
        previous = fs::current_path();
        fs::current_path(data);
        DefineSetupNib();
        void* nib = nullptr;
        ASSERT_EQ(PSL::CreateNibReference("DSS", &nib), 0);
        PSL::RegisterNib(nib);
        void* made = nullptr;
        ASSERT_EQ(PSL::CreateWindowFromNib("MainDialog", &made), 0);
        PSL::UnregisterNib(nib);
        window = static_cast<WindowRef>(made);
    }
    // Servers outlive the dialog, so they are stopped here. MacQuitServer returns 0 as long as it
    // had a server to stop; each round then waits up to five seconds for it to go before asking
    // again.
    void TearDown() override {
        while (MacQuitServer() == 0)
            eventually([] { return !MacFindServerProcess(0); }, std::chrono::seconds(5));
        // Done here because the members, the temporary folder among them, are destroyed after
        // TearDown; the process should not still be standing in that folder.
        fs::current_path(previous);
    }
    // Files the pages are to load must be in place before this call, since Create loads them. The
    // fakes get their lines after Create, so these are what the next start writes, and a test can
    // change them again before a later start.
    TestDialog& open() {
        dialog = std::make_unique<TestDialog>(&window, fakePages());
        dialog->m_pauseMs = 0;
        dialog->Create(102, nullptr);
        gMaps->argument = "+game tarvos";
        gMaps->otherLines = "Game.addLevel demo GPM_CQ tarvos\n";
        gAdvanced->serverLines = "game.serverName x\n";
        gAdvanced->otherLines = "admin.enableAutoKick 1\n";
        return *dialog;
    }
    // Read from the control itself, so it shows what the user would see and not what the dialog
    // believes.
    std::string title() { return dialog->m_startButton.m_control->title(); }
    // Reads the per-user copy under docs, not the one in the data folder.
    std::string settings(const char* name) { return readFile(settingsDir / name); }
    // Counts processes by the program file they run, a second view beside MacFindServerProcess.
    // The path is relative, so it holds only while Data is the working directory.
    int serverCount() { return static_cast<int>(tarvos::host::processesOfFile("../tarvos-ded").size()); }
    // Starts a server behind the dialog's back. The wait is needed because the launch can return
    // before the new process can be found. A failed ASSERT leaves just this helper, not the
    // calling test.
    void startByHand() {
        ASSERT_EQ(MacLaunchServer("+game tarvos"), 0);
        ASSERT_TRUE(eventually([] { return MacFindServerProcess(0); }));
    }
    // SIGKILL cannot be caught, so the server ends without any orderly shutdown, as in a crash.
    // The loop goes on until no server is found.
    void killServers() {
        int pid = 0;
        while (MacFindServerProcess(0, &pid)) {
            kill(pid, SIGKILL);
            eventually([&] {
                int now = 0;
                // Waits until this pid is gone. Another pid also ends the wait, and the outer loop
                // then kills that one; without the wait the same dying process would be found and
                // killed again.
                return !MacFindServerProcess(0, &now) || now != pid;
            });
        }
    }

    // Declared first because data, settingsDir and documents are initialised from its path, and
    // members are initialised in the order of declaration.
    tarvos::test::TempDir dir;
    fs::path data = dir.path() / "Data";
    fs::path settingsDir = dir.path() / "docs/Tarvos/Mods/TARVOS/Settings";
    tarvos::test::ScopedEnv documents{"TARVOS_DOCUMENTS_DIR", (dir.path() / "docs").string()};
    fs::path previous;
    tarvos::test::MemoryCharacterScreen screen{24, 80};
    tarvos::test::ScriptedClock clock;
    // Holds on to the screen and the clock, so it stands after them and is destroyed before them.
    tui::Session session{screen, 24, 80, clock};
    WindowRef window = nullptr;
    // Declared last, so it is destroyed first, while the window, the session and the folder still
    // exist.
    std::unique_ptr<TestDialog> dialog;
};

TEST_F(MainDialog, AnEmptyCycleStopsTheStartWithThePagesMessage) {
    TestDialog& d = open();
    EXPECT_EQ(title(), "BUTTON_START_SERVER");  // no lexicon: the key
    EXPECT_EQ(gMaps->GetName(), "Mods / Maps");
    EXPECT_EQ(gAdvanced->GetName(), "TABTITLE_ADVANCED");
    gMaps->notReady = "ALERT_NOMAP";
    d.OnOK();
    EXPECT_EQ(d.alerts, std::vector<std::string>{"ALERT_NOMAP"});
    // Not even the folder was made: the pages are asked whether they are ready before anything is
    // written.
    EXPECT_FALSE(fs::exists(settingsDir));
    EXPECT_FALSE(d.serverRunning());
    EXPECT_EQ(serverCount(), 0);
}

// OnOK is both start and stop. The first call finds no server running and starts one, the second
// stops it.
TEST_F(MainDialog, AStartWritesTheScriptsAndRunsOneServerThatAStopEnds) {
    TestDialog& d = open();
    d.OnOK();
    EXPECT_TRUE(d.alerts.empty());
    EXPECT_EQ(settings("ServerSettings.con"), "game.serverName x\n");
    EXPECT_EQ(settings("AdminSettings.con"), "admin.enableAutoKick 1\n");
    EXPECT_EQ(settings("MapList.con"), "Game.addLevel demo GPM_CQ tarvos\n");
    for (const char* name : {"ServerSettings.con", "AdminSettings.con", "MapList.con"})
        EXPECT_EQ(fs::status(settingsDir / name).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(d.serverRunning());
    EXPECT_EQ(title(), "Stop Server");
    ASSERT_TRUE(eventually([&] { return readFile(data / "tarvos-ded.out").find("\nlaunch") != std::string::npos; }));
    // The text is the Maps page's argument "+game tarvos" with the restart and dedicated switches
    // added by the dialog.
    EXPECT_NE(readFile(data / "tarvos-ded.out").find("launch +game tarvos +restart 1 +dedicated 1\n"), std::string::npos);
    EXPECT_EQ(serverCount(), 1);

    d.OnOK();
    EXPECT_EQ(title(), "Start Server");
    EXPECT_TRUE(eventually([] { return !MacFindServerProcess(0); }));
}

// The file the server would read is the one the pages start from and the start rewrites: the per-user one, else
// the data folder's; every line the pages do not set is kept.
TEST_F(MainDialog, AStartKeepsEveryLineThePagesDoNotSetOfTheFileTheServerWouldRead) {
    // No page sets enableRemoteConsole, so that line must survive. The Advanced fake sets
    // enableAutoKick to 1, so the old 0 must go.
    const std::string adminLines = "admin.enableRemoteConsole op \"pw\" 4711\nadmin.enableAutoKick 0\n";
    const fs::path shipped = data / "Mods/TARVOS/Settings";
    fs::create_directories(shipped);
    put(shipped / "ServerSettings.con", "game.serverName \"Tarvos demo\"\ngame.serverEventLogging 1\nrem shipped\n");
    put(shipped / "AdminSettings.con", adminLines);
    TestDialog& d = open();
    d.OnOK();
    ASSERT_TRUE(d.serverRunning());
    // The pages' lines come first, then the kept lines in their old order. The name "Tarvos demo"
    // gives way to x because the page sets that keyword.
    EXPECT_EQ(settings("ServerSettings.con"), "game.serverName x\ngame.serverEventLogging 1\nrem shipped\n");
    EXPECT_EQ(settings("AdminSettings.con"), "admin.enableAutoKick 1\nadmin.enableRemoteConsole op \"pw\" 4711\n");
    d.OnOK();
    ASSERT_TRUE(eventually([] { return !MacFindServerProcess(0); }));

    // From then on the per-user file counts; the address and port belong to the IP page, the welcome lines to
    // the General page.
    put(settingsDir / "ServerSettings.con",
        "game.serverIP 127.0.0.1\r\ngame.serverPort 30057\ngame.matchnetLANPort 22005\n"
        "Game.setServerWelcomeMessage 0 \"hi\"\nGAME.SERVERNAME \"old\"\ngame.serverEventLogging 0");
    d.OnOK();
    ASSERT_TRUE(d.serverRunning());
    // The upper-case GAME.SERVERNAME is dropped, so keywords match in any case. The address, port
    // and welcome lines go although no fake writes them. Event logging 0, not the data folder's 1,
    // shows which file was read, and its missing line end was added.
    EXPECT_EQ(settings("ServerSettings.con"), "game.serverName x\ngame.matchnetLANPort 22005\ngame.serverEventLogging 0\n");
}

// A line an admin appends to a written file stays a line of its own: every file ends with a line end.
TEST(SettingsFiles, AWrittenFileEndsWithALineEnd) {
    tarvos::test::TempDir dir;
    const std::string folder = dir.path().string() + "/";
    std::string error;
    for (const char* text : {"game.serverPort 30057", "game.serverPort 30057\n", ""}) {
        ASSERT_TRUE(writeSettingsFile(folder, "ServerSettings.con", text, error)) << error;
        const std::string written = dir.read("ServerSettings.con");
        // The first two texts give the same file, so a line end is added only where it is missing.
        // Empty text stays an empty file and gains no blank line.
        EXPECT_EQ(written, *text ? "game.serverPort 30057\n" : "") << text;
    }
}

TEST_F(MainDialog, TheCheckTakesOverAServerAndNoticesItsEnd) {
    TestDialog& d = open();
    startByHand();
    d.OnTimer(1);
    EXPECT_TRUE(d.serverRunning());
    EXPECT_EQ(title(), "Stop Server");

    // It ended before the stop: the quit fails and the button keeps its title until the next check.
    killServers();
    d.OnOK();
    EXPECT_TRUE(d.serverRunning());
    EXPECT_EQ(title(), "Stop Server");
    d.CheckRunningProcess();
    EXPECT_FALSE(d.serverRunning());
    EXPECT_EQ(title(), "Start Server");
}

TEST_F(MainDialog, AKilledServerIsRestartedWithTheCurrentSettings) {
    TestDialog& d = open();
    d.m_autoRestart.SetCheck(1);
    d.OnOK();
    ASSERT_TRUE(d.serverRunning());
    int first = 0;
    ASSERT_TRUE(MacFindServerProcess(0, &first));
    // Changed after the first start, so finding GPM_TDM in the file later proves that the restart
    // saved the pages again.
    gMaps->otherLines = "Game.addLevel demo GPM_TDM tarvos\n";
    killServers();
    d.CheckRunningProcess();
    EXPECT_TRUE(d.serverRunning());
    EXPECT_EQ(title(), "Stop Server");
    EXPECT_EQ(settings("MapList.con"), "Game.addLevel demo GPM_TDM tarvos\n");
    int second = 0;
    ASSERT_TRUE(eventually([&] { return MacFindServerProcess(0, &second); }));
    EXPECT_NE(second, first);

    // A restart whose page is not ready leaves "Restarting".
    killServers();
    gMaps->notReady = "ALERT_NOMAP";
    d.CheckRunningProcess();
    EXPECT_FALSE(d.serverRunning());
    EXPECT_EQ(title(), "Restarting");
}

TEST_F(MainDialog, AServerEndingSoonAfterItsStartIsTriedTwiceMoreThenStoppedWithItsLastLine) {
    TestDialog& d = open();
    auto now = std::chrono::steady_clock::now();
    // The dialog reads the local variable through the reference, so its time stands still until
    // the test moves now.
    d.m_now = [&now] { return now; };
    d.m_autoRestart.SetCheck(1);
    d.OnOK();
    ASSERT_TRUE(d.serverRunning());
    // Two quick ends are started again, the third is given up with the last line of the server's output.
    // Each start has written its launch line before it is killed.
    const auto launches = [&] {
        // The output file gathers the lines of successive starts, so the number of launch lines is
        // the number of servers started so far.
        const std::string out = readFile(data / "tarvos-ded.out");
        int count = 0;
        for (std::size_t at = out.find("launch "); at != std::string::npos; at = out.find("launch ", at + 1))
            ++count;
        return count;
    };
    for (int end = 1; end <= 3; ++end) {
        ASSERT_TRUE(eventually([&] { return launches() == end; })) << end;
        killServers();
        d.CheckRunningProcess();
        EXPECT_EQ(d.serverRunning(), end < 3) << end;
    }
    EXPECT_EQ(title(), "Start Server");
    ASSERT_EQ(d.alerts.size(), 1u);
    EXPECT_EQ(d.alerts[0], "Server stopped: launch +game tarvos +restart 1 +dedicated 1");

    // Start again; a server that ran for more than 30 s is started again however often it ends.
    d.OnOK();
    ASSERT_TRUE(d.serverRunning());
    for (int end = 1; end <= 3; ++end) {
        // Moved before the kill, so each server seems to have run 31 seconds, just over the limit.
        // The launch count goes on from the earlier three: the new start is the fourth, hence 3 +
        // end.
        now += std::chrono::seconds(31);
        ASSERT_TRUE(eventually([&] { return launches() == 3 + end; })) << end;
        killServers();
        d.CheckRunningProcess();
        EXPECT_TRUE(d.serverRunning()) << end;
    }
    EXPECT_EQ(d.alerts.size(), 1u);
}

TEST_F(MainDialog, AMissingServerProgramIsNamedWithWhereItWasLookedFor) {
    fs::remove(dir.path() / "tarvos-ded");
    TestDialog& d = open();
    d.OnOK();
    EXPECT_FALSE(d.serverRunning());
    EXPECT_EQ(title(), "Start Server");
    ASSERT_EQ(d.alerts.size(), 1u);
    // The expected text is built the way the search goes: first beside the running test program,
    // then beside the data folder.
    const fs::path besideTool = fs::path(tarvos::host::executablePath()).parent_path() / "tarvos-ded";
    EXPECT_EQ(d.alerts[0], "The server program tarvos-ded was not found: it was looked for at " +
                               besideTool.lexically_normal().string() + ", beside this tool, and at " +
                               (dir.path() / "tarvos-ded").lexically_normal().string() + ", beside the data folder.");
}

TEST_F(MainDialog, QuittingWithAutomaticRestartAsksAndNeverStopsTheServer) {
    TestDialog& d = open();
    d.m_autoRestart.SetCheck(1);
    d.OnOK();
    ASSERT_TRUE(d.serverRunning());
    d.answer = 2;
    EXPECT_EQ(session.hit(*d.m_quitButton.m_control, tui::kPartButton), tui::kNoError);  // declined: consumed
    ASSERT_EQ(d.types, std::vector<unsigned>{1});
    EXPECT_EQ(d.alerts[0], "Automatic restart will be turned off if you quit. Are you sure you want to quit?");
    d.answer = 1;
    session.hit(*d.m_quitButton.m_control, tui::kPartButton);
    EXPECT_EQ(d.alerts.size(), 2u);
    // Destroying the dialog must leave the server alone; TearDown stops it.
    dialog.reset();
    EXPECT_TRUE(MacFindServerProcess(0));
}

TEST_F(MainDialog, SettingsAreReadWithLineFeedsByEveryPage) {
    fs::create_directories(settingsDir);
    // The name begins with a small s, unlike the file a start writes, so the pages must find it
    // whatever its case.
    put(settingsDir / "serverSettings.con", "game.serverName a\r\ngame.port 1\r\n");
    put(settingsDir / "AdminSettings.con", "admin.x 1\r\n");
    open();
    for (tarvos::test::FakeSetupPage* page : {static_cast<tarvos::test::FakeSetupPage*>(gMaps),
             static_cast<tarvos::test::FakeSetupPage*>(gAdvanced)})
        EXPECT_EQ(page->loaded, (std::vector<std::string>{"game.serverName a\ngame.port 1\n", "admin.x 1\n"}));
}

TEST_F(MainDialog, AFolderThatCannotBeWrittenStopsTheStartNamingTheFile) {
    TestDialog& d = open();
    // A file where the folder should be: even the superuser cannot write into it.
    fs::create_directories(settingsDir.parent_path());
    put(settingsDir, "");
    d.OnOK();
    // One alert only: the start gives up at the first file it cannot write.
    ASSERT_EQ(d.alerts.size(), 1u);
    EXPECT_NE(d.alerts[0].find("ServerSettings.con"), std::string::npos);
    EXPECT_FALSE(d.serverRunning());
    EXPECT_EQ(serverCount(), 0);
}

TEST_F(MainDialog, OfficialStatisticsAskBeforeTheyAreTurnedOff) {
    TestDialog& d = open();
    gAdvanced->officialStats = true;
    gMaps->validModes = false;  // Coop in the cycle
    d.answer = 2;
    d.OnOK();
    ASSERT_EQ(d.alerts.size(), 1u);
    EXPECT_EQ(d.alerts[0],
        "Official Stats Reporting cannot be enabled.\n\n- Only the Conquest, TDM and CTF game modes are supported\n"
        "\nWould you like to continue and disable Official Stats?");
    EXPECT_EQ(d.types, std::vector<unsigned>{1});
    EXPECT_FALSE(d.serverRunning());
    // Declining changes nothing: the option stays on and no server starts. Accepting the same
    // question below turns it off and lets the start go on.
    EXPECT_TRUE(gAdvanced->officialStats);
    d.answer = 1;
    d.OnOK();
    EXPECT_FALSE(gAdvanced->officialStats);
    EXPECT_TRUE(d.serverRunning());
}

}  // namespace
}  // namespace tarvos::setup
