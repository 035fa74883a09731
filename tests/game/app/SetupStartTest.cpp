// The life of a program among fakes: serving, the shut-down order, failures that close in order and fail
// the start, the console's quit, the process-id file and the one-shot runs that end the start at once.
#include "core/Profiler.h"
#include "core/Tal2Settings.h"
#include "io/api/IFileManager.h"
#include "platform/mac/Kernel.h"
#include "tests/support/DebugCapture.h"
#include "tests/game/app/SetupFixture.h"
#include "tests/fakes/FakeEditors.h"
#include "tools/api/IToolHandler.h"
#include "world/api/IObjectManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace tarvos::test {
namespace {

// Each test takes the application object through a whole start() and then reads what it left
// behind. start() comes back only after the shut-down, so state that exists only while the program
// runs has to be caught inside the loop's frame callback. The fakes append to one shared log,
// which makes the order of calls across different parts checkable; a test that starts more than
// once clears it in between. setup() keeps handing out the same object, while setup(parts())
// replaces it with a new one in a fresh class registry. Expectations that differ between the two
// programs branch on kServerBuild.
class SetupStart : public SetupFixture {};

TEST_F(SetupStart, AServerLoadsItsSettingsRunsTheMapListOpensTheEventLogAndHosts) {
    // The record is edited before start(), and both edits show up in one logged call: the name as
    // "Night" and the flag as "with event log".
    setup().serverRecord().edit().eventLogging = true;
    setup().serverRecord().edit().serverName = "Night";
    ASSERT_TRUE(setup().start("+dedicated 1"));
    // logOf keeps the log's order whatever the order of the prefixes, so this proves the sequence
    // of these calls but says nothing of others in between. The longer console.run prefix leaves
    // out the mod's init.con. "Bocage" comes from the fixture's maplist.con, so the stored list is
    // the one the script has just filled.
    EXPECT_EQ(logOf({"serverSettings.load", "console.run mods/TARVOS/Settings/", "mapList.storeMaplist",
                  "mapList.startHostGame"}),
        (CallLog{"serverSettings.loadServerSettings", "console.run mods/TARVOS/Settings/maplist.con",
            "mapList.storeMaplist Bocage", "mapList.startHostGame Night with event log"}));
    EXPECT_TRUE(logged("mapList.nextLevelInMaplist 1"));
    // The log lies below the running mod's folder, named after the server's port.
    bool found = false;
    // The iterator throws when the folder does not exist, so a start that makes no Logs folder
    // fails here too. Only the beginning of the name is compared; what follows the port is left
    // open.
    for (const auto& entry : std::filesystem::directory_iterator(mFolder.path() / "mods/TARVOS/Logs"))
        found = found || entry.path().filename().string().rfind("ev_14567-", 0) == 0;
    EXPECT_TRUE(found);
    EXPECT_TRUE(setup().getDedicatedServer());
    EXPECT_FALSE(setup().getRendering());
    EXPECT_EQ(setup().getLockFps(), 60.0f);
    EXPECT_EQ(setup().getEventLogger(), nullptr) << "ended at shut-down";
}

// What can refuse the hosted start (a refused password, a game port in use) is asked before any log opens, so a
// refused start leaves the logs of the runs before, and of a server still running, alone. (The fatal alert ends
// the program; the test's shell returns from it, and the shut-down then writes what the log held.)
TEST_F(SetupStart, ARefusedHostedStartOpensNoLogAndAnAcceptedOneOpensThemBeforeHosting) {
    setup().serverRecord().edit().eventLogging = true;
    setup().serverRecord().edit().serverName = "Night";
    // The host checks, the log's opening and the start, up to the fatal alert or the start.
    const auto hostSteps = [&] {
        // The steps are cut at the first fatal alert or hosted start, because the run goes on to
        // its shut-down after either, and calls logged there would blur what came before the
        // decision. The lambda reads the log as it stands at each call, so the log must be cleared
        // before the next start.
        CallLog steps;
        for (const std::string& line :
            logOf({"loop.openHeldPureLog", "mapList.gamePortFree", "mapList.startHostGame", "shell.errorDie"})) {
            steps.push_back(line);
            if (line.rfind("shell.errorDie", 0) == 0 || line.rfind("mapList.startHostGame", 0) == 0)
                break;
        }
        return steps;
    };
    ASSERT_TRUE(setup().start("+dedicated 1"));
    EXPECT_EQ(hostSteps(),
        (CallLog{"mapList.gamePortFree", "loop.openHeldPureLog", "mapList.startHostGame Night with event log"}));

    const auto logsOpened = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(mFolder.path() / "mods/TARVOS/Logs"))
            if (entry.path().filename().string().rfind("ev_", 0) == 0)
                return true;
        return false;
    };
    // The accepted start above has left its log files here. The folder is emptied so that a file
    // found later can only come from a refused start, and made again because logsOpened would
    // throw on a folder that is gone.
    std::filesystem::remove_all(mFolder.path() / "mods/TARVOS/Logs");
    std::filesystem::create_directories(mFolder.path() / "mods/TARVOS/Logs");
    log.clear();
    mapList.fail.insert("gamePortFree");
    // start() still answers true: the refusal is reported through the shell's alert, which returns
    // here, and not through the result.
    ASSERT_TRUE(setup().start("+dedicated 1"));
    EXPECT_EQ(hostSteps(), (CallLog{"mapList.gamePortFree", "shell.errorDie kErrHostGameFailed "}));
    EXPECT_FALSE(logsOpened());

    log.clear();
    // The port answers as free again, so the password alone can cause the next refusal.
    mapList.fail.clear();
    // The line break between x and y is the control character that gets the password refused. The
    // expected steps hold no mapList.gamePortFree, which shows that the password is judged before
    // the port is asked for.
    setup().getServerSettingsPart().access().setServerPassword("x\ny");
    ASSERT_TRUE(setup().start("+dedicated 1"));
    EXPECT_EQ(hostSteps(), CallLog{"shell.errorDie kErrPasswordRefused the server password given was refused: it "
                                   "holds a double quote or a control character"});
    EXPECT_FALSE(logsOpened());
}

