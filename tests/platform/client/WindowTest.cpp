/*
 * Runs the emulated Win32 windows against a fake host display and checks both sides: what the
 * caller gets back and what the host window ends up as. Windows are made from classes whose
 * procedure records its calls, so a test clears that shared record, acts, and compares the
 * messages that arrived. The game display tests need a main window first, because mode changes
 * then move that window and switch its full screen state. Expected positions follow from the
 * fake's 1024 by 768 desktop. The last test needs no window and covers rectangle arithmetic alone.
 */
#include "platform/mac/client/ScreenQueries.h"
#include "platform/mac/client/Window.h"
#include "tests/platform/client/WindowFixture.h"

#include <algorithm>
#include <string>

namespace {

class Windows : public WindowTest {
protected:
    // A class of a name no other test uses.
    const char* registerClass(const char* name, WNDPROC procedure = &recordingProcedure) {
        // Starts from the recording class, so a test changes only the procedure and the name. The
        // name is returned so that the call can stand inside make(). A name already registered is
        // refused and keeps its first settings, hence the need for unused names.
        WNDCLASSEXA windowClass = recordingClass();
        windowClass.lpfnWndProc = procedure;
        windowClass.lpszClassName = name;
        RegisterClassExA(&windowClass);
        return name;
    }

    // The defaults give a hidden window of 320 by 200 at the origin with no parent. A null class
    // name is accepted too, and such windows are used where the messages do not matter.
    HWND make(const char* className, DWORD style = 0, int x = 0, int y = 0, int width = 320, int height = 200,
        HWND parent = nullptr, DWORD exStyle = 0) {
        return CreateWindowExA(exStyle, className, "t", style, x, y, width, height, parent, nullptr, nullptr, nullptr);
    }

    // Reduces the record to message numbers in order of arrival, as a copy that later calls do not
    // change.
    std::vector<UINT> messages() const {
        std::vector<UINT> seen;
        for (const RecordedCall& call : recordedCalls())
            seen.push_back(call.message);
        return seen;
    }
};

// Its answer of 42 is how the test knows that a replaced procedure was the one called.
LRESULT otherProcedure(HWND, UINT, WPARAM, LPARAM) { return 42; }

TEST_F(Windows, ClassesAndLongs) {
    const char* name = registerClass("WindowsLongs");
    WNDCLASSEXA second = recordingClass();
    second.lpszClassName = name;
    second.style = 0x99;
    // A second class of the same name is refused, so its style 0x99 must not show up in the window
    // made below.
    EXPECT_EQ(RegisterClassExA(&second), 0);
    EXPECT_EQ(RegisterClassExA(nullptr), 0);

    HWND window = make(name, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE), 0x23);  // the first class's style, not the window's
    // Setting the procedure answers the one it replaces, and the next dispatch already goes to the
    // new one.
    EXPECT_EQ(SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&otherProcedure)),
        reinterpret_cast<LONG_PTR>(&recordingProcedure));
    MSG msg{window, 0x400, 0, 0, 0, {}, {}};
    EXPECT_EQ(DispatchMessageA(&msg), 42);
}

TEST_F(Windows, CreationRefusesUnknownClassesAndAtoms) {
    EXPECT_EQ(make("NoSuchClass"), nullptr);
    // Win32 lets a small number stand in the name pointer for a class atom. It must be refused
    // without being read as text.
    EXPECT_EQ(make(reinterpret_cast<LPCSTR>(std::uintptr_t{5})), nullptr);
    // A null class is normally accepted, so this refusal comes from the host, and it must leave no
    // half-made window in the list.
    mDisplay.failCreateWindow = true;
    EXPECT_EQ(make(nullptr), nullptr);
    EXPECT_TRUE(HWND_Mac::FrontToBack().empty());
}

// The hook is a plain function that can carry no state, so its codes are kept here, and a test has
// to clear them before use.
std::vector<int>& hookCodes() {
    static std::vector<int> codes;
    return codes;
}

// Runs inside CreateWindowExA: the window already has a handle, but its procedure has not been
// called. Returning 0 lets the creation go on.
LRESULT trainingHook(int code, WPARAM window, LPARAM argument) {
    auto* create = reinterpret_cast<CBT_CREATEWNDA*>(argument);
    hookCodes().push_back(code);
    EXPECT_TRUE(recordedCalls().empty());  // before WM_CREATE
    EXPECT_EQ(create->lpcs->cx, 320);
    EXPECT_NE(window, 0u);
    return 0;
}

