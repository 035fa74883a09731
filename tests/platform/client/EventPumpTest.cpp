/*
 * Drives the event pump from a scripted source and checks the Win32 messages that come out. A test
 * changes the source's modifier bits, mouse position, tick or event queue, then takes one message
 * with next, where WM_NULL means none, or collects them with drain. The pump compares the source
 * with what it saw on earlier peeks, so the order of changes and peeks matters. Tests that hold a
 * key release it and drain at the end.
 */
#include "platform/host/Signals.h"
#include "tests/platform/DisplayFixture.h"
#include "tests/platform/client/PumpFixture.h"

#include <csignal>
#include <memory>

namespace host = tarvos::host;

namespace {

using EventPump = PumpTest;

struct KeyMessage {
    UINT message;
    WPARAM virtualKey;
    unsigned scan;
};

// The scan code sits in bits 16 to 23 of lParam. The shift drops the repeat count below it and the
// mask the flags above, so 0x002A0001 gives 0x2A.
KeyMessage keyOf(const MSG& msg) { return {msg.message, msg.wParam, static_cast<unsigned>((msg.lParam >> 16) & 0xFF)}; }

TEST_F(EventPump, ModifierKeysBecomeKeyMessagesExceptTheControlKey) {
    // No event is queued here: the message comes from the change in the modifier bits alone, so
    // holding the key gives no second one.
    mSource.modifierBits = host::kShiftKey;
    KeyMessage down = keyOf(next());
    EXPECT_EQ(down.message, WM_KEYDOWN);
    EXPECT_EQ(down.virtualKey, 0x10u);
    EXPECT_EQ(down.scan, 0x2Au);
    EXPECT_EQ(next().message, WM_NULL);  // no change, no message
    mSource.modifierBits = 0;
    KeyMessage up = keyOf(next());
    EXPECT_EQ(up.message, WM_KEYUP);
    EXPECT_EQ(up.virtualKey, 0x10u);
    EXPECT_EQ(up.scan, 0x2Au);

    mSource.modifierBits = host::kControlKey;
    // The control key on its own stays silent both ways; it shows its effect in a click, where it
    // makes the right button.
    EXPECT_TRUE(drain().empty());
    mSource.modifierBits = 0;
    EXPECT_TRUE(drain().empty());

    // Two at once: the highest first, one per peek; the command key is the PC's control key.
    mSource.modifierBits = host::kOptionKey | host::kCommandKey;
    auto both = drain();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].wParam, 0x12u);
    EXPECT_EQ(both[0].message, WM_SYSKEYDOWN);  // the menu key
    // 0x11 is the virtual code of the PC's control key, here produced by the command key.
    EXPECT_EQ(both[1].wParam, 0x11u);
    mSource.modifierBits = 0;
    drain();
}

TEST_F(EventPump, ClicksWithinFourPixelsAndTheDoubleClickTimeAreDoubleClicks) {
    struct Case {
        int secondX;
        std::uint32_t ticksBetween;
        UINT second;
    };
    // The first click is at x = 10. A second at 13 is 3 pixels away and counts; one at 15 is 5
    // away and too far; the last is near enough but one tick too late.
    const Case cases[] = {
        {13, 10, WM_LBUTTONDBLCLK},
        {15, 10, WM_LBUTTONDOWN},
        {13, host::kDoubleClickTicks + 1, WM_LBUTTONDOWN},
    };
    for (const Case& c : cases) {
        PSL::InstallEventSource(&mSource);  // forget earlier clicks
        mSource.tick += 100;
        mSource.click(host::kMouseDown, 10, 10);
        mSource.click(host::kMouseUp, 10, 10);
        mSource.tick += c.ticksBetween;
        mSource.click(host::kMouseDown, c.secondX, 10);
        std::vector<UINT> messages;
        for (const MSG& msg : drain()) {
            // The clicks may bring mouse moves with them, which say nothing about how the click
            // was judged.
            if (msg.message != WM_MOUSEMOVE)
                messages.push_back(msg.message);
        }
        // The double click message takes the place of the second button-down rather than following
        // it.
        EXPECT_EQ(messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, c.second})) << c.secondX;
    }
}

TEST_F(EventPump, AControlClickIsTheRightButton) {
    mSource.modifierBits = host::kShiftKey;
    next();  // the shift key's own message
    mSource.click(host::kMouseDown, 30, 40, host::kControlKey);
    // Released without the control key, and still expected as a right button-up: the pump has to
    // go by what the press became, or the right button would stay down.
    mSource.click(host::kMouseUp, 30, 40);
    MSG down = next();
    EXPECT_EQ(down.message, WM_RBUTTONDOWN);
    EXPECT_EQ(down.wParam, MK_RBUTTON | MK_SHIFT);
    // x is in the low word and y in the high one: 30 + 40 * 65536 = 2621470.
    EXPECT_EQ(down.lParam, 30 + (40 << 16));
    EXPECT_EQ(next().message, WM_RBUTTONUP);
    mSource.modifierBits = 0;
    drain();
}

