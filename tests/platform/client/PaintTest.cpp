// Painting the emulated windows: the update region the window system's events set, the paint bracket, the
// contexts' references, the client rectangle and the screen's port.
#include "platform/mac/Kernel.h"
#include "platform/mac/client/GdiObjects.h"
#include "platform/mac/client/Paint.h"
#include "tests/platform/client/WindowFixture.h"

#include <cstring>

namespace {

// Gives each test a visible window of 320 by 200 whose procedure records messages and paints
// nothing, so a pending paint stays pending until the test itself ends it.
class Painting : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WNDCLASSEXA windowClass = recordingClass();
        windowClass.lpszClassName = "Painting";
        RegisterClassExA(&windowClass);
        mWindow = CreateWindowExA(0, "Painting", "p", WS_VISIBLE, 10, 20, 320, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(mWindow, nullptr);
        // Messages sent during creation are dropped, so the counts start with the test's own
        // actions.
        recordedCalls().clear();
    }

    // What the window system says when it exposes or resizes the window.
    void expose() { mSource.push(tarvos::host::kUpdateEvent, mWindow->hostWindow()); }
    // Counts the paints that reached the window procedure. A WM_PAINT that next() takes from the
    // queue without dispatching it is not among them.
    int paintsSent() const {
        int count = 0;
        for (const RecordedCall& call : recordedCalls())
            count += call.message == WM_PAINT ? 1 : 0;
        return count;
    }

    HWND mWindow = nullptr;
};

TEST_F(Painting, AnExposedWindowGetsPaintMessagesUntilItsPaintEnds) {
    EXPECT_EQ(next().message, WM_NULL);
    // Two exposures before a peek still leave a single debt, which one paint bracket settles.
    expose();
    expose();
    MSG paint = next();
    EXPECT_EQ(paint.message, WM_PAINT);
    EXPECT_EQ(paint.hwnd, mWindow);
    EXPECT_EQ(next().message, WM_PAINT);  // still pending: nobody painted
    // Sends WM_PAINT straight to the procedure, past the queue. The procedure only records it, so
    // the paint is still owed afterwards.
    EXPECT_TRUE(UpdateWindow(mWindow));
    EXPECT_EQ(paintsSent(), 1);

    PAINTSTRUCT record;
    // A pattern in the record shows that BeginPaint really writes fErase, which zeroed memory
    // would hide.
    std::memset(&record, 0x5A, sizeof record);
    HDC context = BeginPaint(mWindow, &record);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(record.hdc, context);
    EXPECT_EQ(record.fErase, FALSE);
    EXPECT_EQ(record.rcPaint.right, 320);
    EXPECT_EQ(record.rcPaint.bottom, 200);
    EXPECT_EQ(BeginPaint(mWindow, nullptr), nullptr);  // one paint at a time
    EXPECT_TRUE(EndPaint(mWindow, &record));

    // EndPaint settled the debt, so no message comes and the next UpdateWindow succeeds without
    // sending anything: the count stays at 1.
    EXPECT_EQ(next().message, WM_NULL);
    EXPECT_TRUE(UpdateWindow(mWindow));
    EXPECT_EQ(paintsSent(), 1);
    EXPECT_FALSE(UpdateWindow(nullptr));
}

TEST_F(Painting, HeldBackPaintsWaitForAPeekThatTakesThem) {
    expose();
    MSG msg{};
    // This peek lets the exposure in, but its range excludes WM_PAINT, so it answers FALSE and the
    // paint stays owed.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));
    EXPECT_EQ(next().message, WM_PAINT);
    // The default procedure paints, so a window that leaves painting to it is not asked again.
    EXPECT_EQ(DefWindowProcA(mWindow, WM_PAINT, 0, 0), 0);
    EXPECT_EQ(next().message, WM_NULL);
}