TEST_F(Windows, CreationCallsTheTrainingHookThenCreate) {
    const char* name = registerClass("WindowsHook");
    hookCodes().clear();
    SetWindowsHookExA(WH_CBT, &trainingHook, nullptr, 0);
    HWND window = make(name, 0, 10, 20, 320, 200, nullptr, 0x11);
    EXPECT_EQ(hookCodes(), std::vector<int>{HCBT_CREATEWND});
    ASSERT_FALSE(recordedCalls().empty());
    EXPECT_EQ(recordedCalls()[0].message, WM_CREATE);
    // The extended style is the window's own, while GWL_STYLE answers the class's style.
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE), 0x11);
}

TEST_F(Windows, MainWindowAndTheNotMainMark) {
    // The mark keeps this window from becoming the main one although it is the first and only
    // window. The next one, with another extended style, is taken.
    HWND notMain = make(nullptr, 0, 0, 0, 10, 10, nullptr, kNotMainExStyle);
    EXPECT_EQ(HWND_Mac::GetMainHWND(), nullptr);
    HWND marked = make(nullptr, 0, 0, 0, 10, 10, nullptr, 0xA1);
    EXPECT_EQ(HWND_Mac::GetMainHWND(), marked);
    EXPECT_NE(notMain, marked);
}

TEST_F(Windows, DestroySendsDestroyThenNcDestroyAndFreesTheHostWindow) {
    HWND window = make(registerClass("WindowsDestroy"));
    // Drops the messages of the creation, so the comparison sees only those of the destruction.
    recordedCalls().clear();
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(messages(), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(mDisplay.windowCount(), 0u);
    // The old handle is used on purpose: destroying or showing a window that is gone answers
    // FALSE.
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_FALSE(ShowWindow_Win32(window, 5));
}

TEST_F(Windows, ShowAnswersTheOldVisibilityAndActivates) {
    HWND window = make(registerClass("WindowsShow"));
    EXPECT_FALSE(mDisplay.isVisible(window->hostWindow()));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    recordedCalls().clear();
    // The result is the visibility before the call, not success: FALSE for a window that was
    // hidden and is now shown.
    EXPECT_FALSE(ShowWindow_Win32(window, 5));
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), window);
    EXPECT_EQ(recordedCalls().front().message, WM_ACTIVATE);
    EXPECT_TRUE(ShowWindow_Win32(window, 0));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    recordedCalls().clear();
    // This command shows the window without activating it, so no message is recorded. The TRUE
    // that follows confirms that it had become visible.
    EXPECT_FALSE(ShowWindow_Win32(window, 8));
    EXPECT_TRUE(recordedCalls().empty());
    EXPECT_TRUE(ShowWindow_Win32(window, 12));
}

TEST_F(Windows, ChildrenMoveRelativeToTheirParent) {
    const char* name = registerClass("WindowsChild");
    HWND parent = make(name, 0, 100, 50, 400, 300);
    HWND child = make(name, WS_CHILD, 10, 20, 30, 40, parent);
    // A child's position counts from its parent's content: 100 + 10 = 110 and 50 + 20 = 70, then
    // the size of 30 by 40 gives the far edges 140 and 110.
    EXPECT_EQ(mDisplay.contentBounds(child->hostWindow()), (tarvos::host::ScreenRect{110, 70, 140, 110}));
    recordedCalls().clear();
    EXPECT_TRUE(MoveWindow_Win32(child, 5, 6, 70, 80, TRUE));
    EXPECT_EQ(mDisplay.contentBounds(child->hostWindow()), (tarvos::host::ScreenRect{105, 56, 175, 136}));
    // The position messages come before and after the move, and the paint comes last.
    EXPECT_EQ(messages(), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_PAINT}));
    EXPECT_TRUE(mDisplay.window(child->hostWindow())->request.frameless);
    EXPECT_FALSE(mDisplay.window(parent->hostWindow())->request.frameless);
}

TEST_F(Windows, DefaultPositionIsCentredAndThickFrameResizes) {
    HWND window = make(registerClass("WindowsCentred"), WS_THICKFRAME, CW_USEDEFAULT, 0, 200, 100);
    // CW_USEDEFAULT for x centres the window both ways and the given y of 0 is ignored: (1024 -
    // 200) / 2 = 412 and (768 - 100) / 2 = 334.
    EXPECT_EQ(mDisplay.contentBounds(window->hostWindow()), (tarvos::host::ScreenRect{412, 334, 612, 434}));
    EXPECT_TRUE(mDisplay.window(window->hostWindow())->request.resizable);
}