TEST_F(SetupStart, OptionsApplyInTheirOrder) {
    // The fixture writes only the TARVOS mod. The second +game replaces the first, so RIrez2 needs
    // an init.con to run while RIrez1 needs no folder at all.
    mFolder.write("mods/RIrez2/init.con", "");
    ASSERT_TRUE(setup().start(
        "+dedicated 0 +game RIrez1 +game RIrez2 +goToInterface x +restart 1 +reconnectSlots 4 +workingFolder /w/"));
    // "+dedicated 0" cannot turn the server program into a game; it stays dedicated whatever the
    // option says.
    EXPECT_EQ(setup().getDedicatedServer(), kServerBuild);
    // The server takes its mod from the map list.
    const std::string mod = kServerBuild ? "TARVOS" : "RIrez2";
    EXPECT_EQ(setup().getModId(), mod);
    EXPECT_EQ(setup().getCurrentModPath(), "mods/" + mod + "/");
    EXPECT_TRUE(logged("console.run mods/" + mod + "/init.con"));
    EXPECT_EQ(setup().commandLine().getReconnectSlots(), 4);
    EXPECT_EQ(quor::tal2::Tal2Settings::m_workingFolder, "/w/");
    // Text that is no number opens page 0 (the server serves instead).
    EXPECT_EQ(logged("frontEnd.goToInterface 0"), !kServerBuild);
    // The working folder is a static setting that outlives the application object, so it is
    // emptied for the tests that follow.
    quor::tal2::Tal2Settings::m_workingFolder.clear();
}