TEST_F(Painting, ADispatchedPaintIsNotAskedForAgain) {
    // Without a class name the window has no procedure that could open a paint bracket, so
    // dispatching alone has to settle the paint.
    HWND bare = CreateWindowExA(0, nullptr, "q", WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    mSource.push(tarvos::host::kUpdateEvent, bare->hostWindow());
    MSG paint = next();
    ASSERT_EQ(paint.message, WM_PAINT);
    EXPECT_EQ(paint.hwnd, bare);
    DispatchMessageA(&paint);  // a window without a procedure paints nothing
    EXPECT_EQ(next().message, WM_NULL);
}

TEST_F(Painting, ThePortFollowsTheWindowsSize) {
    RECT client{};
    ASSERT_TRUE(GetClientRect(mWindow, &client));
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 200);
    ASSERT_TRUE(MoveWindow_Win32(mWindow, 0, 0, 640, 480, FALSE));
    ASSERT_TRUE(GetClientRect(mWindow, &client));
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);

    HDC context = GetDC(mWindow);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // The corner lies wholly outside the old 320 by 200 area, so its pixels can be painted only if
    // the port has grown with the window.
    const RECT corner{630, 470, 640, 480};
    EXPECT_TRUE(FillRect(context, &corner, red));
    EXPECT_EQ(context->port()->pixel(639, 479), 0xFF0000u);
    EXPECT_EQ(context->port()->pixel(629, 479), 0xFFFFFFu);
    red->Delete();
    EXPECT_EQ(ReleaseDC(mWindow, context), 1);
}

TEST_F(Painting, ContextReferencesComeBackAndOutliveTheWindow) {
    HDC context = GetDC(mWindow);
    // Taken while the test holds its GetDC reference. The bracket below uses the same context and
    // must leave the count where it was.
    const int held = context->refCount();
    PAINTSTRUCT record{};
    ASSERT_EQ(BeginPaint(mWindow, &record), context);
    EndPaint(mWindow, &record);
    EXPECT_EQ(context->refCount(), held);

    // A context kept past its window draws on the screen, and is freed by its last release.
    ASSERT_TRUE(DestroyWindow(mWindow));
    // The context survives the window because the test still holds a reference, and its port is
    // now the screen's.
    EXPECT_EQ(context->port(), GetTheScreenPort());
    const RECT dot{0, 0, 1, 1};
    EXPECT_TRUE(FillRect(context, &dot, GetStockObject(BLACK_BRUSH)));
    // The window is gone, so the reference is given back without naming one.
    EXPECT_EQ(ReleaseDC(nullptr, context), 1);
    EXPECT_EQ(ReleaseDC(nullptr, nullptr), 0);
    // A destroyed window gets no context, unlike a null handle, which stands for the screen.
    EXPECT_EQ(GetDC(mWindow), nullptr);

    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    // Each GetDC takes a reference, also when it answers the same context. Two were taken, so two
    // releases succeed and the third is refused.
    EXPECT_EQ(GetDC(nullptr), screen);
    EXPECT_EQ(screen->port(), GetTheScreenPort());
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 0);  // the shell's own reference stays

    HWND other = CreateWindowExA(0, "Painting", "q", 0, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HDC own = GetDC(other);
    EXPECT_EQ(ReleaseDC(other, own), 1);
    // Refused, because the one reference handed out is already back. The window keeps its own, so
    // the context can be fetched and drawn with again.
    EXPECT_EQ(ReleaseDC(other, own), 0);
    EXPECT_TRUE(FillRect(GetDC(other), &dot, GetStockObject(BLACK_BRUSH)));
    ReleaseDC(other, own);
}

