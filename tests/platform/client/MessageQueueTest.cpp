/*
 * Runs messages through the whole path: posted directly or made by a peek from the fake source's
 * key events, then taken out, translated into characters and dispatched to a window procedure that
 * records its calls. The queue, the hooks and the record of calls outlive a single test. The
 * fixture therefore drains the queue and removes the hooks, while a test clears the record just
 * before the calls it wants to count.
 */
#include "tests/platform/client/PumpFixture.h"

#include <memory>

namespace host = tarvos::host;

namespace {

using MessageQueue = PumpTest;

TEST_F(MessageQueue, RepeatedMouseMovesAndPaintsToOneWindowKeepTheFirstPlaceWithTheLastParameters) {
    // Invented handles that serve as identities only; nothing here dispatches to them.
    auto* window = reinterpret_cast<HWND>(std::uintptr_t{0x1000});
    auto* other = reinterpret_cast<HWND>(std::uintptr_t{0x2000});
    PostMessageA(window, WM_MOUSEMOVE, 0, 1);
    PostMessageA(window, WM_KEYDOWN, 0x41, 0);
    PostMessageA(window, WM_MOUSEMOVE, 0, 2);
    PostMessageA(other, WM_MOUSEMOVE, 0, 9);
    PostMessageA(window, WM_MOUSEMOVE, 0, 3);
    PostMessageA(window, WM_PAINT, 0, 4);
    PostMessageA(window, WM_PAINT, 0, 5);

    auto messages = drain();
    // Seven posts leave four messages: the window's moves 1, 2 and 3 become one in the first place
    // with lParam 3, the other window keeps its own move, and the two paints become one.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(messages[0].lParam, 3);
    EXPECT_EQ(messages[1].message, WM_KEYDOWN);
    EXPECT_EQ(messages[2].hwnd, other);
    EXPECT_EQ(messages[3].message, WM_PAINT);
    EXPECT_EQ(messages[3].lParam, 5);
}

TEST_F(MessageQueue, TheQuitMessageAnswersAnyRangeAndAPeekWithoutRemovingLeavesIt) {
    PostMessageA(nullptr, WM_MOUSEMOVE, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    // WM_QUIT lies outside the key range asked for and is answered all the same.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 0u);  // the exit code is not kept
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));
    // The move was posted before the quit message, but the peeks for keys passed over it and left
    // it queued.
    EXPECT_EQ(next().message, WM_MOUSEMOVE);
}

TEST_F(MessageQueue, AnEventOutsideTheRangeWaitsForALaterPeek) {
    mSource.key(host::kKeyDown, 0x00, 'a');
    MSG msg;
    // The peek takes the event from the source even though its message does not match; the message
    // then waits in the queue, as the empty event list and the next call show.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_TRUE(mSource.events.empty());
    MSG key = next();
    EXPECT_EQ(key.message, WM_KEYDOWN);
    EXPECT_EQ(key.wParam, 0x41u);
    EXPECT_EQ(key.macEvent.what, host::kKeyDown);

    mSource.key(host::kKeyDown, 0x01, 's');
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));  // without removing: queued
    EXPECT_EQ(next().wParam, 0x53u);
    EXPECT_EQ(PSL::mCurrentEvent.what, host::kKeyDown);
}

TEST_F(MessageQueue, TranslateMessagePostsTheCharacterOfKeyDowns) {
    struct Case {
        std::uint16_t what;
        unsigned keyCode;
        unsigned character;
        std::uint16_t modifiers;
        int posted;  // -1: none
    };
    // With Command held, a letter gives its control code in either case: 'c' is the third letter,
    // so 3. A digit gives nothing there. A repeat posts like a key-down, a key-up never does, and
    // the enter key's character 3 turns into 13.
    const Case cases[] = {
        {host::kKeyDown, 0x08, 'c', host::kCommandKey, 3},  // Command-C
        {host::kKeyDown, 0x08, 'C', host::kCommandKey | host::kShiftKey, 3},
        {host::kKeyDown, 0x12, '1', host::kCommandKey, -1}, {host::kKeyDown, 0x00, 'a', 0, 'a'},
        {host::kAutoKey, 0x00, 'a', 0, 'a'}, {host::kKeyUp, 0x00, 'a', 0, -1},
        {host::kKeyDown, 0x4C, 3, 0, 13},                                           // the enter key
        {host::kKeyDown, 0x33, 8, 0, 8}, {host::kKeyDown, 0x30, 9, 0, -1},          // tab
        {host::kKeyDown, 0x75, 127, 0, -1}, {host::kKeyDown, 0x0E, 0xE9, 0, 0xE9},  // Windows-1252 already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        // Set before the key is fed, so the pump sees a modifier change and queues that key's
        // message ahead of the one wanted.
        mSource.modifierBits = c.modifiers;
        mSource.key(c.what, c.keyCode, c.character);
        MSG key;
        // Modifier key messages come first; take the key's.
        do
            key = next();
        while (key.message != WM_NULL && host::keyCodeOf(key.macEvent) != c.keyCode);
        // WM_NULL means that the queue ran dry before the key turned up; the loop above stops on
        // it instead of spinning.
        ASSERT_NE(key.message, WM_NULL);
        EXPECT_EQ(TranslateMessage(&key), c.posted >= 0);
        MSG posted = next();
        if (c.posted < 0) {
            // Other messages may follow, so the check rules out only a character.
            EXPECT_NE(posted.message, WM_CHAR);
            continue;
        }
        EXPECT_EQ(posted.message, WM_CHAR);
        EXPECT_EQ(posted.wParam, static_cast<WPARAM>(c.posted));
        EXPECT_EQ(posted.lParam, 1);
        EXPECT_EQ(posted.macEvent.message, key.macEvent.message);  // the key's event travels with it
    }
    mSource.modifierBits = 0;
}

