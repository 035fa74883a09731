// The terminal dialogs on a screen in memory: scripted keys, the screens they leave, the events handlers see.
#include "platform/host/Alert.h"
#include "platform/host/tui/Session.h"
#include "tests/support/MemoryCharacterScreen.h"
#include "tests/support/ScriptedClock.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvos::host;
using namespace tarvos::host::tui;

// Runs a dialog session on a 12 by 40 screen held in memory with a scripted clock, so keys, time
// and painted rows are all under the tests' control. A test builds a window with controls, shows
// it and sends keys straight to the session; alerts and modal loops read for themselves, so their
// keys are queued on the screen beforehand. Results are read from the controls, from what the
// handlers recorded, or from the screen after a paint. Controls are identified by this signature
// and a number.
constexpr std::uint32_t kSig = fourCC("TEST");

class SessionTest : public testing::Test {
protected:
    // The size must agree with the one given to the session below.
    tarvos::test::MemoryCharacterScreen mScreen{12, 40};
    tarvos::test::ScriptedClock mClock;
    // Declared last because members are built in order of declaration: the screen and the clock
    // must exist before the session receives them.
    Session mSession{mScreen, 12, 40, mClock};

    // Appends to the queue that alert and modal loops read from. Tests that call the session's key
    // method directly do not use it.
    void keys(std::initializer_list<int> typed) { mScreen.keys.insert(mScreen.keys.end(), typed); }
    // The screen's rows from the window's top to its bottom.
    std::string rows(int first, int last) const {
        // Both ends are included and each row ends with a newline, so rows(2, 7) gives six lines.
        std::string out;
        for (int r = first; r <= last; ++r)
            out += mScreen.rows[static_cast<std::size_t>(r)] + "\n";
        return out;
    }
};

// Of the five controls just One and Go can take the focus: Two is disabled, Three hidden and Label
// is static text.
TEST_F(SessionTest, TabMovesTheFocusPastDisabledAndHiddenControlsBothWays) {
    Window& window = mSession.createWindow("Focus", 4, 20);
    Control& first = window.addControl({kSig, 1}, ControlKind::CheckBox, {0, 0, 1, 12}, "One");
    window.addControl({kSig, 2}, ControlKind::CheckBox, {1, 0, 1, 12}, "Two").setEnabled(false);
    window.addControl({kSig, 3}, ControlKind::CheckBox, {2, 0, 1, 12}, "Three").setVisible(false);
    window.addControl({kSig, 4}, ControlKind::StaticText, {3, 0, 1, 6}, "Label");
    Control& last = window.addControl({kSig, 5}, ControlKind::PushButton, {3, 8, 1, 8}, "Go");
    mSession.showWindow(window);
    // Showing a window focuses nothing by itself; the first Tab does.
    EXPECT_EQ(window.focus(), nullptr);

    mSession.key(kScreenKeyTab);
    EXPECT_EQ(window.focus(), &first);
    mSession.key(kScreenKeyTab);
    EXPECT_EQ(window.focus(), &last);
    // From the last focusable control Tab wraps round to the first, and the back tab below wraps
    // the other way.
    mSession.key(kScreenKeyTab);
    EXPECT_EQ(window.focus(), &first);
    mSession.key(kScreenKeyBackTab);
    EXPECT_EQ(window.focus(), &last);

    // Space presses the focused control: the box turns on, shown with its mark and the focus in reverse.
    mSession.key(kScreenKeyBackTab);
    mSession.key(' ');
    // Keys change the controls alone; the cells compared below are written by the paint.
    mSession.paint();
    EXPECT_EQ(first.value(), 1);
    // The disabled box is still drawn, while the hidden one leaves its row blank and the others do
    // not move up.
    EXPECT_EQ(rows(2, 7),
        "         ┌────── Focus ───────┐         \n"
        "         │[x] One             │         \n"
        "         │[ ] Two             │         \n"
        "         │                    │         \n"
        "         │Label   < Go >      │         \n"
        "         └────────────────────┘         \n");
    // The frame occupies column 9 and row 2, so row 3, column 10 is the first cell of One, and row
    // 4 that of Two.
    EXPECT_EQ(mScreen.cells[3][10].attributes & kCellReverse, kCellReverse);
    EXPECT_EQ(mScreen.cells[3][10].colourPair, kPairWindow);
    EXPECT_EQ(mScreen.cells[4][10].colourPair, kPairDisabled);

    // A focused control that becomes disabled hands the focus on.
    first.setEnabled(false);
    EXPECT_EQ(window.focus(), &last);
}

