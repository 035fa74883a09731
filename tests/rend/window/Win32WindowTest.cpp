// The output window over a recording Win32 layer: the calls and values of open in both modes, a second open
// of the same title, the window procedure's table of messages (what it does, whether the handlers and the
// default procedure see the message), closing, visibility before open and handler removal.
#include "core/SmartPtr.h"
#include "rend/window/Win32Window.h"
#include "tests/fakes/FakeEngineHosts.h"
#include "tests/fakes/FakeWin32.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Win32Window;

// The handlers never use their first argument, so this pointer is their one way to reach a test's
// record. They write through it without a null check, so they may run only while a fixture has it
// set.
std::vector<std::string>* handlerLog = nullptr;

// Answers 1 where secondHandler answers 0. The tests below show that neither answer stops the next
// handler or keeps a message from the default procedure.
int firstHandler(void*, unsigned int message, std::uintptr_t, std::intptr_t) {
    handlerLog->push_back("first " + std::to_string(message));
    return 1;
}
int secondHandler(void*, unsigned int message, std::uintptr_t, std::intptr_t) {
    handlerLog->push_back("second " + std::to_string(message));
    return 0;
}

// Each test gets a fresh window over its own recording layer. Members are destroyed in reverse
// order, so mWindow goes first and the calls its end makes still find mWin32, and mLogSlot goes
// before the mHandled it points to.
class Win32WindowTest : public ::testing::Test {
protected:
    // Made in the body rather than in the member list, so the fake layer and hosts already stand
    // when the window object appears.
    Win32WindowTest() { mWindow.reset(new Win32Window()); }

    // The calls since the last look.
    std::vector<std::string> calls() { return std::exchange(mWin32.calls, {}); }
    // Calls the static procedure directly with the fake's handle. No message loop runs, and the
    // result is just what the procedure answers.
    LRESULT send(UINT message, WPARAM first = 0, LPARAM second = 0) {
        return Win32Window::WndProc(mWin32.window(), message, first, second);
    }

    FakeWin32 mWin32;
    CallLog mGame;
    FakeEngineHosts mHosts{mGame};
    std::vector<std::string> mHandled;
    ScopedSlot<std::vector<std::string>*> mLogSlot{handlerLog, &mHandled};
    quor::tal2::SmartPtr<Win32Window> mWindow;
};

TEST_F(Win32WindowTest, OpenMakesTheCallsOfEachModeInOrder) {
    // What both modes do before the window itself is made: the class is registered first, and the
    // module handle is asked for again afterwards, for the window's creation.
    const std::vector<std::string> prefix = {"SystemParametersInfoA 8193 0 null 3", "GetModuleHandleA null",
        "LoadIconA instance 101", "LoadCursorA null 32512", "CreateSolidBrush 0",
        "RegisterClassExA 48 0 0 0 instance icon arrow brush no menu Tarvos no small icon", "GetModuleHandleA null"};
    struct Case {
        const char* what;
        bool fullScreen, hideCursor;
        std::vector<std::string> rest;
    };
    const Case cases[] = {
        {"full screen, cursor hidden", true, true,
            {"CreateWindowExA 8 Tarvos Tarvos 90000000 0 0 800 600 null null instance null", "SetCursor null",
                "ShowCursor 0", "ShowWindow 5", "SetForegroundWindow", "UpdateWindow"}},
        {"windowed: the frame around the client size", false, false,
            {"GetSystemMetrics 32", "GetSystemMetrics 33", "GetSystemMetrics 4",
                "CreateWindowExA 0 Tarvos Tarvos cf0000 50 50 806 609 null null instance null", "ShowWindow 5",
                "SetForegroundWindow", "UpdateWindow"}},
    };
    // Each metric asked for answers 3, which gives the windowed size: 800 + 2 * 3 = 806 wide for a
    // border on both sides, and 600 + 2 * 3 + 3 = 609 high for two borders and the caption.
    mWin32.metrics = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds use one title, and a title whose class is still registered is refused, so
        // the fake must forget the class before the second round.
        mWin32.classes.clear();
        // In the first round there is nothing to close yet; in the second this ends the
        // full-screen window. The next line drops the calls it makes, so the comparison starts at
        // open.
        mWindow->close();
        calls();
        ASSERT_TRUE(mWindow->open("Tarvos", 800, 600, c.fullScreen, c.hideCursor, 101));
        std::vector<std::string> expected = prefix;
        expected.insert(expected.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(calls(), expected);
        // The recorded text of the registration doesn't show the procedure, so it is compared on
        // its own.
        EXPECT_EQ(mWin32.registeredProcedure, &Win32Window::WndProc);
        EXPECT_TRUE(mWindow->isOpen());
        EXPECT_EQ(mWindow->getHandle(), mWin32.window());
        EXPECT_EQ(mWindow->getTitle(), "Tarvos");
        EXPECT_EQ(mWindow->getWidth(), 800);
        EXPECT_EQ(mWindow->getHideCursor(), c.hideCursor);
    }
}

