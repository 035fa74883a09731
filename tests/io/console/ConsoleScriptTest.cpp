// Scripts run from small fixture trees: each case writes its files, runs one line at the top level and
// compares everything the console printed.
#include "tests/io/console/ConsoleTestSupport.h"

#include "io/file/Crc32.h"
#include "io/file/FileManager.h"
#include "io/api/Input.h"
#include "io/console/GlobalConsoles.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

namespace quor::tal2::io::test {
namespace {

using tarvos::test::FakeArchive;
using tarvos::test::FakeArchiveHandler;

// Puts a file manager over a fake disk behind the global fileManager, so scripts are found among
// the files a test added.
class ScriptTest : public ConsoleTest {
protected:
    ScriptTest() {
        mFiles->setBaseSystem(mDisk);
        mFiles->addArchiveHandler(&mHandler);
    }
    ~ScriptTest() override { mFileSlot.restore(); }

    FakeArchiveHandler mHandler{"tpa"};  // outlives the file manager that holds it
    SmartPtr<FileManager> mFiles{new FileManager()};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
    // Must stay below mFiles: members are initialised in declaration order, and this one hands
    // mFiles to the global.
    tarvos::test::ScopedSlot<IFileManager*> mFileSlot{fileManager, mFiles};
};

struct ScriptCase {
    const char* name;
    // Path and text of each file. Paths carry their extension, because the console adds .con to a
    // run name and .inc to an include name only when the name has no dot.
    std::vector<std::pair<std::string, std::string>> files;
    const char* script;    // run by the test
    const char* expected;  // everything printed, lines joined by "\n"
    // A script's direct lines may call Test.add even under EndUserAccess, but a while body runs
    // with the console's own access. Loop cases that call it ask for FullAccess, except the one
    // that checks the refusal.
    int access = EndUserAccess;
};

const ScriptCase kScripts[] = {
    {"VariablesConstantsAndScopes",
     {{"main.con", R"(var v_a = 1
const c_b = two
echo v_a c_b
if 1
  var v_inner = x
  v_a = 2
endIf
echo v_a
echo v_inner
)"}},
     "main",
     "Echo: 1two\nEcho: 2\nError main.con (9): echo v_inner\nError main.con: Unknown variable v_inner!"},
    {"ArgumentsAndResult",
     {{"main.con", "run sub x \"\" y -> v_r\necho v_r\nrun sub\n"},
      {"sub.con", "echo v_noArg \"|\" v_arg1 \"|\" v_arg2 \"|\" v_arg3\nv_result = done"}},  // no final "\n"
     "main", "Echo: 3|x||y\nEcho: done\nEcho: 0|||"},
    {"IncludeSharesTheCallersLevel",
     {{"main.con", "var v_x = 1\ninclude inc a\necho v_x v_arg1 v_fromInc\ninclude inc b\necho v_arg1\n"},
      {"inc.inc", "v_x = 2\nvar v_fromInc = yes\n"}},
     "main",
     "Echo: 2ayes\nError inc.inc (2): var v_fromInc = yes\nError inc.inc: Variable redefinition \"v_fromInc\"!\n"
     "Echo: b"},
    {"IfElseIfElse",
     {{"main.con", R"(var v_n = 2
if v_n == 1
  echo one
elseIf v_n == 2
  echo two
  if 0
    echo no
  else
    echo nested-else
  endIf
elseIf 1
  echo not-again
else
  echo other
endIf
if 0
  if 1
    echo skipped
  else
    echo skipped-too
  endIf
  echo skipped-three
else
  echo outer-else
  else
endIf
if 1 2 3 4
if v_n xor 1
)"}},
     "main",
     "Echo: two\nEcho: nested-else\nEcho: outer-else\nError main.con (25):   else\n"
     "Error main.con: Can not have an \"else\" after an \"else\"!\nError main.con (27): if 1 2 3 4\n"
     "Error main.con: Syntax error in boolean expression!\nError main.con (28): if v_n xor 1\n"
     "Error main.con: Error: Unknown operand in expression \"xor\"!"},
    {"WhileLoops",
     {{"main.con", R"(var v_i = 0
while v_i < 3
  var v_fresh = x
  echo v_i
  Test.add v_i 1 -> v_i
endWhile
while v_i < 3
  echo never
endWhile
var v_j = 0
while v_j < 3
  Test.add v_j 1 -> v_j
  return
  echo never
endWhile
echo v_j
var v_k = 0
while 1
  Test.add v_k 1 -> v_k
endWhile
echo v_k
)"}},
     "main",
     "Echo: 0\nEcho: 1\nEcho: 2\nEcho: 3\nError main.con (20): endWhile\n"
     "Error main.con: Number of loops in while loop exceeded 1000, breaking!!\nEcho: 1000",
     FullAccess},
    {"NestedWhileLoops",
     {{"main.con", R"(var v_i = 0
while v_i < 2
  var v_j = 0
  while v_j < 2
    echo v_i v_j
    Test.add v_j 1 -> v_j
  endWhile
  Test.add v_i 1 -> v_i
endWhile
)"}},
     "main", "Echo: 00\nEcho: 01\nEcho: 10\nEcho: 11", FullAccess},
    {"WhileBodyRunsWithTheConsolesAccess",
     {{"main.con", "var v_go = 1\nwhile v_go\n  v_go = 0\n  Test.add 1 1\nendWhile\nTest.add 1 1 -> v_r\necho v_r\n"}},
     "main", "Error main.con (5):   Test.add 1 1\nError main.con: Unauthorised method!\nEcho: 2"},
    {"Return",
     {{"main.con", "echo before\nif 1\n  return\n  echo not\nendIf\necho after\n"},
      {"early.con", "v_result = early\nreturn\nv_result = late\n"},
      {"caller.con", "run main\nrun early -> v_r\necho v_r\n"}},
     "caller", "Echo: before\nEcho: early"},
    {"CommentAndNoExecutionBlocks",
     {{"main.con", R"(rem echo no
beginRem
 echo no
 beginRem
   echo no
   if 1
 endRem
 echo still-no
endRem
echo yes
beginNoExecution
  Test.note skipped
  Nope.x
  var v_kept = 1
  echo silent
  run missing
  include missing
endNoExecution
echo v_kept
endRem
)"}},
     "main",
     "Echo: yes\nError main.con (13):   Nope.x\nError main.con: Unknown object or method!\nEcho: 1\n"
     "Error main.con (20): endRem\nError main.con: Can not have a \"endRem\" without a \"beginRem\"!"},
    {"ErrorsNameTheScriptAndLine",
     {{"main.con", "\nrun sub\n\nbad.cmd\nrun missing\n"}, {"sub.con", "\n\nNope.x\n"}},
     "main",
     "Error sub.con (3): Nope.x\nError sub.con: Unknown object or method!\nError main.con (4): bad.cmd\n"
     "Error main.con: Unknown object or method!\nError main.con (5): run missing\n"
     "Error main.con: Could not open file: missing.con!"},
    {"ScriptNestingLimit",
     {{"self.con", "run self\n"}},
     "self",
     "Error self.con (1): run self\n"
     "Error self.con: Scripts nested too deep, could not run: self.con!"},
    {"IncludeNestingLimit",
     {{"self.inc", "include self\n"}, {"main.con", "include self\necho done\n"}},
     "main",
     "Error self.inc (1): include self\n"
     "Error self.inc: Includes nested too deep, could not include: self.inc!\nEcho: done"},
    {"IfNestingLimit",
     {{"main.con", R"(if 1
if 1
if 1
if 1
if 1
if 1
if 1
if 1
if 1
  echo too-deep
  if 1
  endIf
else
  echo too-deep-else
endIf
echo deepest
endIf
endIf
endIf
endIf
endIf
endIf
endIf
endIf
echo top
)"}},
     "main",
     "Error main.con (9): if 1\nError main.con: Max depth has been reached, \"if\" block skipped!\n"
     "Echo: deepest\nEcho: top"},
    {"NamesWithADotKeepThem",
     {{"dir.v2/script", "echo plain\n"}, {"main.con", "run dir.v2/script\nrun dir.v2/other\n"}},
     "main",
     "Echo: plain\nError main.con (2): run dir.v2/other\nError main.con: Could not open file: dir.v2/other!"},
    {"EmptyScript", {{"empty.con", ""}}, "empty", ""},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

// TEST_P needs the fixture and the parameter in one class. GoogleTest builds a new object for each
// case, so files, variables and history do not carry over.
class ScriptCases : public ScriptTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptCases, PrintsExpectedOutput) {
    const ScriptCase& c = GetParam();
    for (const auto& [path, text] : c.files)
        mDisk->add(path, text);
    mConsole->setAccess(c.access);
    std::string result;
    // True tells that the named script was opened, not that it ran without errors: cases that
    // expect errors return true as well. The eight empty strings are the script's arguments.
    EXPECT_TRUE(mConsole->run(c.script, "", "", "", "", "", "", "", "", result));
    EXPECT_EQ(printed(), c.expected);
    // Holds after failures too: IfElseIfElse ends with ifs that have no endIf, yet each level that
    // was opened must be closed again.
    EXPECT_EQ(mConsole->getDepth(), 0);
    EXPECT_EQ(mConsole->getWorkingFile(), "");
}

// The case name becomes part of the test name, so names in kScripts must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Console, ScriptCases, ::testing::ValuesIn(kScripts),
    [](const auto& info) { return std::string(info.param.name); });

// Every line one top-level line executes, in the scripts it runs and the loops in them, spends one budget;
// the line that finds it spent reports the loop limit once and everything around it stops.
TEST_F(ScriptTest, OneTopLevelLineHasOneBudgetOfExecutedLines) {
    mConsole->setLineBudget(3000);
    mConsole->setAccess(FullAccess);
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        // Five lines that run their own script would run two million scripts (nine levels deep).
        {"runs itself", "Test.note f\nrun f\nrun f\nrun f\nrun f\nrun f\n"},
        {"includes itself from a loop", "var v_n = 0\nwhile 1\n Test.note f\n include inc\nendWhile\n"},
        // Three nested endless loops would run a thousand million passes.
        {"nested loops", "while 1\n while 1\n  while 1\n   Test.note f\n  endWhile\n endWhile\nendWhile\n"},
    };
    // Used by the second case. It loops and includes itself, so the budget has to be counted
    // across loops and nested includes together, not per script or per loop.
    mDisk->add("inc.inc", "while 1\n Test.note f\n include inc\nendWhile\n");
    for (const auto& c : cases) {
        mDisk->add("f.con", c.text);
        testCalls().clear();
        // The size goes to 0 to drop the earlier case's output, then up again so that this case's
        // lines are kept and history.back() is its own.
        mConsole->setMaxHistorySize(0);
        mConsole->setMaxHistorySize(100000);
        tarvos::test::DebugCapture capture;
        std::string result;
        mConsole->executeLine("run f\nTest.note after\n", result, false, false, false, false, false);
        const std::vector<std::string>& calls = testCalls();
        ASSERT_FALSE(calls.empty()) << c.name;
        EXPECT_LT(calls.size(), 3000u) << c.name;
        // The next top-level line has a budget of its own.
        EXPECT_EQ(calls.back(), "after") << c.name;
        ASSERT_EQ(capture.errors().size(), 1u) << c.name;
        EXPECT_NE(capture.errors()[0].find("one line executed 3000 lines"), std::string::npos) << c.name;
        const auto& history = mConsole->view().getOutputHistory();
        ASSERT_FALSE(history.empty()) << c.name;
        // The console prints the loop-limit text here too, although the limit that was hit is the
        // 3000-line budget. Only the ending is compared.
        const std::string limit = ": Number of loops in while loop exceeded 1000, breaking!!";
        EXPECT_TRUE(history.back().ends_with(limit)) << c.name << ": " << history.back();
        EXPECT_EQ(mConsole->getDepth(), 0) << c.name;
        EXPECT_EQ(mConsole->getWorkingFile(), "") << c.name;
    }
}

TEST_F(ScriptTest, MacroKeysRunTheirScriptWithScriptAccess) {
    mDisk->add("macro.con", "Test.note macro\n");
    mDisk->add("first.con", "Test.note first\n");
    ASSERT_TRUE(mConsole->bindKeyToConsoleScript(1, "first"));
    ASSERT_TRUE(mConsole->bindKeyToConsoleScript(6, "macro"));
    GameInput input;
    for (int id : {GIScript1, GIScript2, GIScript6, GIScript7})
        input.setInputIsMapped(id, true);
    input.setInput(GIScript2, 1.0f);  // pressed, but nothing bound
    input.setInput(GIScript6, 1.0f);
    input.setInput(GIScript7, 1.0f);
    // Key 2 is pressed and lower, but has no script, so it is passed over and key 6 runs macro.
    mConsole->updateKeyMacros(input);
    EXPECT_EQ(testCalls(), std::vector<std::string>{"macro"});
    input.setInput(GIScript1, 1.0f);  // the lowest pressed key wins
    // Key 6 is still down, yet only first is added to the calls: one update runs one script.
    mConsole->updateKeyMacros(input);
    EXPECT_EQ(testCalls(), (std::vector<std::string>{"macro", "first"}));
    EXPECT_EQ(printed(), "");
}

TEST_F(ScriptTest, RelativePaths) {
    mConsole->setUseRelativePaths(true);
    // Plain names are looked up in levels/a, for run and include alike. A leading slash starts at
    // the top: /top finds top.con, while the two names without a file fail.
    mDisk->add("levels/a/main.con", "run sub\ninclude inc\nrun /Settings/x\ninclude /inc/y\nrun /top\n");
    mDisk->add("levels/a/sub.con", "echo sub\n");
    mDisk->add("levels/a/inc.inc", "echo inc\n");
    mDisk->add("top.con", "echo top\n");
    std::string result;
    // Backslashes are accepted and turned round: the expected errors name levels/a/main.con.
    mConsole->run("levels\\a\\main", "", "", "", "", "", "", "", "", result);
    EXPECT_EQ(printed(),
        "Echo: sub\nEcho: inc\nError levels/a/main.con (3): run /Settings/x\n"
        "Error levels/a/main.con: Could not open file: /Settings/x.con!\n"
        "Error levels/a/main.con (4): include /inc/y\nError levels/a/main.con: Could not open file: inc/y.inc!\n"
        "Echo: top");
    EXPECT_EQ(mConsole->getWorkingPath(), "");
}

TEST_F(ScriptTest, ScriptNamesStayInsideTheGameFolders) {
    tarvos::test::DebugCapture capture;
    mDisk->add("../outside", "Test.note escaped\n");  // a name with a "." keeps it
    // Three ways out of the folders: a parent step, an absolute path, and a drive letter with
    // parent steps. No refusal ends the script.
    mDisk->add("main.con", "run ../outside\nrun /etc/passwd.txt\nrun C:/x/../../y\n");
    std::string result;
    mConsole->run("main", "", "", "", "", "", "", "", "", result);
    EXPECT_TRUE(testCalls().empty());
    // Each refusal is said once, with the script and line that named the path.
    EXPECT_EQ(printed(),
        "Error main.con (1): run ../outside\nError main.con: Path outside the game's folders refused: ../outside!\n"
        "Error main.con (2): run /etc/passwd.txt\n"
        "Error main.con: Path outside the game's folders refused: /etc/passwd.txt!\n"
        "Error main.con (3): run C:/x/../../y\nError main.con: Path outside the game's folders refused: C:/x/../../y!");
    EXPECT_TRUE(capture.errors().empty());
}

// A name that says where it lies from the running script ("../") is read from that script's folder even
// where scripts do not name others relative to their own folder (a client's level loading).
TEST_F(ScriptTest, ANameRelativeToTheRunningScriptIsReadFromItsFolder) {
    // From levels/a/gametypes, ../Teams.con leads to levels/a/Teams.con. The plain name sub is not
    // looked up beside the script; it finds the top-level sub.con.
    mDisk->add("levels/a/gametypes/coop.con", "run ../Teams.con\nrun sub\n");
    mDisk->add("levels/a/Teams.con", "echo teams\n");
    mDisk->add("sub.con", "echo top\n");
    std::string result;
    mConsole->run("levels/a/gametypes/coop", "", "", "", "", "", "", "", "", result);
    EXPECT_EQ(printed(), "Echo: teams\nEcho: top");
}

TEST_F(ScriptTest, ArchiveFlagHoldsOnlyWhileTheArchivedScriptRuns) {
    FakeArchive* pak = mHandler.prepare("pak.tpa");
    ASSERT_TRUE(mFiles->addArchive("", "pak.tpa"));
    // Calls Test.archived before and after running loose.con from the plain disk. Both calls pass
    // and the one in loose.con fails, so the flag is dropped for the nested script and set again
    // afterwards.
    pak->add("pak/packed.con", "Test.archived -> v_result\nrun loose\nTest.archived\n");
    mDisk->add("loose.con", "Test.archived\n");
    mDisk->add("top.con", "run pak/packed -> v_r\necho v_r\n");

    std::string result;
    mConsole->run("top", "", "", "", "", "", "", "", "", result);
    EXPECT_EQ(printed(),
        "Error loose.con (1): Test.archived\nError loose.con: Unauthorised method!\nEcho: archived ran");
    EXPECT_FALSE(mConsole->getArchiveFlag());
    // A line typed after the archived script ended never carries its flag.
    mConsole->setAccess(FullAccess);
    typed("Test.archived");
    EXPECT_EQ(printed(), "> Test.archived\nError  (0): Test.archived\nError : Unauthorised method!");
}

TEST_F(ScriptTest, RunningCrcCoversEveryScriptWithItsLineFeed) {
    // One text ends without a line feed and the other with one; both get one more. The sum runs
    // over "run sub\n" and "echo x\n\n", 8 bytes each.
    const std::string main = "run sub", sub = "echo x\n";
    mDisk->add("main.con", main);
    mDisk->add("sub.con", sub);
    mConsole->setCrc32Active(true);
    std::string result;
    EXPECT_TRUE(mConsole->run("main", "", "", "", "", "", "", "", "", result));
    unsigned int expected = 0;
    const std::string text = main + "\n" + sub + "\n";
    // One pass over the joined text matches the running sum only if main is added before sub.
    Crc32::crc32(&expected, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    EXPECT_EQ(mConsole->getCrc32(), expected);
    mConsole->clearCrc32();
    EXPECT_EQ(mConsole->getCrc32(), 0u);
}

TEST_F(ScriptTest, RunReportsOpenFailureAndTheScriptResult) {
    mDisk->add("calc.con", "Test.add v_arg1 v_arg2 -> v_result\n");
    std::string result = "unchanged";
    EXPECT_FALSE(mConsole->run("nothing", "", "", "", "", "", "", "", "", result));
    EXPECT_EQ(result, "Could not open file: nothing.con!");
    EXPECT_TRUE(mConsole->run("calc", "2", "3", "", "", "", "", "", "", result));
    EXPECT_EQ(result, "5");
    // include is given the full file name, because a bare calc would be looked up as calc.inc.
    EXPECT_TRUE(mConsole->include("calc.con", "4", "4", "", "", "", "", "", "", result));
    EXPECT_EQ(result, "8");
    std::string value;
    // An include works at the caller's level, here the top, so v_arg1 stays there with 4. The
    // earlier run had a level of its own, which ended with it.
    EXPECT_TRUE(mConsole->exchangeVariable("v_arg1", value));  // the include's variables stay
    EXPECT_EQ(value, "4");
}

TEST_F(ConsoleTest, ListingsShowTheLevelOfEachName) {
    mConsole->addVariable("v_global", "g");
    mConsole->addConstant("c_one", "1");
    // Names added from here on belong to level 1 and are listed with (1); level 0 names carry no
    // number.
    mConsole->incDepth();
    mConsole->addVariable("v_local", "l");
    mConsole->addConstant("c_two", "2");
    EXPECT_EQ(mConsole->listVariables("v_"), "v_global g\nv_local l (1)\n");
    // The filter is a prefix compared without regard to case: V_G takes v_global and leaves
    // v_local out. An empty filter lists everything.
    EXPECT_EQ(mConsole->listVariables("V_G"), "v_global g\n");
    EXPECT_EQ(mConsole->listConstants(""), "c_one 1\nc_two 2 (1)\n");
    mConsole->decDepth();
    EXPECT_EQ(mConsole->listVariables(""), "v_global g\n");
}

// Works on the two process-wide consoles and does not remove what it adds, so other tests in the
// same program must not use these constant names.
TEST(ConsoleConstants, AddConstantToAllConsolesNeedsThePrefixAndTheMainConsole) {
    EXPECT_FALSE(addConstantToAllConsoles("plain", "1"));
    EXPECT_TRUE(addConstantToAllConsoles("c_TestEverywhere", "7"));
    // A name that differs only in case counts as the same constant: the second value is refused
    // and both listings below still show 7.
    EXPECT_FALSE(addConstantToAllConsoles("C_TESTEVERYWHERE", "8"));
    EXPECT_EQ(mainConsole->listConstants("c_testEverywhere"), "c_TestEverywhere 7\n");
    EXPECT_EQ(remoteConsole->listConstants("c_testEverywhere"), "c_TestEverywhere 7\n");
    // The remote console already holding a name does not stop the main console from taking it.
    remoteConsole->addConstant("c_TestRemoteFirst", "r");
    // False reports that one console refused, not that nothing was added: the main console has
    // taken m.
    EXPECT_FALSE(addConstantToAllConsoles("c_TestRemoteFirst", "m"));
    EXPECT_EQ(mainConsole->listConstants("c_TestRemoteFirst"), "c_TestRemoteFirst m\n");
}

}  // namespace
}  // namespace quor::tal2::io::test