TEST_F(MessageQueue, TheDefaultWindowProcedureAnswersOneForUnlistedMessages) {
    WNDCLASSEXA windowClass = recordingClass();
    // Not deleted by the test: the WM_CLOSE sent further down destroys the window, and after that
    // the pointer serves only as a value for IsWindow.
    auto* window = new HWND_Mac(false, false, nullptr, &windowClass, false);
    recordedCalls().clear();
    EXPECT_EQ(DefWindowProcA(window, 0x400, 0, 0), 1);
    // 7 is no known activation state, so it is answered like an unlisted message. State 1 gives
    // the window the focus and 0 takes it away.
    EXPECT_EQ(DefWindowProcA(window, WM_ACTIVATE, 7, 0), 1);
    EXPECT_EQ(DefWindowProcA(window, WM_ACTIVATE, 1, 0), 0);
    EXPECT_EQ(GetFocus(), window);
    EXPECT_EQ(DefWindowProcA(window, WM_ACTIVATE, 0, 0), 0);
    EXPECT_EQ(GetFocus(), nullptr);

    // The default procedure splits this record into WM_SIZE and then WM_MOVE, each packing two
    // values into lParam: the low word holds width or x, the high word height or y.
    WINDOWPOS position{window, nullptr, 10, 20, 640, 480, 0};
    EXPECT_EQ(DefWindowProcA(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position)), 0);
    EXPECT_EQ(DefWindowProcA(window, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(IsWindow(window));
    std::vector<UINT> seen;
    for (const RecordedCall& call : recordedCalls())
        seen.push_back(call.message);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_SETFOCUS, WM_KILLFOCUS, WM_SIZE, WM_MOVE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(recordedCalls()[2].lParam, 640 + (480 << 16));
    EXPECT_EQ(recordedCalls()[3].lParam, 10 + (20 << 16));
}

TEST_F(MessageQueue, DispatchGoesToTheWindowsProcedureOrTheMainWindowsForNone) {
    WNDCLASSEXA windowClass = recordingClass();
    // Creation order matters: the first window becomes the main one, which receives the messages
    // that name no window.
    auto main = std::make_unique<HWND_Mac>(false, false, nullptr, &windowClass, false);
    auto second = std::make_unique<HWND_Mac>(false, false, nullptr, &windowClass, false);
    ASSERT_EQ(HWND_Mac::GetMainHWND(), main.get());
    EXPECT_EQ(GetWindowLongA(main.get(), GWL_STYLE), 0x23);
    recordedCalls().clear();

    PostMessageA(second.get(), 0x401, 1, 2);
    PostMessageA(second.get(), 0x402, 3, 4);
    PostMessageA(nullptr, 0x403, 5, 6);
    // A destroyed window's messages stay queued without their window.
    second.reset();
    // All three messages now lack a window, so the main window's procedure gets them and its 7
    // comes back. It is handed a null window, not the main one.
    for (const MSG& msg : drain())
        EXPECT_EQ(DispatchMessageA(&msg), 7);
    ASSERT_EQ(recordedCalls().size(), 3u);
    EXPECT_EQ(recordedCalls()[0].window, nullptr);
    EXPECT_EQ(recordedCalls()[0].message, 0x401u);
    EXPECT_EQ(recordedCalls()[2].wParam, 5u);

    // A new procedure replaces the class's; without one nothing runs.
    EXPECT_EQ(SetWindowLongA(main.get(), GWL_WNDPROC, 0), reinterpret_cast<LONG_PTR>(&recordingProcedure));
    // A zeroed message names no window and so goes to the main window, which has no procedure at
    // this point.
    MSG msg{};
    msg.message = 0x404;
    EXPECT_EQ(DispatchMessageA(&msg), 0);
    EXPECT_EQ(SendMessageA(main.get(), 0x404, 0, 0), 0);
    EXPECT_EQ(DispatchMessageA(nullptr), 0);
    EXPECT_EQ(recordedCalls().size(), 3u);

    // Window longs: extra bytes by offset, unknown indexes read 0 and keep nothing.
    EXPECT_EQ(SetWindowLongA(main.get(), 8, 0x1234), 0);
    EXPECT_EQ(GetWindowLongA(main.get(), 8), 0x1234);
    // Offset 9 is not read as storage: the bytes just written would give 0x12 there on a
    // little-endian machine, not 0.
    EXPECT_EQ(SetWindowLongA(main.get(), 9, 1), 0);
    EXPECT_EQ(SetWindowLongA(main.get(), -99, 1), 0);
    EXPECT_EQ(GetWindowLongA(main.get(), -99), 0);
}

// This procedure and the next differ only by address, which is enough to tell which one is
// installed.
LRESULT hookProcedure(int, WPARAM, LPARAM) { return 0; }

LRESULT otherHookProcedure(int, WPARAM, LPARAM) { return 0; }

TEST_F(MessageQueue, HooksHaveFixedHandlesAndASecondCallReplaces) {
    struct Case {
        int id;
        std::uintptr_t handle;
    };
    for (Case c : {Case{WH_KEYBOARD, 1}, Case{WH_KEYBOARD_LL, 2}, Case{WH_CBT, 3}}) {
        HHOOK hook = SetWindowsHookExA(c.id, &hookProcedure, nullptr, 0);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(hook), c.handle);
        // The handle belongs to the kind of hook and not to the procedure, so replacing one
        // answers the same handle again.
        EXPECT_EQ(SetWindowsHookExA(c.id, &otherHookProcedure, nullptr, 0), hook);
        EXPECT_EQ(MacGetWindowsHook(hook), &otherHookProcedure);
        EXPECT_EQ(CallNextHookEx(hook, 0, 0, 0), 0);
        EXPECT_TRUE(UnhookWindowsHookEx(hook));
        EXPECT_EQ(MacGetWindowsHook(hook), nullptr);
    }
    EXPECT_EQ(SetWindowsHookExA(4, &hookProcedure, nullptr, 0), nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(reinterpret_cast<HHOOK>(std::uintptr_t{4})));
}

