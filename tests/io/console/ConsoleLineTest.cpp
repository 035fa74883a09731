// Line execution and command dispatch: splitting, substitution, the result arrow, object commands with
// their access and argument checks, reports, aliases.
#include "io/console/ConsoleErrorLog.h"
#include "tests/io/console/ConsoleTestSupport.h"

#include "tests/support/DebugCapture.h"

namespace quor::tal2::io::test {
namespace {

TEST_F(ConsoleTest, CommandLinesInOrder) {
    // Each line runs through handleCommand with total access, in order, on one console.
    script("var v_x = 1\nconst c_k = K");
    // Code may add a constant without the "c_" prefix, which a "const" line refuses. The plain
    // argument "word" then becomes "W", while "other" stays as it is.
    mConsole->addConstant("word", "W");
    // The codes in the table: 0 comes with a command's value or answer, 1 with nothing to show, 2
    // is a failure and 3 is the text of an echo. An echo whose result goes to a variable with "->"
    // counts as 0.
    const struct {
        // The rows build on each other, so moving one can change later results. A failing command
        // leaves its "->" variable alone, so v_sum stays 3 through the errors. Repeating "var v_x"
        // reports a redefinition yet stores the 9, whereas repeating "const c_k" reports one and
        // keeps K.
        const char* line;
        // Echo joins its arguments without blanks, so "a", "b c" and a v_x of 1 give "ab c1". It
        // passes on at most thirteen: the row that counts to 14 ends with 13.
        const char* expected;  // "code|result"
    } cases[] = {
        {"echo a \"b c\" v_x", "3|ab c1"},
        {"echo ab\"c d\"e", "3|abc de"},
        {"echo \"\"", "3|"},
        {"\techo 1 2 3 4 5 6 7 8 9 10 11 12 13 14", "3|12345678910111213"},
        {"echo \"open", "2|no closing '\"'!"},
        {"var \"v_q\"", "2|'\"' not allowed in arg 0!"},
        {"echo v_missing", "2|Unknown variable v_missing!"},
        {"echo c_missing", "2|Unknown constant c_missing!"},
        {"echo c_k word other V_X", "3|KWother1"},
        {"   ", "1|"},
        {"rem anything \"unclosed", "1|"},
        {"foo", "2|Wrong syntax!"},
        {"Nope.method", "2|Unknown object or method!"},
        {"Test.add 2 3", "0|5"},
        {"TEST.ADD 2 3", "0|5"},
        {"Test.add 2", "2|Too few arguments, the min no of arguments is 2!"},
        {"Test.add 1 2 3", "2|Too many arguments, the max no of arguments is 2!"},
        {"Test.join a", "0|a+none"},
        {"Test.join \"a b\" v_x", "0|a b+1"},
        {"Test.readOnly", "0|42"},
        {"Test.getReadOnly", "0|42"},
        {"Test.readOnly 1", "2|Property is only readable!"},
        {"Test.writeOnly", "2|Property is only setable!"},
        {"Test.value 1 2", "2|Properties only takes one argument!"},
        {"Test.value 7", "0|"},
        {"Test.value", "0|7"},
        {"Test.add 1 2 -> v_sum", "0|3"},
        {"v_sum", "0|3"},
        {"Test.add 1 2 ->", "2|A variable is required after \"->\"!"},
        {"Test.add 1 2 -> v_a v_b", "2|There can only be one variable after \"->\"!"},
        {"Test.add 1 2 -> sum", "2|The variable after \"->\" must have a name that begins with \"v_\"!"},
        {"Test.add 1 -> v_sum", "2|Too few arguments, the min no of arguments is 2!"},
        {"Test.add 1 x -> v_sum", "2|Wrong argument 2: \"x\" does not read as int!"},
        {"Test.value nine", "2|Wrong argument 1: \"nine\" does not read as int!"},
        {"v_sum", "0|3"},
        {"echo hi -> v_x", "0|hi"},
        {"v_x", "0|hi"},
        {"v_x = 5", "1|"},
        {"V_X", "0|5"},
        {"v_x 5", "2|Wrong syntax!"},
        {"v_nope", "2|Unknown variable v_nope!"},
        {"c_k", "0|K"},
        {"c_k 1", "2|Wrong syntax!"},
        {"var x", "2|The variable name must begin with \"v_\"!"},
        {"var v_a =", "2|\"var\" syntax: (variableName [= initValue])!"},
        {"var v_x = 9", "2|Variable redefinition \"v_x\"!"},
        {"v_x", "0|9"},
        {"const c_k = 2", "2|Constant redefinition \"c_k\"!"},
        {"c_k", "0|K"},
        {"const k = 2", "2|The constant name must begin with \"c_\"!"},
        {"const c_z 2", "2|\"const\" syntax: (constName = value)!"},
        {"run", "2|\"run/include\" requires atleast 1 argument (filename [arg1 arg2 arg3 arg4])!"},
        {"include", "2|\"run/include\" requires atleast 1 argument (filename [arg1 arg2 arg3 arg4])!"},
        {"run a 1 2 3 4 5 6 7 8 9", "2|"},
        {"exit", "0|*** Game will exit! ***"},
        {"return", "2|\"return\" not allowed on the highest level!"},
        {"if 1", "2|\"if\" not allowed on the highest level!"},
        {"while 1", "2|\"while\" not allowed on the highest level!"},
        {"beginRem", "2|\"beginRem\" not allowed on the highest level!"},
        {"beginNoExecution", "2|\"beginNoExecution\" not allowed on the highest level!"},
        {"endRem", "2|Can not have a \"endRem\" without a \"beginRem\"!"},
        {"endNoExecution", "2|Can not have a \"endNoExecution\" without a \"beginNoExecution\"!"},
        {"endIf", "2|Can not have an \"endIf\" without an \"if\"!"},
        {"else", "2|Can not have an \"else\" without an \"if\"!"},
        {"elseIf 1", "2|Can not have an \"elseIf\" without an \"if\"!"},
        {"endWhile", "2|Can not have a \"endWhile\" without a \"while\"!"},
        {"endWhile x", "2|\"endWhile\" takes no arguments!"},
    };
    // The line is added to the message because all rows share this one check, and a failing row
    // does not stop those after it.
    for (const auto& c : cases)
        EXPECT_EQ(command(c.line), c.expected) << c.line;
}

TEST_F(ConsoleTest, AConstantCodeNamesWithoutThePrefixLivesAsLongAsItsLevel) {
    // Plain words are searched for only while some level holds such a constant.
    EXPECT_EQ(command("echo speed Speed"), "3|speedSpeed");
    // Opens a level; both constants below belong to it and go when it is closed.
    mConsole->incDepth();
    EXPECT_TRUE(mConsole->addConstant("SPEED", "9"));
    EXPECT_TRUE(mConsole->addConstant("C_upper", "u"));
    // Names match whatever their case: "speed" finds SPEED and "c_UPPER" finds C_upper.
    EXPECT_EQ(command("echo speed c_UPPER"), "3|9u");
    // A deeper level still sees the constants of the levels around it.
    mConsole->incDepth();
    EXPECT_EQ(command("echo speed"), "3|9");
    mConsole->decDepth();
    // The second step down closes the level that held the constants. From then on "speed" is
    // ordinary text again, but "c_upper" is an error, because the prefix marks it as a constant
    // whether or not one exists.
    mConsole->decDepth();
    EXPECT_EQ(command("echo speed"), "3|speed");
    EXPECT_EQ(command("echo c_upper"), "2|Unknown constant c_upper!");
}

TEST_F(ConsoleTest, AccessDecidesWhichBindingsRun) {
    // Access is matched, not ranked: Test.user runs for an end user and is refused with full
    // access, Test.add is refused to an end user, and Test.value is open to an end user as well.
    EXPECT_EQ(command("Test.add 1 2", EndUserAccess), "2|Unauthorised method!");
    EXPECT_EQ(command("Test.user x", EndUserAccess), "0|user:x");
    EXPECT_EQ(command("Test.user x", FullAccess), "2|Unauthorised method!");
    EXPECT_EQ(command("Test.value", EndUserAccess), "0|0");
    // Archive-only commands need a script from a packed archive, whatever the line's access.
    EXPECT_EQ(command("Test.archived", TotalAccess), "2|Unauthorised method!");

    // Typed lines run with the console's own access.
    typed("Test.add 1 2");
    EXPECT_EQ(printed(), "> Test.add 1 2\nError  (0): Test.add 1 2\nError : Unauthorised method!");
    mConsole->setAccess(FullAccess);
    typed("Test.add 1 2");
    // The value of an object command is printed bare; only the text of an echo gets "Echo: " in
    // front.
    EXPECT_EQ(printed(), "> Test.add 1 2\n3");
    // Script lines run with total access whatever the console's.
    mConsole->setAccess(EndUserAccess);
    EXPECT_EQ(script("Test.add 2 2"), "4");
}

TEST_F(ConsoleTest, RunAndIncludeNeedFullAccess) {
    // Ignored silently at an end-user console: an included file would run with script access.
    typed("run anything");
    typed("include anything");
    EXPECT_EQ(printed(), "> run anything\n> include anything");
    // The same line gives code 2 and a syntax message with total access; here it ends with code 1
    // before its arguments are looked at.
    EXPECT_EQ(command("include", EndUserAccess), "1|");
}

TEST_F(ConsoleTest, ReportsOfEachResultCode) {
    typed("bogus.cmd");
    EXPECT_EQ(printed(), "> bogus.cmd\nError  (0): bogus.cmd\nError : Unknown object or method!");
    // With error echo off a typed line still gets a short answer without the line itself, but a
    // failing script line prints nothing.
    mConsole->setEchoErrors(false);
    typed("bogus.cmd");
    EXPECT_EQ(printed(), "> bogus.cmd\nError: Unknown object or method!");
    script("bogus.cmd");
    EXPECT_EQ(printed(), "");
    mConsole->setEchoErrors(true);
    // A damaged line's control bytes never reach the terminal as they are.
    script("bogus\x1b[2J\x07.cmd");
    // Kept in a variable, since reading the printed text also uses it up and two checks need it.
    const std::string shown = printed();
    EXPECT_EQ(shown.find_first_of("\x1b\x07"), std::string::npos) << shown;
    // Each control byte becomes one '?', and the printable rest of the sequence, "[2J", stays as
    // text.
    EXPECT_NE(shown.find("bogus?[2J?.cmd"), std::string::npos) << shown;

    typed("echo hi");
    EXPECT_EQ(printed(), "> echo hi\nEcho: hi");
    script("echo hi");
    EXPECT_EQ(printed(), "Echo: hi");
    // Switches off the echo lines of scripts; the command itself still runs.
    mConsole->setEcho(false);
    script("echo hi");
    EXPECT_EQ(printed(), "");
}

// A watcher hears every failing line with its place and reason; a line it reports itself is not echoed.
TEST_F(ConsoleTest, AFailedLineWatcherHearsFailuresAndMayKeepThemFromTheEcho) {
    struct Watcher : FailedLineWatcher {
        // Returning true means the watcher has dealt with the failure and the console prints
        // nothing about it; false leaves the usual report in place.
        bool lineFailed(const FailedLine& line) override {
            heard.push_back(std::to_string(line.line) + "|" + line.text + "|" + line.reason);
            return line.text.find("secret") != std::string::npos;
        }
        // Holds copies built as "line|text|reason". The text is the line as written, before any
        // substitution.
        std::vector<std::string> heard;
    } watcher;
    // The setter hands back the watcher it replaces, so a null here shows that none was set.
    EXPECT_EQ(mConsole->setFailedLineWatcher(&watcher), nullptr);
    const long failedBefore = mConsole->getFailedLineCount();
    script("secret.set c_x\necho a\nbogus.y \"open");
    EXPECT_EQ(watcher.heard,
        (std::vector<std::string>{"1|secret.set c_x|Unknown constant c_x!", "3|bogus.y \"open|no closing '\"'!"}));
    EXPECT_EQ(printed(), "Echo: a\nError  (3): bogus.y \"open\nError : no closing '\"'!");
    EXPECT_EQ(mConsole->getFailedLineCount(), failedBefore + 2);
    // The watcher is a local of this test while the console belongs to the fixture and outlives
    // it, so it has to be taken out before the test ends.
    EXPECT_EQ(mConsole->setFailedLineWatcher(nullptr), &watcher);
}

// The program log gets exactly the error lines the screen shows, once a failed line, and nothing that is not shown.
TEST_F(ConsoleTest, TheErrorLinesItPrintsReachTheErrorSinkAsPrinted) {
    // Static so that the lambda can reach it without a capture, and cleared because a static keeps
    // its content if the test runs again in the same process.
    static std::vector<std::string> sunk;
    sunk.clear();
    setConsoleErrorSink([](const std::string& lines) { sunk.push_back(lines); });
    struct Keeper : FailedLineWatcher {
        bool lineFailed(const FailedLine& line) override { return line.text.find("secret") != std::string::npos; }
    } keeper;
    mConsole->setFailedLineWatcher(&keeper);
    script("bogus\x1b.y\necho a\nsecret.set c_x");
    // Of the three lines only the first reaches the sink: the echo does not fail and the watcher
    // keeps the third. The two report lines arrive as one text that ends with a line feed.
    EXPECT_EQ(sunk, std::vector<std::string>{"Error  (1): bogus?.y\nError : Unknown object or method!\n"})
        << "control bytes shown; a line the watcher reports itself is not logged here";
    EXPECT_EQ(printed(), "Error  (1): bogus?.y\nError : Unknown object or method!\nEcho: a");
    // The typed failure is still answered on the screen in its short form, but that form does not
    // go to the sink, so the count stays at 1.
    mConsole->setEchoErrors(false);
    typed("bogus.cmd");
    EXPECT_EQ(sunk.size(), 1u) << "an error only answered to the one who typed it";
    mConsole->setFailedLineWatcher(nullptr);
    // The sink is set by a free function, not on the console, so it would stay in place for later
    // tests. The last script runs with error echo back on and shows that the old sink is no longer
    // called.
    setConsoleErrorSink(nullptr);
    mConsole->setEchoErrors(true);
    script("bogus.z");
    EXPECT_EQ(sunk.size(), 1u);
}

TEST_F(ConsoleTest, ScriptLinesCountFromOneBlankOnesTooAsAnEditorShowsThem) {
    script("bogus.y\necho a\n\n   \nbogus.x");
    EXPECT_EQ(printed(),
        "Error  (1): bogus.y\nError : Unknown object or method!\nEcho: a\nError  (5): bogus.x\n"
        "Error : Unknown object or method!");
}

TEST_F(ConsoleTest, LinesEndAtLineFeeds) {
    mConsole->setAccess(FullAccess);
    std::string result;
    // Each line runs when its line feed is reached, and the '\r' before it does not become part of
    // the argument. "Test.note c" has no line feed after it and is not run, neither here nor by
    // the next call.
    mConsole->executeLine("Test.note a\r\nTest.note b\nTest.note c", result, false, false, false, false, false);
    EXPECT_EQ(testCalls(), (std::vector<std::string>{"a", "b"}));

    std::list<std::string> results{"old"};
    // List entries run without a line feed. Their results are added behind what the list already
    // holds, one per line, with an empty one for a command that returns nothing.
    mConsole->executeLines({"Test.readOnly", "Test.note d", "echo x"}, results, false, false, false);
    EXPECT_EQ(results, (std::list<std::string>{"old", "42", "", "x"}));
    EXPECT_EQ(testCalls(), (std::vector<std::string>{"a", "b", "d"}));

    // The shared string for callers who do not want the result: it must stay empty even though the
    // echo has text to return.
    mConsole->executeLine("echo ignored\n", Console::ignoredString_, false, false, false, false, false);
    EXPECT_EQ(Console::ignoredString_, "");
}

TEST_F(ConsoleTest, OverlongLinesAreRefusedAndTheRestRuns) {
    tarvos::test::DebugCapture capture;
    // "echo " counts as five characters, so this line has exactly the allowed 1022 and still runs.
    // The next one has ten in front of 1022, hence the 1032 in the message.
    const std::string longest = "echo " + std::string(OldConsole::kMaxLineLength - 5, 'y');
    const std::string tooLong = "Test.note " + std::string(OldConsole::kMaxLineLength, 'z');
    std::string result = script(longest + "\n" + tooLong + "\nTest.note after");
    EXPECT_EQ(result, std::string(OldConsole::kMaxLineLength - 5, 'y') + "Line too long (1032 characters), the max is 1022!");
    EXPECT_EQ(testCalls(), std::vector<std::string>{"after"});
    std::string shown = printed();
    EXPECT_NE(shown.find("Error  (2): Test.note zzz"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Error : Line too long (1032 characters), the max is 1022!"), std::string::npos);
    // The refusal also goes to the debug output, once and with its line number. Asserted, since
    // the next line reads the first entry.
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("(2): Line too long"), std::string::npos) << capture.errors()[0];
}

TEST_F(ConsoleTest, QuitCallsTheExitCallback) {
    // Static because the callback captures nothing, and set to 0 separately so that a repeated run
    // starts from zero.
    static int calls;
    calls = 0;
    mConsole->setExitCallBack([] { ++calls; });
    // The command is found whatever its case, and the extra argument does not stop it.
    EXPECT_EQ(command("QUIT now"), "0|*** Game will exit! ***");
    EXPECT_EQ(calls, 1);
}

TEST_F(ConsoleTest, Aliases) {
    // Again the rows depend on their order: "greet" works until it is removed near the end, and
    // removing it a second time is no error.
    const struct {
        // An alias is replaced by its text and the arguments follow: "greet world" runs as echo
        // hello world and gives "helloworld". Names are kept in lower case, which is why "Loud" is
        // listed as "loud".
        const char* line;
        // Only one step of replacement is allowed: "outer" stands for "greet now", and since
        // "greet" is itself an alias the line fails instead of being expanded further.
        const char* expected;
    } cases[] = {
        {"alias greet \"echo hello\"", "1|"},
        {"greet", "3|hello"},
        {"GREET world", "3|helloworld"},
        {"  greet world", "3|helloworld"},
        {"alias greet \"echo other\"", "1|"},  // the first definition stays
        {"alias greet", "0|Alias: greet = \"echo hello\""},
        {"alias unknown", "1|"},
        {"alias Loud \"echo LOUD\"", "1|"},
        {"alias loud", "0|Alias: loud = \"echo LOUD\""},
        {"alias run x", "2|Wrong syntax!: \"run\" not allowed as alias."},
        {"alias ListAlias x", "2|Wrong syntax!: \"listalias\" not allowed as alias."},
        {"alias Bad.Name x", "2|Wrong syntax!: \"bad.name\" not allowed as alias."},
        {"alias a b c", "2|Wrong syntax!: most have 2 arg."},
        {"alias", "2|Wrong syntax!: most have 2 arg."},
        {"alias outer \"greet now\"", "1|"},
        {"outer", "2|Alias Error: Max alias depth has been reached!"},
        {"var v_cmd = \"echo stored\"", "1|"},
        {"alias byvalue v_cmd", "1|"},  // substituted when defined
        {"v_cmd = \"echo later\"", "1|"},
        {"byvalue", "3|stored"},
        {"listalias x", "2|Wrong syntax!"},
        {"unalias", "2|Wrong syntax!: most have 1 arg."},
        {"unalias greet", "1|"},
        {"unalias greet", "1|"},
        {"greet", "2|Wrong syntax!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(command(c.line), c.expected) << c.line;

    // Drops the expansions printed by the rows above, so that only the listing is compared.
    printed();
    EXPECT_EQ(command("listalias"), "1|");
    // Listed by name, not in the order of definition, where "byvalue" came last.
    EXPECT_EQ(printed(), "Alias: byvalue = \"echo stored\"\nAlias: loud = \"echo LOUD\"\n"
                         "Alias: outer = \"greet now\"");
    // The expansion is printed; at most 256 characters of the arguments are passed on.
    command("alias say echo");
    printed();
    // Of 300 characters 256 are passed on. With "echo " the expansion has 261, printed as pieces
    // of 78, 77, 77 and 29, the later ones behind a blank.
    EXPECT_EQ(command("say " + std::string(300, 'z')), "3|" + std::string(256, 'z'));
    EXPECT_EQ(printed(), "echo " + std::string(73, 'z') + "\n " + std::string(77, 'z') + "\n " +
                             std::string(77, 'z') + "\n " + std::string(29, 'z'));
}

}  // namespace
}  // namespace quor::tal2::io::test
