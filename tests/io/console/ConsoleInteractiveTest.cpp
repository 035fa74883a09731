// The interactive console: output pieces and mirroring, the input line and its keys, the command
// history, scrolling, the window of lines, the character-terminal update and Tab completion.
#include "tests/io/console/ConsoleTestSupport.h"

#include "core/ConsoleObjects.h"
#include "io/api/Input.h"
#include "tests/support/ScopedSlot.h"

namespace quor::tal2::io::test {
namespace {

// Copies the deque into a vector so that a whole history can be compared with a list written out
// in the test.
std::vector<std::string> lines(const std::deque<std::string>& history) { return {history.begin(), history.end()}; }

// Sends one key press per character, so control characters inside the text act as keys: '\b'
// deletes and '\r' enters the line.
void type(OldConsole& console, const std::string& keys) {
    for (char key : keys)
        console.updateAsciiKey(key);
}

TEST_F(ConsoleTest, OutputIsCutIntoPieces) {
    // 200 characters at the default size of 77: the first piece takes 78, and each later one takes
    // 77 behind a blank, which makes it 78 wide as well. That leaves 45 for the last.
    const std::string text = std::string(78, 'a') + std::string(77, 'b') + std::string(45, 'c');
    mConsole->output(text);
    EXPECT_EQ(lines(mConsole->view().getOutputHistory()),
        (std::vector<std::string>{std::string(78, 'a'), " " + std::string(77, 'b'), " " + std::string(45, 'c')}));
    // Called only to take the text printed so far, so that the next check sees just what follows.
    printed();
    // Empty lines vanish, the leading ones too, and a line of exactly 78 characters still fits one
    // piece without a continuation.
    mConsole->output("\n\nx\n" + std::string(78, 'd') + "\ny\n");
    EXPECT_EQ(printed(), "x\n" + std::string(78, 'd') + "\ny");

    // The size is clamped rather than refused: 500 falls to the largest output piece and -3 rises
    // to 1.
    mConsole->setMaxLineSize(500);
    EXPECT_EQ(mConsole->getMaxLineSize(), ConsoleView::kMaxOutputPiece);
    mConsole->setMaxLineSize(-3);
    EXPECT_EQ(mConsole->getMaxLineSize(), 1);
    // At size 1 the first piece holds two characters and each later one a blank and one character,
    // the same "size plus one" rule as with 77.
    mConsole->output("abcd");
    EXPECT_EQ(printed(), "ab\n c\n d");
}

TEST(ConsoleMirror, MainConsoleOutputReachesSecondaryConsolesMarked) {
    OldConsole main(true);
    // The secondary console has to exist before the main one prints, since the mirroring happens
    // during output. Each line gets its own "##" mark, not just the text as a whole.
    OldConsole secondary(false);
    main.output("first\nsecond\n");
    EXPECT_EQ(lines(main.view().getOutputHistory()), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(lines(secondary.view().getOutputHistory()), (std::vector<std::string>{"##first", "##second"}));
    // A secondary console passes nothing on.
    secondary.output("own");
    EXPECT_EQ(main.view().getOutputHistory().size(), 2u);
}

// The echo is a plain function without state of its own, so it collects into this global, which
// the test empties before use.
std::vector<std::string> gEchoed;
void echo(const std::string& text) { gEchoed.push_back(text); }

TEST(ConsoleMirror, TheEchoGetsTheMainConsolesTextsAsPrintedAndKeepsThemWhenTheHistoryIsCleared) {
    gEchoed.clear();
    tarvos::test::ScopedSlot slot(mainConsoleEcho, &echo);
    OldConsole main(true);
    OldConsole secondary(false);
    // Declared after both consoles, so this slot object is destroyed before the console it points
    // to.
    tarvos::test::ScopedSlot mainSlot(mainConsole, static_cast<Console*>(&main));
    main.output("Error x (3): bad line\nsecond");
    // A level load clears the history before anyone drew it.
    main.setMaxHistorySize(0);
    main.setMaxHistorySize(1024);
    main.output(" ");
    // Neither the main console's copy nor another console's own text.
    secondary.output("own");
    // One entry per output call, with the line feed still inside: the echo gets the text before it
    // is cut into lines, so emptying the history afterwards takes nothing from it.
    EXPECT_EQ(gEchoed, (std::vector<std::string>{"Error x (3): bad line\nsecond", " "}));
}

TEST(GlobalConsoles, TheSlotsHoldTheGamesTwoConsolesBeforeAnyModuleStarts) {
    // Asserted rather than expected, because the lines below dereference both pointers.
    ASSERT_NE(mainConsole, nullptr);
    ASSERT_NE(remoteConsole, nullptr);
    EXPECT_NE(mainConsole, remoteConsole);
    // The remote console is a secondary one of the main console.
    mainConsole->output("to both");
    // Only the newest line is compared, as these consoles live outside the test and may already
    // hold other output.
    EXPECT_EQ(static_cast<OldConsole*>(remoteConsole)->view().getOutputHistory().back(), "##to both");
}

TEST_F(ConsoleTest, HistoriesKeepTheirLimits) {
    // One line more than the limit of 1024, so "0" is dropped and "1" becomes the oldest.
    for (int i = 0; i < 1025; ++i)
        mConsole->output(std::to_string(i));
    EXPECT_EQ(mConsole->view().getOutputHistory().size(), 1024u);
    EXPECT_EQ(mConsole->view().getOutputHistory().front(), "1");
    std::string input;
    std::vector<std::string> fresh;
    // Key 0 types nothing here; the call just fetches the output added since the last update. The
    // second fetch below therefore brings "new" alone.
    mConsole->update(0, input, fresh);
    EXPECT_EQ(fresh.size(), 1024u);  // only what is still stored
    mConsole->output("new");
    fresh.clear();
    mConsole->update(0, input, fresh);
    EXPECT_EQ(fresh, std::vector<std::string>{"new"});
    // Lowering the limit trims at once and from the old end, so the newest line survives.
    mConsole->setMaxHistorySize(10);
    EXPECT_EQ(mConsole->view().getOutputHistory().size(), 10u);
    EXPECT_EQ(mConsole->view().getOutputHistory().back(), "new");

    // Twelve different commands against a limit of ten: "echo 0" and "echo 1" fall out. The
    // command limit, too, trims at once when it is lowered to 2.
    for (int i = 0; i < 12; ++i)
        typed("echo " + std::to_string(i));
    EXPECT_EQ(mConsole->view().getCommandHistory().size(), 10u);
    EXPECT_EQ(mConsole->view().getCommandHistory().front(), "echo 2");
    mConsole->setMaxCommandHistorySize(2);
    EXPECT_EQ(lines(mConsole->view().getCommandHistory()), (std::vector<std::string>{"echo 10", "echo 11"}));
}

TEST_F(ConsoleTest, TypingAndEnter) {
    // The '\b' removes the "x", so "hx" becomes "h" and then "hi". Enter prints the line behind
    // the prompt, runs it and empties the input line.
    type(*mConsole, "echo hx\bi\r");
    EXPECT_EQ(printed(), "> echo hi\nEcho: hi");
    EXPECT_EQ(mConsole->view().getInputLine(), "");
    type(*mConsole, "\r");  // an empty line: the bare prompt, nothing remembered
    // The same command as before, and the history still holds it once: a repeated line is not
    // stored again.
    type(*mConsole, "echo hi\r");
    EXPECT_EQ(printed(), "> \n> echo hi\nEcho: hi");
    EXPECT_EQ(lines(mConsole->view().getCommandHistory()), std::vector<std::string>{"echo hi"});

    // Key 127 empties the whole line, where '\b' takes one character.
    type(*mConsole, "abc\x7f");
    EXPECT_EQ(mConsole->view().getInputLine(), "");
    mConsole->updateAsciiKey('\b');  // nothing to delete
    // The line size limits typing as well as output: of seven keys the last two are ignored.
    mConsole->setMaxLineSize(5);
    type(*mConsole, "1234567");
    EXPECT_EQ(mConsole->view().getInputLine(), "12345");
    std::string longText(300, 'q');
    // Setting the line from code is not bound by the size of 5 just set, only by the input line's
    // own 255 characters.
    mConsole->setCurrentLine(longText);
    EXPECT_EQ(mConsole->view().getInputLine(), std::string(255, 'q'));
}

TEST_F(ConsoleTest, RecallWalksTheCommandHistory) {
    mConsole->updateAsciiKey(16);  // empty history: nothing
    EXPECT_EQ(mConsole->view().getInputLine(), "");
    for (const char* line : {"rem a", "rem b", "rem c"})
        typed(line);
    std::vector<std::string> seen;
    // Four steps back over three commands: the fourth wraps from the oldest to the newest.
    for (int i = 0; i < 4; ++i) {
        mConsole->updateAsciiKey(16);
        seen.push_back(mConsole->view().getInputLine());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"rem c", "rem b", "rem a", "rem c"}));
    // Typing ends the walk, so the 14 below starts afresh. Had it gone on from "rem c", the step
    // opposite to 16 would have wrapped to "rem a".
    mConsole->updateAsciiKey('x');
    mConsole->updateAsciiKey(14);  // a first 14 shows the second oldest
    EXPECT_EQ(mConsole->view().getInputLine(), "rem b");