// A hook is a plain function pointer without room for state, so what it saw is kept in a static
// list.
std::vector<std::pair<WPARAM, LPARAM>>& hookedKeys() {
    static std::vector<std::pair<WPARAM, LPARAM>> keys;
    return keys;
}

LRESULT keyboardHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == 0)
        hookedKeys().emplace_back(wParam, lParam);
    return 0;
}

TEST_F(MessageQueue, TheKeyboardHookSeesEveryTranslatedKeyWithBit31OnKeyUp) {
    SetWindowsHookExA(WH_KEYBOARD, &keyboardHook, nullptr, 0);
    hookedKeys().clear();
    mSource.key(host::kKeyDown, 0x00, 'a');
    mSource.key(host::kAutoKey, 0x00, 'a');
    mSource.key(host::kKeyUp, 0x00, 'a');
    // No event is pushed for shift. The peeks in drain notice the changed modifiers and make the
    // key-down themselves, after the three fed keys.
    mSource.modifierBits = host::kShiftKey;
    drain();
    ASSERT_EQ(hookedKeys().size(), 4u);
    // The scan code 0x1E sits at bit 16. The low bit is 0 for a first press and 1 for a repeat,
    // and a key-up adds bit 31: 0x1E0000 becomes 0x801E0000.
    EXPECT_EQ(hookedKeys()[0], std::make_pair(WPARAM{0x41}, LPARAM{0x1E0000}));
    EXPECT_EQ(hookedKeys()[1], std::make_pair(WPARAM{0x41}, LPARAM{0x1E0001}));
    EXPECT_EQ(hookedKeys()[2], std::make_pair(WPARAM{0x41}, LPARAM{0x801E0000}));
    EXPECT_EQ(hookedKeys()[3].first, 0x10u);  // the shift key's synthetic key-down
}

}  // namespace