TEST_F(Win32WindowTest, IconsAreTheStandardOneOrASixteenBitNumber) {
    // -1 picks the standard icon 32512. Other numbers are cut to their low 16 bits: 0x12345
    // becomes 0x2345, which is 9029.
    for (const auto& [icon, loaded] :
        {std::pair{-1, "LoadIconA instance 32512"}, {0x12345, "LoadIconA instance 9029"}}) {
        mWin32.classes.clear();
        calls();
        mWindow->open("Tarvos", 64, 64, true, false, icon);
        const std::vector<std::string> made = calls();
        // Only the presence of the icon's call matters here; its place in the order is covered by
        // the test above.
        EXPECT_NE(std::find(made.begin(), made.end(), loaded), made.end()) << icon;
    }
}

// The class of the first open is still registered, so the second one fails at registration. By
// then it has closed the old window and stored the new settings, which is why a failed open still
// changes the object.
TEST_F(Win32WindowTest, ASecondOpenOfTheSameTitleClosesTheFirstAndFails) {
    ASSERT_TRUE(mWindow->open("Tarvos", 800, 600, true, false, 101));
    calls();
    EXPECT_FALSE(mWindow->open("Tarvos", 640, 480, false, true, 101));
    const std::vector<std::string> made = calls();
    // Stops the test before the two indexed reads below if fewer calls were made.
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0], "PostQuitMessage 0");
    EXPECT_EQ(made[1], "DestroyWindow");
    // Both CreateSolidBrush and CreateWindowExA start with Create, so a count of one shows that
    // open stopped before making a window.
    EXPECT_EQ(std::count_if(made.begin(), made.end(), [](const std::string& c) { return c.starts_with("Create"); }), 1)
        << "the brush only: no window";
    EXPECT_FALSE(mWindow->isOpen());
    EXPECT_EQ(mWindow->getWidth(), 640) << "the sizes and cursor flag stay as given";
    EXPECT_TRUE(mWindow->getHideCursor());

    // The other way to fail: the title is new, but the layer refuses the window itself.
    mWin32.refuseWindow = true;
    EXPECT_FALSE(mWindow->open("Other", 640, 480, false, false, 101));
}

