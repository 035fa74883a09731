// The Console console object: each command acts on the console that runs the line.
#include "tests/io/console/ConsoleTestSupport.h"
#include "tests/io/IoModuleSupport.h"

#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"

namespace quor::tal2::io::test {
namespace {

class ConsoleObjectCommands : public ConsoleTest {
protected:
    // Scripts are looked up on the fake disk, so a test provides them with mDisk->add and touches
    // no real file.
    ConsoleObjectCommands() { mFiles->setBaseSystem(mDisk); }
    // This body runs before any member is destroyed, so the global file manager is put back while
    // the one used here and its disk still exist.
    ~ConsoleObjectCommands() override { mFileSlot.restore(); }

    // Members are built in this order and destroyed in reverse: the module is up before the file
    // manager slot is changed and goes last. The slot stands after mFiles because it is filled
    // from it.
    StartedIoModule mIo;
    SmartPtr<FileManager> mFiles{new FileManager()};
    SmartPtr<tarvos::test::FakeArchive> mDisk{new tarvos::test::FakeArchive()};
    tarvos::test::ScopedSlot<IFileManager*> mFileSlot{fileManager, mFiles};
};

TEST_F(ConsoleObjectCommands, PropertiesReadAndWriteTheRunningConsole) {
    const struct {
        const char* property;
        const char* initial;
        const char* set;
    } cases[] = {
        {"echo", "1", "0"}, {"echoErrors", "1", "0"}, {"maxLineSize", "77", "40"},
        {"maxCommandHistorySize", "10", "3"}, {"useRelativePaths", "0", "1"}, {"workingPath", "", "levels/gulf/"},
    };
    // The first rows switch echo and error reports off. The later ones can still be checked,
    // because script() returns the result whether or not anything is printed.
    for (const auto& c : cases) {
        const std::string line = std::string("Console.") + c.property;
        EXPECT_EQ(script(line), c.initial) << c.property;
        EXPECT_EQ(script(line + " " + c.set), "") << c.property;
        EXPECT_EQ(script(line), c.set) << c.property;
    }
    // The main console was not touched.
    EXPECT_TRUE(mainConsole->getEcho());
    EXPECT_EQ(mainConsole->getMaxLineSize(), 77);
}

TEST_F(ConsoleObjectCommands, EchoOffSilencesEchoLines) {
    script("echo before");
    EXPECT_EQ(printed(), "Echo: before");
    script("Console.echo 0");
    script("echo after");
    EXPECT_EQ(printed(), "");
}

TEST_F(ConsoleObjectCommands, MaxHistorySizeTrimsToTheNewestLines) {
    for (int i = 0; i < 500; ++i)
        mConsole->output("line " + std::to_string(i));
    script("Console.maxHistorySize 10");
    const auto& history = mConsole->view().getOutputHistory();
    ASSERT_EQ(history.size(), 10u);
    EXPECT_EQ(history.front(), "line 490");
    EXPECT_EQ(history.back(), "line 499");
    EXPECT_EQ(script("Console.maxHistorySize"), "10");
}

TEST_F(ConsoleObjectCommands, RunTellsWhetherTheScriptRan) {
    // The script is called as "sub" and found as "sub.con"; its arguments arrive as v_arg1 and
    // v_arg2.
    mDisk->add("sub.con", "Test.note v_arg1\nTest.note v_arg2\nv_result = ignored\n");
    // The result is a single character with code 1, not the digit, and the script's own v_result
    // is not passed on. Strings of a given length are compared because a literal "\0" would read
    // as an empty one.
    EXPECT_EQ(script("Console.run sub a b"), std::string(1, '\1'));
    EXPECT_EQ(testCalls(), (std::vector<std::string>{"a", "b"}));
    // A missing script: code 0 and no report, where "run" reports the open error.
    EXPECT_EQ(script("Console.run missing"), std::string(1, '\0'));
    EXPECT_EQ(printed(), "");
    script("run missing");
    EXPECT_NE(printed(), "");
}

TEST_F(ConsoleObjectCommands, ListsAndKeys) {
    script("var v_global = 7");
    // The listing is made inside the script, where v_local exists and carries its level in
    // brackets; v_result brings it out. After the script only v_global is left.
    mDisk->add("lister.con", "var v_local = 1\nConsole.listVariables -> v_result\n");
    std::string listing;
    const std::string none;
    ASSERT_TRUE(mConsole->run("lister", none, none, none, none, none, none, none, none, listing));
    EXPECT_NE(listing.find("v_global 7\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("v_local 1 (1)\n"), std::string::npos) << listing;
    // On a line a "v_" argument is a variable to substitute: a prefix other than all is given by code.
    EXPECT_EQ(script("Console.listVariables"), "v_global 7\n");
    EXPECT_EQ(script("Console.listVariables v_g"), "Unknown variable v_g!");

    // The answer of the binding comes back as text: 13 is outside the keys 1 to 12.
    EXPECT_EQ(script("Console.bindKeyToConsoleScript 13 macro"), "0");
    EXPECT_EQ(script("Console.bindKeyToConsoleScript 12 macro"), "1");
}

TEST_F(ConsoleObjectCommands, RefusedOnAnEndUserLine) {
    // The refusal comes from the access of the line; with full access the same line reads the
    // default value 1.
    EXPECT_EQ(command("Console.echo", EndUserAccess), "2|Unauthorised method!");
    EXPECT_EQ(command("Console.echo", FullAccess), "0|1");
}

}  // namespace
}  // namespace quor::tal2::io::test