TEST_F(SessionTest, APopupChosenByArrowsFiresOneHitPerStepAndSkipsSeparatorsAndDisabledItems) {
    Window& window = mSession.createWindow("Popup", 2, 30);
    Control& popup = window.addControl({kSig, 1}, ControlKind::Popup, {0, 0, 1, 28}, "Rate");
    popup.appendItem({"Default"});
    // The second item is a separator and the third is disabled, so a step has two different kinds
    // of item to pass over.
    popup.appendItem({"-", true, true});
    popup.appendItem({"60 Hertz", false});
    popup.appendItem({"75 Hertz"});
    // Values count from 1. The value is set before the handler is installed, so it cannot add to
    // the hits.
    popup.setValue(1);
    int hits = 0;
    popup.installHandler({EventKind::ControlHit}, [&hits](const HandlerCall&, Event& event) {
        EXPECT_EQ(event.part, kPartMenu);
        ++hits;
        return kEventNotHandled;
    });
    mSession.showWindow(window);
    mSession.key(kScreenKeyTab);

    // One press goes from item 1 past 2 and 3 to 4 and counts as a single hit, not one for each
    // item passed.
    mSession.key(kScreenKeyDown);
    EXPECT_EQ(popup.value(), 4);
    EXPECT_EQ(hits, 1);
    // At the end nothing changes and nothing fires.
    mSession.key(kScreenKeyDown);
    EXPECT_EQ(hits, 1);
    mSession.key(kScreenKeyUp);
    EXPECT_EQ(popup.value(), 1);
    EXPECT_EQ(hits, 2);
}

// The string records the order of calls, so one comparison covers both who ran and when.
TEST_F(SessionTest, HandlersRunNewestFirstAndAPassedEventReachesTheNextOneThenTheCommand) {
    Window& window = mSession.createWindow("Chain", 2, 20);
    Control& button = window.addControl({kSig, 1}, ControlKind::PushButton, {0, 0, 1, 10}, "Do");
    button.setCommand(fourCC("doit"));
    std::string seen;
    // Sits on the window, not the button: it is reached when the button's hit goes unanswered and
    // turns into its command.
    window.installHandler({EventKind::Command}, [&seen](const HandlerCall&, Event& event) {
        seen += event.command == fourCC("doit") ? "window-command " : "other ";
        return kNoError;
    });
    button.installHandler({EventKind::ControlHit}, [&seen](const HandlerCall&, Event&) {
        seen += "older ";
        return kEventNotHandled;
    });
    button.installHandler({EventKind::ControlHit}, [&seen](const HandlerCall& call, Event& event) {
        seen += "newer ";
        // Running the rest first, then answering for the event: the standard step runs only once.
        const Status rest = call.next(event);
        seen += rest == kNoError ? "after " : "unhandled ";
        return kNoError;
    });
    mSession.showWindow(window);
    mSession.key(kScreenKeyTab);
    mSession.key(kScreenKeyReturn);
    EXPECT_EQ(seen, "newer older window-command after ");

    // A handler that answers stops the chain: no command.
    seen.clear();
    // Installed last, so it runs first and the two earlier handlers never see the hit.
    const int stopper = button.installHandler({EventKind::ControlHit}, [&seen](const HandlerCall&, Event&) {
        seen += "stop ";
        return kNoError;
    });
    mSession.key(' ');
    EXPECT_EQ(seen, "stop ");
    button.removeHandler(stopper);
    // A command sent directly skips the button's handlers and goes to the window's, which records
    // it as other.
    EXPECT_EQ(mSession.sendCommand(window, fourCC("none")), kNoError);
    EXPECT_EQ(seen, "stop other ");
}

// The focus rests on a list, which leaves Return and Escape alone, so the keys reach the window's
// buttons by their commands.
TEST_F(SessionTest, EnterIsTheDefaultButtonAndEscapeTheCancelOneWhenTheFocusDoesNotTakeThem) {
    struct Case {
        int key;
        bool withCancel;
        std::uint32_t expected;
    };
    for (const Case& c : {Case{kScreenKeyReturn, true, kCommandOk}, Case{kScreenKeyEscape, true, kCommandCancel},
             Case{kScreenKeyEscape, false, 0u}}) {
        Window& window = mSession.createWindow("Keys", 3, 30);
        Control& list = window.addControl({kSig, 1}, ControlKind::ListView, {0, 0, 2, 10});
        list.addItems({1, 2});
        window.addControl({kSig, 2}, ControlKind::PushButton, {2, 20, 1, 8}, "OK").setCommand(kCommandOk);
        if (c.withCancel)
            window.addControl({kSig, 3}, ControlKind::PushButton, {2, 8, 1, 10}, "Cancel").setCommand(kCommandCancel);
        // Zero stands for no command, the result expected of Escape in a window without a cancel
        // button.
        std::uint32_t got = 0;
        window.installHandler({EventKind::Command}, [&got](const HandlerCall&, Event& event) {
            got = event.command;
            return kNoError;
        });
        mSession.showWindow(window);
        // Without this the result could come from a focused button instead of the default one.
        window.setFocus(&list);
        mSession.key(c.key);
        EXPECT_EQ(got, c.expected) << c.key;
        // The window goes before the next case opens its own, and before the variable its handler
        // refers to ends.
        mSession.disposeWindow(&window);
    }
}

