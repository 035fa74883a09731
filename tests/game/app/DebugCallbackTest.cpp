// The debug callback and the log files: the log line and message texts, where each record type goes, the
// switches, the end of the program with error windows off, a record repeated every frame, and records from several
// threads.
#include "game/app/DebugCallback.h"
#include "game/app/Setup.h"
#include "game/app/SetupLoop.h"
#include "io/console/ConsoleErrorLog.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeShell.h"
#include "tests/support/RunningEngine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace tarvos::test {
namespace {

using quor::gw::formatAssertMessage;
using quor::gw::formatErrorMessage;
using quor::gw::formatLogLine;
using quor::tal2::Debug;
using quor::tal2::DebugType;

TEST(DebugCallbackText, LogLinesAndMessagesFollowTheFormat) {
    // The parts are file(line): type: module: text. An expression goes in parentheses before the
    // text, and an empty one takes its parentheses with it.
    EXPECT_EQ(formatLogLine(2, "world", 17, "", "too far", "world\\object\\Grid.cpp"),
        "world\\object\\Grid.cpp(17): Warning: world: too far\n");
    EXPECT_EQ(formatLogLine(3, "io", 5, "n > 0", "empty", "io\\File.cpp"),
        "io\\File.cpp(5): Assert: io: (n > 0) empty\n");
    // Empty parts keep their punctuation, and a type number without a name is still logged rather
    // than dropped.
    EXPECT_EQ(formatLogLine(9, "", 0, "", "odd", ""), "(0): (unknown): : odd\n");

    // Empty expression and text lose their whole lines, but the confile line stays even when it
    // has no name to show.
    EXPECT_EQ(formatAssertMessage("", "", "maps/a.con"), "Debug assertion failed!\n\n\nCurrent confile:maps/a.con\n");
    EXPECT_EQ(formatAssertMessage("x", "bad", ""),
        "Debug assertion failed!\n\nExpression: x\nText: bad\n\nCurrent confile:\n");
    // Unlike the assertion's, an error's message leaves out the confile line when there is none,
    // and the module, file and line block as well.
    EXPECT_EQ(formatErrorMessage("", "", 0, "", "Renderer failed", ""), "Renderer failed\n");
    EXPECT_EQ(formatErrorMessage("rend", "rend\\R.cpp", 9, "ok", "failed", "init.con"),
        "Module: rend\nFile: rend\\R.cpp\nLine: 9\n\nExpression: ok\nfailed\nCurrent confile:init.con\n");
}

// The application object with its own log files over the engine's in-memory disk, a recording console and
// shell, and the debug callback installed on every channel (and removed again).
class DebugCallback : public ::testing::Test {
protected:
    // The console's working file is what the messages show as "Current confile", so tests that box
    // an error expect game/init.con in it.
    DebugCallback() {
        console.workingFile = "game/init.con";
        quor::gw::initDebugCallBack();
        files().openPureLog(*quor::tal2::io::GamePath::confine(kPureLog));
    }
    // The callbacks and the error sink are global and would outlive this object. They are removed
    // in the body, before the members go, so that no later record reaches log files already
    // destroyed.
    ~DebugCallback() override {
        for (int type = 0; type < quor::tal2::kDebugTypeCount; ++type)
            quor::tal2::setDebugCallback(DebugType(type), nullptr);
        quor::tal2::io::setConsoleErrorSink(nullptr);
    }
    quor::gw::LogFiles& files() { return setup.getLoop().logFiles(); }
    std::string pureLog() { return engine.disk().written(kPureLog); }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    static constexpr const char* kPureLog = "Logs/GwLog_test.log";
    // Members are destroyed in reverse order: the application object goes first, while the
    // console, the shell and the disk under its log files still exist. The call log stands before
    // the shell that refers to it.
    RunningEngine engine;
    CallLog log;
    FakeConsole console;
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    FakeShell shell{log};
    ScopedSlot<quor::gw::IShell*> shellSlot{quor::gw::shell, &shell};
    quor::gw::Setup setup;
};

TEST_F(DebugCallback, EachTypeGoesWhereItBelongs) {
    Debug(DebugType::Log) << "SystemInfo:";
    // The bracketed name is the source file's own folder: world\object\Grid.cpp gives [object].
    // Without a path, as in the fourth record, the brackets go too.
    Debug(DebugType::Warning, "world\\object\\Grid.cpp", 3) << "grid not sqr";
    // An info record is echoed to the console but kept out of the pure log.
    Debug(DebugType::Info) << "loaded";
    Debug(DebugType::Warning, "", 0) << "no source";
    EXPECT_EQ(pureLog(), "SystemInfo:\nWarning[object] : grid not sqr\nWarning : no source\n")
        << "Log records' texts and warnings as the screen shows them";
    EXPECT_EQ(console.printed, (std::vector<std::string>{"SystemInfo:\n", "Warning[object] : grid not sqr\n",
                                   "loaded\n", "Warning : no source\n"}));
    EXPECT_TRUE(log.empty()) << "no box";

    // An assertion without text must still be reported. Its message has no "Text:" line, and the
    // same wording goes to the pure log and into the box.
    Debug(DebugType::Assert, "core\\Pool.cpp", 12, "size") << "";
    Debug(DebugType::Error) << "Renderer failed";
    const std::string assertMessage = "Debug assertion failed!\n\nExpression: size\n\nCurrent confile:game/init.con\n";
    const std::string errorMessage = "Renderer failed\nCurrent confile:game/init.con\n";
    EXPECT_EQ(pureLog(), "SystemInfo:\nWarning[object] : grid not sqr\nWarning : no source\n" + assertMessage +
                             errorMessage);
    EXPECT_EQ(log, (CallLog{"shell.messageBox " + assertMessage, "shell.messageBox " + errorMessage}));
}

TEST_F(DebugCallback, DisabledDropsTheQuietRecordsButNotAssertionsAndErrors) {
    files().setDebugCallbackDisabled(true);
    for (DebugType type : {DebugType::Debug, DebugType::Info, DebugType::Warning, DebugType::Log})
        Debug(type) << "quiet";
    EXPECT_TRUE(console.printed.empty());
    EXPECT_EQ(pureLog(), "");
    // The switch does not reach these two: each still opens its box, hence two shell calls.
    Debug(DebugType::Assert) << "a";
    Debug(DebugType::Error) << "e";
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DebugCallback, WithErrorWindowsOffAnErrorEndsTheProgramAfterItsMessageIsLogged) {
    files().setDoNotDisplayErrorWindow(true);
    for (DebugType type : {DebugType::Error, DebugType::Assert}) {
        log.clear();
        // The pure log keeps the first round's "fatal", so the second round searches only behind
        // what was there before.
        const std::size_t before = pureLog().size();
        Debug(type) << "fatal";
        EXPECT_NE(pureLog().find("fatal\n", before), std::string::npos) << "the message reached the pure log";
        // The fake shell's exitProcess returns, which lets both types run in one test.
        EXPECT_EQ(log, CallLog{"shell.exitProcess 1"}) << "a failure status, no box";
    }
}

TEST_F(DebugCallback, ARecordRepeatedEveryFrameIsLoggedOnceAndItsFirstRepeatSaysTheRestAreHeldBack) {
    // Without a console there is no confile line, so each message is a single line and the lines
    // can be counted.
    consoleSlot.set(nullptr);
    for (int frame = 0; frame < 1000; ++frame) {
        Debug(DebugType::Error) << "MultiPlayerFreeCamera template not found";
        Debug(DebugType::Log) << "frame " << frame;  // between the repeats, a record of its own each frame
    }
    Debug(DebugType::Error) << "another fault";
    std::istringstream lines(pureLog());
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.push_back(line);
    // One line for each of the 1000 frames, plus the first error, the notice in place of its first
    // repeat, and the closing fault. The repeats of the other 998 frames leave nothing.
    ASSERT_EQ(all.size(), 1000u + 3u);
    EXPECT_EQ(all[0], "MultiPlayerFreeCamera template not found");
    EXPECT_EQ(all[1], "frame 0");
    EXPECT_EQ(all[2], "Repeats held back until it stops for 10 s: MultiPlayerFreeCamera template not found");
    EXPECT_EQ(all[3], "frame 1");
    // The first error and the notice stand before it, so frame n is at n + 2 from frame 1 on: 999
    // is at 1001.
    EXPECT_EQ(all[1001], "frame 999");
    EXPECT_EQ(all[1002], "another fault");
    // The notice opens no box of its own.
    EXPECT_EQ(log,
        (CallLog{"shell.messageBox MultiPlayerFreeCamera template not found\n", "shell.messageBox another fault\n"}))
        << "one box each";
}

TEST_F(DebugCallback, AConsolesErrorLinesReachThePureLogAloneOnceWithTheirRepeatsHeldBack) {
    // Two lines passed in one call count as one record: they are held back together, and the
    // notice quotes only the first.
    const std::string lines = "Error ServerSettings.con (4): game.serverPort x\nError ServerSettings.con: bad value\n";
    for (int frame = 0; frame < 100; ++frame)
        quor::tal2::io::logConsoleError(lines);
    // A different text gets through at once while the other is still being held back.
    quor::tal2::io::logConsoleError("Error  (0): bogus\nError : Unknown object or method!\n");
    EXPECT_EQ(pureLog(), lines +
                             "Repeats held back until it stops for 10 s: Error ServerSettings.con (4): game.serverPort "
                             "x\nError  (0): bogus\nError : Unknown object or method!\n");
    EXPECT_TRUE(console.printed.empty()) << "the console printed them itself";

    files().setDebugCallbackDisabled(true);
    quor::tal2::io::logConsoleError("Error  (0): other\nError : no\n");
    EXPECT_EQ(pureLog().find("other"), std::string::npos) << "dropped with the quiet records";
}

TEST_F(DebugCallback, RecordsOfFourThreadsGiveWholeLines) {
    consoleSlot.set(nullptr);
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    // Each thread writes its own letter, so a line mixed from two threads cannot pass as whole. A
    // record is put together from several pieces and must still come out in one.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                Debug(DebugType::Log) << "thread " << t << " line " << i << " " << std::string(40, char('a' + t));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::istringstream lines(pureLog());
    // One thread's whole record: "thread T line N " and forty of T's letter.
    const auto whole = [](const std::string& line) {
        for (int t = 0; t < 4; ++t) {
            const std::string head = "thread " + std::to_string(t) + " line ";
            const std::string tail = " " + std::string(40, char('a' + t));
            if (line.size() > head.size() + tail.size() && line.compare(0, head.size(), head) == 0 &&
                line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
                return line.substr(head.size(), line.size() - head.size() - tail.size())
                           .find_first_not_of("0123456789") == std::string::npos;
        }
        return false;
    };
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_TRUE(whole(line)) << line;
    // Together with the check on each line this rules out lost, split and merged records: 4 times
    // 200 gives 800.
    EXPECT_EQ(count, 4 * kLines);
}

// A console whose echo reports a record of its own, once.
class ReportingConsole : public FakeConsole {
public:
    // The flag is set before the record is made, because that record is echoed through this same
    // method and would otherwise report again without end.
    void output(const std::string& text) override {
        FakeConsole::output(text);
        if (!reported) {
            reported = true;
            Debug(DebugType::Log) << "echo reported";
        }
    }
    bool reported = false;
};

TEST_F(DebugCallback, ARecordFromTheConsoleEchoIsWrittenToo) {
    ReportingConsole reporting;
    consoleSlot.set(&reporting);
    Debug(DebugType::Log) << "first";
    // A record made while another is being echoed must neither hang nor get lost, and it lands
    // behind the one that caused it.
    EXPECT_EQ(pureLog(), "first\necho reported\n");
    EXPECT_EQ(reporting.printed, (std::vector<std::string>{"first\n", "echo reported\n"}));
}

// The program log on a disk that renames in one step, as the machine's does.
class ProgramLog : public DebugCallback {
protected:
    // The base class has already opened its log on the engine's disk. From here on the file
    // manager uses this empty one, so the tests see only files they made themselves.
    ProgramLog() { quor::tal2::io::fileManager->setBaseSystem(disk.get()); }
    // The engine's disk is put back before this one is released, so the base class is taken down
    // on a disk that still exists.
    ~ProgramLog() override { quor::tal2::io::fileManager->setBaseSystem(&engine.disk()); }
    // A missing file reads as "(none)", which keeps it apart from an empty one.
    std::string content(const std::string& path) { return disk->has(path) ? disk->content(path) : "(none)"; }
    static const quor::tal2::io::GamePath& path() {
        static const quor::tal2::io::GamePath log = *quor::tal2::io::GamePath::confine(kPureLog);
        return log;
    }

    SmartPtr<ReplacingDisk> disk{new ReplacingDisk()};
};

// Restarts after a crash keep it: the five runs before each start stay beside the new log, the oldest dropped.
TEST_F(ProgramLog, EachStartKeepsTheLogsOfTheFiveRunsBefore) {
    // Seven starts are two more than the log and its five copies can... hold by one: run 7 is the
    // log, .1 holds run 6, .5 holds run 2, and run 1 has dropped out.
    for (int run = 1; run <= 7; ++run) {
        ASSERT_TRUE(files().openPureLog(path()));
        Debug(DebugType::Log) << "run " << run;
    }
    files().openPureLog(*quor::tal2::io::GamePath::confine("Logs/other.log"));  // lets the last one go
    EXPECT_EQ(content(kPureLog), "run 7\n");
    for (int kept = 1; kept <= 5; ++kept)
        EXPECT_EQ(content(std::string(kPureLog) + "." + std::to_string(kept)),
            "run " + std::to_string(7 - kept) + "\n");
    EXPECT_EQ(content(std::string(kPureLog) + ".6"), "(none)");
}

// A held log touches no file until it opens; then what waited comes first, in order.
TEST_F(ProgramLog, AHeldLogTouchesNoFileUntilItOpensWithWhatWaited) {
    // The earlier run's log must survive untouched while the new one is only held, and move to .1
    // when it opens.
    disk->add(kPureLog, "the run before\n");
    files().holdPureLog(path());
    Debug(DebugType::Log) << "version";
    Debug(DebugType::Error) << "a refusal";
    EXPECT_EQ(content(kPureLog), "the run before\n");
    EXPECT_EQ(content(std::string(kPureLog) + ".1"), "(none)");
    ASSERT_TRUE(files().openHeldPureLog());
    Debug(DebugType::Log) << "hosting";
    EXPECT_EQ(content(std::string(kPureLog) + ".1"), "the run before\n");
    // The waiting error was logged in full, with its confile line, and "hosting" comes behind
    // everything that waited.
    EXPECT_EQ(disk->written(kPureLog), "version\na refusal\nCurrent confile:game/init.con\nhosting\n");
    // With nothing held the call succeeds without opening again. A second opening would push the
    // earlier run's log on to .2.
    EXPECT_TRUE(files().openHeldPureLog()) << "nothing held any more";
    EXPECT_EQ(content(std::string(kPureLog) + ".2"), "(none)");
}

}  // namespace
}  // namespace tarvos::test