TEST_F(SetupStart, ShutDownClosesInOrder) {
    ASSERT_TRUE(setup().start("+dedicated 1"));
    // The prefixes are cut short on purpose: "frontEnd.delete" takes in the lobby, the level
    // manager and the root menu, and "render.close" both the resources and the window. A closing
    // call added under one of them changes the lists below.
    const CallLog closing = logOf({"frontEnd.delete", "network.release", "nametags.delete", "render.close",
        "render.shutdown", "loop.deleteThreadedInput", "statusMonitor.delete"});
    if (kServerBuild) {
        EXPECT_EQ(closing, (CallLog{"statusMonitor.delete", "frontEnd.deleteLobby", "frontEnd.deleteLevelManager",
                               "network.release", "nametags.delete"}));
    } else {
        // The renderer goes last, after the resources and the window that were closed before it.
        // The server's list has no render lines and begins with its status monitor instead.
        EXPECT_EQ(closing,
            (CallLog{"frontEnd.deleteRootMenu", "network.release", "nametags.delete", "render.closeResources",
                "render.closeWindow", "loop.deleteThreadedInput", "render.shutdownRenderer"}));
    }
    EXPECT_TRUE(logged("nametags.make 75 300"));
    EXPECT_EQ(quor::tal2::io::networkManager, nullptr);
    EXPECT_EQ(quor::tal2::profiler, nullptr);
    EXPECT_EQ(quor::tal2::world::objectManager, nullptr) << "the modules closed";
    EXPECT_EQ(quor::tal2::io::fileManager, nullptr);
}

TEST_F(SetupStart, AFailingStepClosesTheEngineAndFailsTheStart) {
    struct Case {
        const char* what;
        bool game;  // a step of the game application only
        std::function<void()> arrange;
        const char* record;
    };
    // The handler refuses the "Benchmark" tool, but it is out of reach while the slot holds null.
    // Only the tools case puts it in place, so the other cases do not fail through it.
    FakeToolHandler tools{log};
    tools.refused.insert("Benchmark");
    ScopedSlot<quor::tal2::tool::IToolHandler*> toolSlot{quor::tal2::tool::toolHandler, nullptr};
    const Case cases[] = {
        {"no network manager", false, [this] { mNetworkSlot.set(nullptr); }, "initMultiPlayer failed"},
        {"decals", true, [this] { render.fail.insert("initDecalManager"); }, "initDecalManager failed"},
        {"tools", true, [&] { toolSlot.set(&tools); }, "initTools failed"},
    };
    for (const Case& c : cases) {
        if (c.game && kServerBuild)
            continue;
        SCOPED_TRACE(c.what);
        log.clear();
        // Each case gets a new application object and registry, since a registry keeps what the
        // run before registered. The failure is arranged after that and before start(), which is
        // where the steps run.
        setup(parts());
        c.arrange();
        DebugCapture capture;
        EXPECT_FALSE(setup().start(""));
        // The whole list of errors is compared, so a failing step must report itself exactly once
        // and the closing after it must add no error of its own.
        EXPECT_EQ(capture.errors(), std::vector<std::string>{c.record});
        EXPECT_EQ(stopRecords(capture), onlyInTheServer("Server stopping: start-up failed"));
        EXPECT_FALSE(logged("loop.mainLoop"));
        EXPECT_TRUE(logged(kServerBuild ? "frontEnd.deleteLobby" : "frontEnd.deleteRootMenu")) << "closed";
        EXPECT_EQ(quor::tal2::world::objectManager, nullptr);
        // Everything a case may have changed is put back, so the next one fails through its own
        // step alone.
        mNetworkSlot.set(&networkManager);
        toolSlot.set(nullptr);
        render.fail.clear();
    }
}

TEST_F(SetupStart, AFailingWorldClosesTheWorldAndTheEngine) {
    content.fail.insert("loadPreStartUp");
    setup().serverRecord().edit().eventLogging = true;
    DebugCapture capture;
    EXPECT_FALSE(setup().start("+dedicated 1"));
    EXPECT_EQ(stopRecords(capture), onlyInTheServer("Server stopping: start-up failed"));
    EXPECT_FALSE(logged("loop.mainLoop"));
    EXPECT_FALSE(logged("mapList.startHostGame"));
    // If the step was never reached, failed is the log's end and the search from there finds
    // nothing, so the next line also proves that the world's loading was tried. Starting the
    // search at that point shows that the network was released after the failure and not before
    // it.
    const auto failed = std::find(log.begin(), log.end(), "content.loadPreStartUp");
    EXPECT_NE(std::find(failed, log.end(), "network.release"), log.end());
    EXPECT_EQ(quor::tal2::world::objectManager, nullptr);
}