TEST_F(SessionTest, AlertsAnswerOneForTheDefaultButtonAndTwoForCancel) {
    struct Case {
        std::initializer_list<int> typed;
        const char* cancel;
        int expected;
    };
    for (const Case& c : {Case{{kScreenKeyReturn}, "Cancel", 1}, Case{{kScreenKeyEscape}, "Cancel", 2},
             Case{{kScreenKeyBackTab, ' '}, "Cancel", 2}, Case{{kScreenKeyEscape, kScreenKeyReturn}, "", 1}}) {
        // The keys must be queued first, because the alert does not return until it is answered.
        keys(c.typed);
        EXPECT_EQ(mSession.alert("Title", "Something happened", "Say what to do.", "OK", c.cancel), c.expected);
        // An empty queue shows that the alert read all its keys. In the last case Escape finds no
        // cancel button and is used up without effect, and Return then answers 1.
        EXPECT_TRUE(mScreen.keys.empty());
        // The alert takes its own window away when it returns.
        EXPECT_EQ(mSession.frontWindow(), nullptr);
    }
    // The shell's alerts go to the session while it is open.
    keys({kScreenKeyEscape});
    // Goes in through the general alert call instead of the session. The queued Escape can answer
    // it only if the session's screen is the one being read.
    AlertRequest request;
    request.title = "Shell";
    request.message = "From the shell";
    request.cancelButton = "Cancel";
    EXPECT_EQ(showAlert(request), kAlertCancelButton);
}

TEST_F(SessionTest, ATimerOfAWindowBehindAnAlertDoesNotTick) {
    Window& window = mSession.createWindow("Clock", 2, 20);
    window.addControl({kSig, 1}, ControlKind::PushButton, {0, 0, 1, 8}, "OK").setCommand(kCommandOk);
    int ticks = 0;
    int alertAnswer = 0;
    // Tied to the window by the last argument, so it should rest while another window is in front.
    mSession.installTimer(10, 10, [&ticks] { ++ticks; }, &window);
    // A plain timer shows the alert after 15 ms; it stays up until the clock reaches 200 ms.
    const TimerId opener = mSession.installTimer(15, 0, [&] {
        // Taken just before the alert and compared just after it, so a single tick in between
        // fails the test.
        const int before = ticks;
        // The limit is moved twice: 200 ends the alert, whose answer is then 1, and 260 afterwards
        // gives the window's own loop time to tick again before it too runs out.
        mClock.limitMs = 200;
        alertAnswer = mSession.alert("Wait", "Up", "");
        EXPECT_EQ(ticks, before);
        mClock.limitMs = 260;
    });
    window.installHandler({EventKind::Command}, [](const HandlerCall&, Event&) { return kNoError; });
    EXPECT_EQ(mSession.runModal(window), kLoopTimedOut);
    mSession.removeTimer(opener);
    EXPECT_EQ(alertAnswer, 1);
    // Ticks at 10 ms, then none for the alert's 185 ms, then again until 260 ms.
    EXPECT_GE(ticks, 5);
    // About one tick before the alert and six in the 60 ms after it make seven, with some leeway
    // either way. Ticking through the alert would add about 18 more.
    EXPECT_LE(ticks, 9);
}

TEST_F(SessionTest, AnUnchangedScreenRepaintsNoRowAndAChangeRepaintsOnlyItsRow) {
    Window& window = mSession.createWindow("Paint", 3, 20);
    Control& box = window.addControl({kSig, 1}, ControlKind::CheckBox, {1, 0, 1, 12}, "Box");
    window.addControl({kSig, 2}, ControlKind::PushButton, {2, 0, 1, 8}, "OK");
    mSession.showWindow(window);
    mSession.paint();
    // The first paint has nothing to compare with and draws all 12 rows of the screen, not just
    // the window's.
    EXPECT_EQ(mScreen.drawnRows(), 12);
    const int flushes = mScreen.flushes;
    // Resets the row counts, so what follows counts the second paint alone. The flush count is
    // compared with the saved number instead.
    mScreen.clearDraws();
    mSession.paint();
    EXPECT_EQ(mScreen.drawnRows(), 0);
    EXPECT_EQ(mScreen.flushes, flushes);

    box.setValue(1);
    mSession.paint();
    EXPECT_EQ(mScreen.drawnRows(), 1);
    // The box lies on the window's row 1, so its screen row is one below the row where the
    // window's content starts.
    EXPECT_EQ(mScreen.draws[static_cast<std::size_t>(window.screenRow() + 1)], 1);
}