TEST_F(EventPump, MouseMovesWithinOneTickGiveOneMessage) {
    mSource.tick += 2;  // past the last look at the mouse
    mSource.h = 10;
    mSource.v = 20;
    MSG first = next();
    EXPECT_EQ(first.message, WM_MOUSEMOVE);
    EXPECT_EQ(first.lParam, 10 + (20 << 16));
    // Moved at the same tick as the last report, so the new position has to wait; it is not lost,
    // and comes out as 50 below.
    mSource.h = 50;
    EXPECT_EQ(next().message, WM_NULL);
    // One tick is still too soon. The next one makes two since the last report, and the move is
    // given.
    mSource.tick += 1;
    EXPECT_EQ(next().message, WM_NULL);
    mSource.tick += 1;
    // Set without a button event, so it appears as the button state in the move's wParam and not
    // as a click of its own.
    mSource.buttonDown = true;
    MSG second = next();
    EXPECT_EQ(second.message, WM_MOUSEMOVE);
    EXPECT_EQ(second.lParam, 50 + (20 << 16));
    EXPECT_EQ(second.wParam, MK_LBUTTON);
    mSource.tick += 2;
    EXPECT_EQ(next().message, WM_NULL);  // not moved
    mSource.buttonDown = false;
}

TEST_F(EventPump, TypedTextBecomesWindows1252AtTheBoundary) {
    // The text arrives as UTF-8. C3 A9 is U+00E9, byte 0xE9 in Windows-1252; C4 80 is U+0100,
    // which that code page lacks, so it becomes a question mark.
    mSource.key(host::kKeyDown, 0x0E, 'e', "\xC3\xA9");
    mSource.key(host::kKeyDown, 0x7F, 0, "\xC4\x80");  // typed without a key of its own
    for (WPARAM expected : {WPARAM{0xE9}, WPARAM{'?'}}) {
        MSG key = next();
        ASSERT_EQ(key.message, WM_KEYDOWN);
        // The character message exists once the key message has been translated, so this must come
        // before the next peek.
        ASSERT_TRUE(TranslateMessage(&key));
        MSG character = next();
        EXPECT_EQ(character.message, WM_CHAR);
        EXPECT_EQ(character.wParam, expected);
    }
}

TEST_F(EventPump, FocusChangesSuspendAndResumeAndTheQuitEventPostsTheQuitMessage) {
    WNDCLASSEXA windowClass = recordingClass();
    tarvos::host::HeadlessDisplay display;
    ScopedDisplay installed(&display);
    // Created after the display and its installer, so it is destroyed while the display is still
    // installed.
    auto main = std::make_unique<HWND_Mac>(true, false, nullptr, &windowClass, false);
    main->attachHostWindow(display.createWindow({}));
    // Creating the window may already have called its procedure; those calls are dropped so that
    // the count of two below covers the focus changes alone.
    recordedCalls().clear();
    mSource.push(host::kOSEvent, host::kSuspendResumeMessage);
    // The activation goes straight to the window's procedure, not through the queue, so the peek
    // itself returns nothing.
    EXPECT_EQ(next().message, WM_NULL);
    EXPECT_TRUE(PSL::mAppSuspended);
    mSource.h = 5;  // no mouse moves while suspended
    EXPECT_EQ(next().message, WM_NULL);
    // The low bit tells the two apart: set means resume, clear means suspend.
    mSource.push(host::kOSEvent, host::kSuspendResumeMessage | 1);
    next();
    EXPECT_FALSE(PSL::mAppSuspended);
    ASSERT_EQ(recordedCalls().size(), 2u);
    EXPECT_EQ(recordedCalls()[0].message, WM_ACTIVATEAPP);
    EXPECT_EQ(recordedCalls()[0].wParam, 0u);
    EXPECT_EQ(recordedCalls()[1].wParam, 1u);

    // Messages without a window of their own go to the window that has the host window.
    mSource.tick += 2;
    // This is the move to h = 5 made during the suspension, reported now that the application is
    // active again.
    MSG move = next();
    EXPECT_EQ(move.message, WM_MOUSEMOVE);
    EXPECT_EQ(move.hwnd, main.get());

    mSource.push(host::kHighLevelEvent, host::kAEQuitApplication);
    auto messages = drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, WM_QUIT);
}

TEST_F(EventPump, ASignalToEndPostsOneQuitMessage) {
    // Signal handlers belong to the whole process, so the present ones are saved here and put back
    // at the end; otherwise later tests would run with the pump's handlers.
    struct sigaction term {};
    struct sigaction interrupt {};
    sigaction(SIGTERM, nullptr, &term);
    sigaction(SIGINT, nullptr, &interrupt);
    host::installQuitSignals();
    std::raise(SIGTERM);
    // Two signals before a peek merge into one request, so drain finds a single quit message.
    std::raise(SIGINT);
    // Queued after the signals, the key shows that the quit message comes first and that the pump
    // still delivers input behind it.
    mSource.key(host::kKeyDown, 0x00, 'a');
    auto messages = drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].message, WM_QUIT);
    EXPECT_EQ(messages[1].message, WM_KEYDOWN);
    // A signal after the first quit message was taken starts a new request, so the handling is not
    // used up by the first.
    std::raise(SIGTERM);
    EXPECT_EQ(next().message, WM_NULL);  // the peek that handled the request, as for the quit event
    EXPECT_EQ(next().message, WM_QUIT);
    EXPECT_TRUE(drain().empty());
    sigaction(SIGTERM, &term, nullptr);
    sigaction(SIGINT, &interrupt, nullptr);
}

}  // namespace