TEST_F(Win32WindowTest, EachMessageDoesItsPartAndReachesTheHandlersAndDefaultAsItShould) {
    ASSERT_TRUE(mWindow->open("Tarvos", 800, 600, true, true, 101));
    mWindow->addMessageHandler(firstHandler);
    // The field handlers tells whether an added handler sees the message; handled tells whether
    // the procedure answers it alone, without DefWindowProcA. The two are independent:
    // WM_NCHITTEST is handled but hidden from handlers, while WM_PAINT reaches both them and the
    // default.
    struct Case {
        const char* what;
        UINT message;
        WPARAM first;
        std::vector<std::string> calls;  // besides the default procedure
        bool handlers, handled;
    };
    // All rows go to one open window, so no row may end it. In the cancel row 0x10002 has 2 in its
    // low word and 1 above it, which shows that only the low word is taken as the command.
    const Case cases[] = {
        {"WM_DESTROY", 2, 0, {"PostQuitMessage 0"}, true, true},
        {"WM_SETFOCUS", 7, 0, {}, true, false},
        {"WM_KILLFOCUS", 8, 0, {}, true, false},
        {"WM_CLOSE leaves the window", 16, 0, {}, true, true},
        {"WM_QUIT", 18, 0, {}, true, true},
        {"WM_SETCURSOR with the cursor hidden", 32, 0, {"SetCursor null"}, true, true},
        {"WM_NCDESTROY", 130, 0, {"PostQuitMessage 0"}, true, true},
        {"WM_NCHITTEST", 132, 0, {}, false, true},
        {"WM_SYSKEYDOWN F10", 260, 121, {}, true, true},
        {"WM_SYSKEYDOWN another key", 260, 120, {}, true, false},
        {"WM_COMMAND cancel", 273, 0x10002, {"DestroyWindow"}, true, true},
        {"WM_COMMAND another", 273, 1, {}, true, true},
        {"SC_CLOSE", 274, 0xF060, {"PostQuitMessage 0"}, true, true},
        {"SC_SIZE", 274, 0xF000, {}, true, true},
        {"SC_MOVE", 274, 0xF010, {}, true, true},
        {"SC_MAXIMIZE", 274, 0xF030, {}, true, true},
        {"SC_MONITORPOWER", 274, 0xF170, {}, true, true},
        {"SC_MINIMIZE", 274, 0xF020, {}, true, false},
        {"WM_PAINT", 15, 0, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what open or the row before left behind, so each row is judged alone.
        calls();
        mHandled.clear();
        const LRESULT answer = send(c.message, c.first);
        std::vector<std::string> expected = c.calls;
        if (!c.handled)
            expected.push_back("DefWindowProcA " + std::to_string(c.message));
        EXPECT_EQ(calls(), expected);
        EXPECT_EQ(mHandled.size(), c.handlers ? 1u : 0u);
        // WM_NCHITTEST answers 1, other handled messages 0, and the rest pass on the default
        // procedure's answer, as WM_PAINT does.
        EXPECT_EQ(answer, c.message == 132 ? 1 : c.handled ? 0 : mWin32.defaultAnswer);
    }
    EXPECT_TRUE(mWindow->isOpen()) << "WM_CLOSE did not close it";
}

TEST_F(Win32WindowTest, TheProcedureKeepsFocusQuitAndCursor) {
    ASSERT_TRUE(mWindow->open("Tarvos", 800, 600, true, false, 101));
    send(7);
    EXPECT_TRUE(mWindow->hasFocus());
    send(8);
    EXPECT_FALSE(mWindow->hasFocus());
    // Checked before WM_QUIT is sent, so the quit request below can't have come from a focus
    // change.
    EXPECT_EQ(mGame, CallLog{});
    send(18);
    EXPECT_EQ(mGame, CallLog{"game.requestQuit"}) << "WM_QUIT is the application's quit request";
    calls();
    // The empty list also means that DefWindowProcA wasn't called: the message counts as handled
    // even when the cursor is shown.
    send(32);
    EXPECT_EQ(calls(), std::vector<std::string>{}) << "a shown cursor stays";
    // Message 2 would post a quit for a real window, so the empty call list proves that the null
    // handle is turned away first.
    EXPECT_EQ(Win32Window::WndProc(nullptr, 2, 0, 0), 0);
    EXPECT_EQ(calls(), std::vector<std::string>{}) << "no window, nothing done";
}

// Handlers may be added before open. The list keeps duplicates, but one removal takes out every
// entry of that function.
TEST_F(Win32WindowTest, HandlersAddedTwiceAreRemovedTwiceAndAllSeeTheMessageInOrder) {
    mWindow->addMessageHandler(firstHandler);
    mWindow->addMessageHandler(secondHandler);
    mWindow->addMessageHandler(firstHandler);
    ASSERT_TRUE(mWindow->open("Tarvos", 800, 600, true, false, 101));
    send(15);
    EXPECT_EQ(mHandled, (std::vector<std::string>{"first 15", "second 15", "first 15"}));
    mWindow->removeMessageHandler(firstHandler);
    mHandled.clear();
    send(15);
    EXPECT_EQ(mHandled, std::vector<std::string>{"second 15"});
}

TEST_F(Win32WindowTest, VisibilityBeforeOpenIsOnlyStoredAndCloseEndsTheWindow) {
    mWindow->setVisible(false);
    mWindow->setVisible(true);
    EXPECT_EQ(calls(), std::vector<std::string>{});
    EXPECT_TRUE(mWindow->getVisible());
    ASSERT_TRUE(mWindow->open("Tarvos", 800, 600, true, false, 101));
    calls();
    mWindow->setVisible(false);
    mWindow->setVisible(true);
    // Showing an open window also gives it the focus; hiding it makes one call only.
    EXPECT_EQ(calls(), (std::vector<std::string>{"ShowWindow 0", "ShowWindow 5", "SetFocus"}));
    mWindow->close();
    EXPECT_EQ(calls(), (std::vector<std::string>{"PostQuitMessage 0", "DestroyWindow"}));
    EXPECT_FALSE(mWindow->isOpen());
    mWindow->close();
    EXPECT_EQ(calls(), std::vector<std::string>{}) << "closed once";
}

TEST_F(Win32WindowTest, TheWindowIsTheGlobalOneWhileItLivesAndHidesAndClosesAtItsEnd) {
    EXPECT_EQ(quor::tal2::rend::win32Window, mWindow.get());
    ASSERT_TRUE(mWindow->open("Tarvos", 800, 600, true, false, 101));
    calls();
    // Drops the only reference the test holds, so the destructor runs here: it hides the window
    // and then makes the same two calls as close.
    mWindow.reset();
    EXPECT_EQ(calls(), (std::vector<std::string>{"ShowWindow 0", "PostQuitMessage 0", "DestroyWindow"}));
    EXPECT_EQ(quor::tal2::rend::win32Window, nullptr);
    // The handle is still the fake's, but the procedure finds its object through the global
    // pointer, which is null by now.
    EXPECT_EQ(Win32Window::WndProc(mWin32.window(), 15, 0, 0), 0) << "no window object, nothing done";
}

}  // namespace
}  // namespace tarvos::test