TEST_F(SessionTest, EditTextTakesTypedCharactersItsCharacterSetHoldsAndRefusesOthers) {
    // Accepts codes below 0x100, so 0xE9 passes and 0x20AC is refused.
    mSession.setCharacterFilter([](char32_t c) { return c < 0x100; });
    Window& window = mSession.createWindow("Edit", 1, 20);
    Control& edit = window.addControl({kSig, 1}, ControlKind::EditText, {0, 0, 1, 20});
    edit.setText("ab");
    mSession.showWindow(window);
    mSession.key(kScreenKeyTab);
    // Characters outside the plain keys are sent as kScreenKeyCharacter plus their code. With the
    // caret after "ab", 0xE9 is appended and 0x20AC dropped; Home and x put x in front; End and
    // Backspace remove the 0xE9 again, leaving "xab"; Left and Delete then take the b.
    for (int typed : std::initializer_list<int>{kScreenKeyCharacter + 0xE9, kScreenKeyCharacter + 0x20AC, kScreenKeyHome, 'x', kScreenKeyEnd,
             kScreenKeyBackspace, kScreenKeyLeft, kScreenKeyDelete})
        mSession.key(typed);
    EXPECT_EQ(edit.text(), "xa");
}

// The OK button is there to catch a Return that the multiline edit fails to keep for itself.
TEST_F(SessionTest, APasswordShowsStarsAndAMultilineEditTakesReturnAsALineEnd) {
    Window& window = mSession.createWindow("Edit", 2, 20);
    Control& password = window.addControl({kSig, 1}, ControlKind::EditText, {0, 0, 1, 10});
    password.setMasked(true);
    Control& message = window.addControl({kSig, 2}, ControlKind::EditText, {1, 0, 1, 10});
    message.setMultiline(true);
    window.addControl({kSig, 3}, ControlKind::PushButton, {1, 12, 1, 6}, "OK").setCommand(kCommandOk);
    int pressed = 0;
    window.installHandler({EventKind::Command}, [&pressed](const HandlerCall&, Event&) {
        ++pressed;
        return kNoError;
    });
    mSession.showWindow(window);
    // The braces around the characters turn them into int, since the elements of such a list must
    // share one type. The second Tab moves from the password to the message.
    for (int typed : {kScreenKeyTab, int{'p'}, int{'w'}, kScreenKeyTab, int{'a'}, kScreenKeyReturn, int{'b'}})
        mSession.key(typed);
    // Masking changes what is drawn, not the text the control holds.
    EXPECT_EQ(password.text(), "pw");
    EXPECT_EQ(message.text(), "a\nb") << "Return is one line feed";
    EXPECT_EQ(pressed, 0) << "Return went into the message";
    mSession.paint();
    // Takes the whole screen, so the searches do not depend on where the window is placed.
    const std::string shown = rows(0, 11);
    EXPECT_NE(shown.find("**"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("pw"), std::string::npos) << shown;
    // The line end shows as a mark, never as the terminal's own control characters.
    EXPECT_NE(shown.find("a\u00B6b"), std::string::npos) << shown;
}

TEST_F(SessionTest, AControlInAHiddenPaneNeitherShowsNorTakesTheFocusAndKeepsItsOwnState) {
    Window& window = mSession.createWindow("Panes", 2, 20);
    Control& first = window.addControl({kSig, 1}, ControlKind::CheckBox, {0, 0, 1, 10}, "first");
    Control& disabled = window.addControl({kSig, 2}, ControlKind::CheckBox, {1, 0, 1, 10}, "second");
    disabled.setEnabled(false);
    mSession.showWindow(window);
    // Whether the pane is shown is kept apart from the control's own visible and enabled states,
    // and taking the focus needs all of them.
    first.setPaneShown(false);
    disabled.setPaneShown(false);
    EXPECT_FALSE(first.focusable());
    EXPECT_TRUE(first.visible()) << "its own visibility stays";
    // Showing the pane again brings back what each control was before: the first can take the
    // focus, the disabled one still cannot.
    first.setPaneShown(true);
    disabled.setPaneShown(true);
    EXPECT_TRUE(first.focusable());
    EXPECT_FALSE(disabled.focusable()) << "the pane's showing enables nothing";
}

}  // namespace