    // A remembered line longer than the input line is cut to it.
    typed("echo " + std::string(400, 'w'));
    mConsole->updateAsciiKey(127);
    // The remembered command has 405 characters; "echo " and 250 of the "w" fill the 255 of the
    // input line.
    mConsole->updateAsciiKey(16);
    EXPECT_EQ(mConsole->view().getInputLine(), "echo " + std::string(250, 'w'));
}

TEST_F(ConsoleTest, ScrollingAndTheWindow) {
    mConsole->updateAsciiKey(2);  // fewer than eight lines: no page to scroll to
    for (int i = 0; i < 20; ++i)
        mConsole->output("line" + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        mConsole->updateAsciiKey(2);  // two pages: the page stays below 2
    std::vector<std::string> window;
    // The ten rows include the divider and the prompt, which leaves eight for history. One page
    // back skips the newest nine lines, 11 to 19, so the window ends at line10 and begins at
    // line3.
    mConsole->getLines(10, window);
    std::vector<std::string> expected;
    for (int i = 3; i <= 10; ++i)
        expected.push_back("line" + std::to_string(i));
    expected.push_back(std::string(60, '+'));
    expected.push_back("> ");
    EXPECT_EQ(window, expected);

    mConsole->updateAsciiKey('z');  // typing shows the newest lines again
    window.clear();
    mConsole->getLines(10, window);
    expected.clear();
    // Without the divider nine rows are free for history, and with the prompt they fill the ten
    // again.
    for (int i = 11; i <= 19; ++i)
        expected.push_back("line" + std::to_string(i));
    expected.push_back("> z");
    EXPECT_EQ(window, expected);

    window.clear();
    mConsole->getLines(0, window);  // no room: only the prompt
    EXPECT_EQ(window, std::vector<std::string>{"> z"});
}

TEST_F(ConsoleTest, CharacterTerminalUpdate) {
    typed("rem first");
    typed("rem second");
    printed();
    std::string input;
    std::vector<std::string> fresh;
    // An arrow key arrives as two values, 224 and then its code. The first half returns nothing,
    // not even the output that is waiting; that comes with the second half, since 72 alone would
    // be the letter "H".
    mConsole->update(static_cast<char>(224), input, fresh);
    EXPECT_TRUE(fresh.empty());
    mConsole->update(72, input, fresh);  // arrow up
    EXPECT_EQ(input, "rem second");
    EXPECT_EQ(fresh, (std::vector<std::string>{"> rem first", "> rem second"}));
    mConsole->update(static_cast<char>(224), input, fresh);
    mConsole->update(72, input, fresh);
    EXPECT_EQ(input, "rem first");
    // Enter runs the recalled line just like a typed one, so it is printed behind the prompt and
    // the input becomes empty.
    mConsole->update('\r', input, fresh);
    EXPECT_EQ(input, "");
    EXPECT_EQ(fresh.back(), "> rem first");
}

TEST_F(ConsoleTest, GameInputPressesOneKey) {
    typed("rem a");
    typed("rem b");
    GameInput input;
    // A value is taken only for a mapped input, so the mapping comes before setInput. Up is mapped
    // but still at rest for the first update.
    input.setInputIsMapped(GIUp, true);
    input.setInputIsMapped(GIDown, true);
    input.setInput(GIDown, 1.0f);
    mConsole->updateGameInput(input);
    EXPECT_EQ(mConsole->view().getInputLine(), "rem b");  // a first 14 shows the second oldest
    // Down is still held at 1.0. Had both acted, the step back to "rem a" would have been undone
    // by the step forward.
    input.setInput(GIUp, 0.6f);
    mConsole->updateGameInput(input);  // Up comes first
    EXPECT_EQ(mConsole->view().getInputLine(), "rem a");
    input.setInputIsMapped(GIUp, false);
    input.setInputIsMapped(GIDown, false);
    mConsole->updateGameInput(input);
    EXPECT_EQ(mConsole->view().getInputLine(), "rem a");
}

TEST(InputRecord, MappedValuesAndMasks) {
    PlayerInput input;
    EXPECT_FALSE(input.setInput(PIFire, 1.0f));  // not mapped: left alone
    input.setInputIsMapped(PIFire, true);
    input.setInputIsMapped(PIVoteNo, true);
    EXPECT_TRUE(input.setInput(PIFire, 1.0f));
    EXPECT_TRUE(input.setInput(PIVoteNo, 0.5f));
    EXPECT_TRUE(input.testInput(PIFire));
    EXPECT_FALSE(input.testInput(PIVoteNo));  // pressed means above 0.5
    EXPECT_FLOAT_EQ(input.getInput(PIVoteNo), 0.5f);
    EXPECT_FALSE(input.testInput(PINone));
    // Indexes outside the table are refused, not used: setting returns false and reading gives 0.
    EXPECT_FALSE(input.setInput(-1, 1.0f));
    EXPECT_FLOAT_EQ(input.getInput(PINumInput + 9), 0.0f);
    // An unmapped input reads as 0 whatever was set before.
    input.setInputIsMapped(PIFire, false);
    EXPECT_FLOAT_EQ(input.getInput(PIFire), 0.0f);
    input.setInputIsMapped(PIFire, true);
    // Clearing resets the values and leaves the mapping in place, so the input can be set again
    // without mapping it anew.
    input.clearAllInput();
    EXPECT_TRUE(input.isMapped(PIFire));
    EXPECT_FLOAT_EQ(input.getInput(PIFire), 0.0f);
}

TEST_F(ConsoleTest, MacroKeysOnlyOneToTwelve) {
    EXPECT_FALSE(mConsole->bindKeyToConsoleScript(0, "a"));
    EXPECT_FALSE(mConsole->bindKeyToConsoleScript(13, "a"));
    EXPECT_TRUE(mConsole->bindKeyToConsoleScript(1, "a"));
    EXPECT_TRUE(mConsole->bindKeyToConsoleScript(12, "b"));
    // Key 1 already has a script; binding it again is allowed, and so is an empty script.
    EXPECT_TRUE(mConsole->bindKeyToConsoleScript(1, ""));
}

class CompletionTest : public ConsoleTest {
protected:
    // Types the text on an empty input line and presses Tab.
    std::string tab(const std::string& text = std::string()) {
        // Without a text the input line is left as it is, so tab() counts as the second or third
        // Tab on the same line, which lists candidates instead of completing.
        if (!text.empty()) {
            mConsole->updateAsciiKey(127);
            type(*mConsole, text);
        }
        mConsole->updateAsciiKey('\t');
        return mConsole->view().getInputLine();
    }
};

TEST_F(CompletionTest, CompletesAsFarAsTheCandidatesAgree) {
    // Needed for Test.add and the other members that an end user is not offered.
    mConsole->setAccess(FullAccess);
    // An object is completed up to its dot and a single matching member up to a blank, ready for
    // what comes next. Case is ignored in the search, and the registered spelling replaces what
    // was typed.
    EXPECT_EQ(tab("tes"), "Test.");
    EXPECT_EQ(tab("test.ad"), "Test.add ");
    EXPECT_EQ(tab("TEST.WRI"), "Test.writeOnly ");
    EXPECT_EQ(tab("Test.a"), "Test.a");  // add and archived share only the "a"
    printed();
    EXPECT_EQ(tab(), "Test.a");  // a second Tab lists the candidates
    EXPECT_EQ(printed(), "> Test.a\nTest.add \nTest.archived ");
    tab();  // a third lists them with their signatures, text by its display name once the io module gave one
    const std::string text = mainConsoleObjects.typeAsString("std::string");
    EXPECT_EQ(printed(), "> Test.a\nTest.add  int int -> int\nTest.archived  -> " + text);
    EXPECT_EQ(tab("Test.jo"), "Test.join ");
    tab();
    tab();
    // Square brackets mark an argument that may be left out. Even a single candidate is listed on
    // the second and third Tab.
    EXPECT_EQ(printed(), "> Test.join \nTest.join \n> Test.join \nTest.join  " + text + " [" + text + "] -> " + text);
    // With an argument typed nothing is completed.
    EXPECT_EQ(tab("Test.ad 1"), "Test.ad 1");
    EXPECT_EQ(tab("Nothing.x"), "Nothing.x");
}

TEST_F(CompletionTest, MembersOfFullAccessAreNotOfferedToEndUsers) {
    // No access is set here: the fixture's console starts with end-user access, so "Test.ad" finds
    // no candidate and stays as typed.
    EXPECT_EQ(tab("Test.u"), "Test.user ");
    EXPECT_EQ(tab("Test.ad"), "Test.ad");
    printed();
    tab("Test.");
    tab();
    EXPECT_EQ(printed(), "> Test.\nTest.user \nTest.archived ");
}

}  // namespace
}  // namespace quor::tal2::io::test