TEST_F(Windows, TitlesReachTheHostAsUtf8) {
    HWND window = CreateWindowExA(0, nullptr, "Caf\xE9", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(mDisplay.title(window->hostWindow()), "Caf\xC3\xA9");
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it shows
    // which table is used.
    EXPECT_TRUE(SetWindowTextA(window, "\x80"));
    EXPECT_EQ(mDisplay.title(window->hostWindow()), "\xE2\x82\xAC");
}

TEST_F(Windows, BeginWindowPlacesTheMainWindow) {
    HWND main = make(registerClass("WindowsGame"), 0, 30, 40, 100, 100);
    ASSERT_EQ(HWND_Mac::GetMainHWND(), main);

    GameDisplay::GameDisplayInfo info;
    GameDisplay::GetDefaults(&info);
    info.mode = GameDisplay::kModeWindow;
    info.width = 640;
    info.height = 480;
    // With this flag the window keeps its corner at 30, 40 and only its size changes: 30 + 640 =
    // 670 and 40 + 480 = 520.
    info.flags = GameDisplay::kFlagKeepPosition;
    ASSERT_EQ(GameDisplay::SetGameDisplay(&info), 0);
    EXPECT_EQ(mDisplay.contentBounds(main->hostWindow()), (tarvos::host::ScreenRect{30, 40, 670, 520}));
    EXPECT_EQ(GameDisplay::mCurrent.windowX, 30);

    ASSERT_EQ(GameDisplay::SetDisplayMode(GameDisplay::kModeFullScreen), 0);
    EXPECT_TRUE(mDisplay.isFullScreen(main->hostWindow()));
    EXPECT_EQ(mDisplay.contentBounds(main->hostWindow()), (tarvos::host::ScreenRect{0, 0, 640, 480}));
    // Without the flag the window is centred. The expected corner of 412, 334 holds only if the
    // 1024 by 768 desktop is back before the place is worked out.
    info.flags = 0;
    info.width = 200;
    info.height = 100;
    ASSERT_EQ(GameDisplay::SetGameDisplay(&info), 0);
    EXPECT_FALSE(mDisplay.isFullScreen(main->hostWindow()));
    EXPECT_EQ(mDisplay.contentBounds(main->hostWindow()), (tarvos::host::ScreenRect{412, 334, 612, 434}));
    RECT bounds;
    ASSERT_TRUE(GameDisplay::GetGameScreenBounds(&bounds));
    // The right edge is the game's width of 200, not the window's screen edge of 612.
    EXPECT_EQ(bounds.right, 200);
    GameDisplay::GameDisplayInfo none{};
    GameDisplay::SetGameDisplay(&none);
}

TEST_F(Windows, RefusedFullScreenWindowLeavesFullScreen) {
    HWND main = make(registerClass("WindowsRefused"));
    mDisplay.failFullScreen = true;
    GameDisplay::GameDisplayInfo info;
    GameDisplay::GetDefaults(&info);
    // The defaults ask for full screen. When the host refuses it, the call fails and everything is
    // undone, including the screen's mode.
    EXPECT_EQ(GameDisplay::SetGameDisplay(&info), -1);
    EXPECT_EQ(GameDisplay::mCurrent.mode, GameDisplay::kModeNone);
    EXPECT_FALSE(mDisplay.isFullScreen(main->hostWindow()));
    EXPECT_EQ(mDisplay.currentMode(0), mDisplay.desktopMode(0));
}

TEST_F(Windows, SuspensionLeavesTheMainWindowsFullScreen) {
    HWND main = make(registerClass("WindowsSuspend"));
    GameDisplay::GameDisplayInfo info;
    GameDisplay::GetDefaults(&info);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&info), 0);
    ASSERT_TRUE(mDisplay.isFullScreen(main->hostWindow()));
    GameDisplay::SuspendGameDisplay();
    EXPECT_FALSE(mDisplay.isFullScreen(main->hostWindow()));
    GameDisplay::ResumeGameDisplay();
    EXPECT_TRUE(mDisplay.isFullScreen(main->hostWindow()));
    // Resuming has to bring back the game's mode, 800 wide, as well as the window's full screen
    // state.
    EXPECT_EQ(mDisplay.currentMode(0).width, 800);
    GameDisplay::GameDisplayInfo none{};
    GameDisplay::SetGameDisplay(&none);
}