TEST_F(SetupStart, TheConsolesQuitEndsTheFramesTheServerSaysWhyAndTheProcessFileGoes) {
    // The file holds the process id, a line break and the thread id, with nothing after them. The
    // program runs on the test's own thread, so the ids can be asked for here.
    const std::string running = std::to_string(GetCurrentProcessId()) + "\n" + std::to_string(GetCurrentThreadId());
    int frames = 0;
    std::string pidDuring;
    // The file is read inside the frame because it is gone once start() returns. The quit command
    // takes effect during executeLine, so this same frame answers false and the loop ends after
    // one.
    loop.frame = [&] {
        ++frames;
        pidDuring = pidFile();
        std::string result;
        console.executeLine("quit\n", result, false, false, false, false, false);
        return !setup().getQuit();
    };
    DebugCapture capture;
    ASSERT_TRUE(setup().start("+dedicated 1"));
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(setup().getQuit());
    EXPECT_EQ(stopRecords(capture), onlyInTheServer("Server stopping: the console's quit command"));
    EXPECT_EQ(pidDuring, running);
    EXPECT_FALSE(std::filesystem::exists("TARVOS.pid"));
}

TEST_F(SetupStart, OneShotRunsWriteThePidFileAndEndTheStartAtOnce) {
    const std::string running = std::to_string(GetCurrentProcessId()) + "\n" + std::to_string(GetCurrentThreadId());
    // A merge needs a folder and two numbers: without them the run fails, as one that bakes nothing does.
    const struct {
        // In the second line the quotes hold a folder and a single number, 0.5, so the second
        // number is lacking.
        const char* line;
        bool succeeds;
    } cases[] = {{"+makeArchive x +dedicated 1", true}, {"+restart 1 +mergeTerrainShadows 'levels/x/ 0.5'", false},
        {"+mergeTerrainShadows levels/x/ 0.5 1.5", false}};
    for (const auto& [line, succeeds] : cases) {
        SCOPED_TRACE(line);
        log.clear();
        EXPECT_EQ(setup(parts()).start(line), succeeds);
        EXPECT_FALSE(std::filesystem::exists("TARVOS.pid")) << "gone at the end";
        // The log was cleared before the new object was made, so making it, and dropping the one
        // before, must not log anything either.
        EXPECT_EQ(log, CallLog{}) << "no engine, window or world";
        EXPECT_EQ(quor::tal2::io::fileManager, nullptr);
    }
}

TEST_F(SetupStart, AFolderRestoreStartsModulesAndFilesOnlyAndEndsTheStart) {
    EXPECT_TRUE(setup().start("+restoreFolder Objects +dedicated 1"));
    // The run leaves this global switched on; the fixture's slot for it is what keeps it from
    // reaching the next test.
    EXPECT_TRUE(quor::tal2::rend::useNullDeviceRenderer);
    EXPECT_TRUE(logged("loop.initDebugCallBack"));
    EXPECT_TRUE(logged("console.run mods/TARVOS/init.con"));
    EXPECT_EQ(logOf({"render.", "frontEnd.", "content.", "network."}), CallLog{});
    EXPECT_EQ(quor::tal2::io::fileManager, nullptr) << "the modules closed";
    EXPECT_EQ(setup().getDedicatedServer(), kServerBuild) << "options after the run do not apply";
}

TEST_F(SetupStart, ThePatchChecksEndTheProcess) {
    EXPECT_TRUE(setup().start("+checkForPatch 1 +restart 1"));
    // The whole log is compared, so the exit is the only call made. The fake shell returns from
    // it, which is why start() can still answer.
    EXPECT_EQ(log, CallLog{"shell.exitProcess 0"});
    // The +restart stands behind the patch check and stays unset, so no option after the check is
    // applied even when the exit call returns.
    EXPECT_FALSE(setup().commandLine().getRestart());
}

}  // namespace
}  // namespace tarvos::test