TEST_F(Painting, APaintOpenAtDestructionEnds) {
    HWND other = CreateWindowExA(0, "Painting", "q", 0, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    // The paint record is optional: null is accepted here and by EndPaint.
    ASSERT_NE(BeginPaint(other, nullptr), nullptr);
    DestroyWindow(other);
    // Only one paint may be open at a time, so this succeeds only if destroying the other window
    // closed its paint.
    EXPECT_NE(BeginPaint(mWindow, nullptr), nullptr);
    EndPaint(mWindow, nullptr);
}

TEST_F(Painting, ClientRectangleRefusals) {
    RECT client{1, 1, 1, 1};
    // Cleared first, so that the 87 (invalid parameter) read below comes from this call.
    SetLastError(0);
    EXPECT_FALSE(GetClientRect(nullptr, &client));
    EXPECT_EQ(GetLastError(), 87u);
    // The rectangle is zeroed although the call fails.
    EXPECT_EQ(client.right, 0);
    EXPECT_FALSE(GetClientRect(mWindow, nullptr));
    HWND_Mac bare(false, false, nullptr, nullptr, true);
    EXPECT_FALSE(GetClientRect(&bare, &client));
    EXPECT_EQ(BeginPaint(&bare, nullptr), nullptr);
}

TEST_F(Painting, FullScreenFitsWindowsToTheGameScreen) {
    GameDisplay::GameDisplayInfo full;
    GameDisplay::GetDefaults(&full);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);  // the main window is fitted as full screen begins
    EXPECT_EQ(mDisplay.contentBounds(mWindow->hostWindow()), (tarvos::host::ScreenRect{0, 0, 800, 600}));

    // Created while full screen is on, this window covers the game screen from the start, whatever
    // size was asked for.
    HWND other = CreateWindowExA(0, "Painting", "q", 0, 5, 5, 50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(mDisplay.contentBounds(other->hostWindow()), (tarvos::host::ScreenRect{0, 0, 800, 600}));
    // A plain move is not fitted even now, which gives the next call something to correct.
    MoveWindow_Win32(other, 5, 5, 50, 50, FALSE);
    recordedCalls().clear();
    GameDisplay::AdaptHWNDToFullScreen(other);
    EXPECT_EQ(mDisplay.contentBounds(other->hostWindow()), (tarvos::host::ScreenRect{0, 0, 800, 600}));
    ASSERT_EQ(recordedCalls().size(), 2u);  // MoveWindow without repaint
    EXPECT_EQ(recordedCalls()[0].message, WM_WINDOWPOSCHANGING);
    EXPECT_EQ(recordedCalls()[1].message, WM_WINDOWPOSCHANGED);
    recordedCalls().clear();
    GameDisplay::AdaptHWNDToFullScreen(other);
    // The window already fits, so a second call neither moves it nor sends messages.
    EXPECT_TRUE(recordedCalls().empty());

    // With full screen ended, both Adapt calls leave the window alone. Bounds are edges, not
    // sizes: 5 + 50 gives 55.
    full.mode = GameDisplay::kModeNone;
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    MoveWindow_Win32(other, 5, 5, 50, 50, FALSE);
    GameDisplay::AdaptHWNDToFullScreen(other);
    GameDisplay::AdaptMacWindowToFullScreen(other->hostWindow());
    EXPECT_EQ(mDisplay.contentBounds(other->hostWindow()), (tarvos::host::ScreenRect{5, 5, 55, 55}));
}

TEST(GdiScreenPort, TakesTheMainScreensSize) {
    tarvos::host::HeadlessDisplay wide(1280, 800);
    tarvos::host::installDisplay(&wide);
    EXPECT_EQ(GetTheScreenPort()->width(), 1280);
    EXPECT_EQ(GetTheScreenPort()->height(), 800);
    tarvos::host::HeadlessDisplay standard;
    tarvos::host::installDisplay(&standard);
    EXPECT_EQ(GetTheScreenPort()->width(), 1024);
    // The installed display is a local object, so it is taken out before it goes out of scope.
    tarvos::host::installDisplay(nullptr);
}

TEST(Icons, OneRecordPerInstanceAndNoImage) {
    auto* first = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x1000});
    auto* second = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x2000});
    // An integer stands in the place of the name pointer, as Windows allows for resource
    // identifiers.
    HICON icon = LoadIconA(first, reinterpret_cast<LPCSTR>(std::uintptr_t{32512}));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->instance, first);
    EXPECT_EQ(icon->kind, 1);
    // The name plays no part: the same instance answers the same record, and another instance has
    // its own.
    EXPECT_EQ(LoadIconA(first, "Other"), icon);
    EXPECT_EQ(LoadIconA(second, nullptr)->instance, second);
}

}  // namespace