TEST_F(Windows, LosingTheFocusInFullScreenKeepsTheWindowShown) {
    HWND main = make(registerClass("WindowsBackground"), WS_VISIBLE);
    GameDisplay::GameDisplayInfo info;
    GameDisplay::GetDefaults(&info);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&info), 0);
    // A level below zero hides the cursor for the game. It must show while the game is in the
    // background and hide again on return.
    MacForceWin32CursorLevel(-1);

    mSource.push(tarvos::host::kOSEvent, tarvos::host::kSuspendResumeMessage);
    drain();
    EXPECT_TRUE(PSL::mAppSuspended);
    EXPECT_TRUE(mDisplay.isVisible(main->hostWindow()));
    EXPECT_FALSE(mDisplay.isFullScreen(main->hostWindow()));
    EXPECT_TRUE(mDisplay.cursorVisible());

    recordedCalls().clear();
    // The lowest bit tells the two events apart: clear means suspend, set means resume.
    mSource.push(tarvos::host::kOSEvent, tarvos::host::kSuspendResumeMessage | 1);
    drain();
    EXPECT_FALSE(PSL::mAppSuspended);
    EXPECT_TRUE(mDisplay.isFullScreen(main->hostWindow()));
    EXPECT_FALSE(mDisplay.cursorVisible());
    EXPECT_EQ(GetFocus(), main);
    const std::vector<UINT> seen = messages();
    // Only the presence of the message is checked, since others arrive with it on resume.
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_ACTIVATEAPP), seen.end());
    // The cursor level is global, so it is put back for the tests that follow.
    MacForceWin32CursorLevel(0);
    GameDisplay::GameDisplayInfo none{};
    GameDisplay::SetGameDisplay(&none);
}

TEST_F(Windows, ScreenQueries) {
    // The second screen changes only the virtual desktop: 1024 + 800 = 1824 wide, and as high as
    // the taller screen, 768. The primary screen's own figures stay.
    mDisplay.addScreen(800, 600);
    const std::pair<int, int> metrics[] = {{0, 1024}, {16, 1024}, {1, 768}, {17, 768}, {2, 16}, {21, 16}, {36, 4},
        {50, 16}, {76, 0}, {77, 0}, {78, 1824}, {79, 768}, {5, 0}};
    for (auto [index, value] : metrics)
        EXPECT_EQ(GetSystemMetrics(index), value) << index;

    RECT work{};
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.top, kMenuBarHeight);
    EXPECT_EQ(work.bottom, 768);
    BOOL flag = 0;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &flag, 0));
    // The call answers FALSE yet still writes the flag, which started at 0.
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETFONTSMOOTHING, 0, nullptr, 0));
    EXPECT_FALSE(SystemParametersInfoA(99, 0, &flag, 0));

    DEVMODEA mode{};
    // An arbitrary value that must survive the call, showing that this field is left alone.
    mode.dmFields = 77;
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode));
    EXPECT_EQ(mode.dmPelsWidth, 1024u);
    EXPECT_EQ(mode.dmBitsPerPel, 32u);
    EXPECT_EQ(mode.dmDisplayFrequency, 60u);
    EXPECT_EQ(mode.dmFields, 77u);
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, 2, &mode));
    EXPECT_EQ(mode.dmPelsWidth, 640u);
    // Index 2 is the last mode, so 3 ends the listing.
    EXPECT_FALSE(EnumDisplaySettingsA(nullptr, 3, &mode));
    // A device given by name is refused, although a second screen was added above.
    EXPECT_FALSE(EnumDisplaySettingsA("\\\\.\\DISPLAY2", 0, &mode));
}

// The second rectangle is cut away only when it spans the first from side to side or from top to
// bottom, because otherwise the rest is no rectangle. The menu bar strip moves the top from 0 to
// 22; a rectangle inside leaves the screen whole and still answers TRUE. When nothing remains, the
// result is all zeros and FALSE.
TEST(Rectangles, SubtractTrimsAnEdgeStrip) {
    struct Case {
        const char* name;
        RECT b;
        RECT expected;
        BOOL result;
    };
    const RECT screen{0, 0, 1024, 768};
    const Case cases[] = {
        {"menu bar strip", {0, 0, 1024, 22}, {0, 22, 1024, 768}, TRUE},
        {"bottom strip", {-5, 700, 2000, 900}, {0, 0, 1024, 700}, TRUE},
        {"left strip", {-1, -1, 100, 768}, {100, 0, 1024, 768}, TRUE},
        {"right strip", {900, 0, 1024, 800}, {0, 0, 900, 768}, TRUE},
        {"inside, no strip", {10, 10, 20, 20}, screen, TRUE},
        {"covers all", {-1, -1, 2000, 2000}, {0, 0, 0, 0}, FALSE},
    };
    for (const Case& c : cases) {
        RECT out{};
        EXPECT_EQ(SubtractRect(&out, &screen, &c.b), c.result) << c.name;
        EXPECT_EQ(out.left, c.expected.left) << c.name;
        EXPECT_EQ(out.top, c.expected.top) << c.name;
        EXPECT_EQ(out.right, c.expected.right) << c.name;
        EXPECT_EQ(out.bottom, c.expected.bottom) << c.name;
    }
    RECT set;
    EXPECT_TRUE(SetRect_Win32(&set, 1, 2, 3, 4));
    EXPECT_EQ(set.bottom, 4);
}

}  // namespace
