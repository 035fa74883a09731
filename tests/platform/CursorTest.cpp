/*
 * Drives the Win32 cursor calls and reads the resulting shape and visibility from the fake
 * display. The show level and current cursor outlast a test, so the fixture resets them.
 */
#include "platform/mac/WinUser.h"
#include "tests/platform/DisplayFixture.h"

namespace {

using tarvos::host::CursorShape;

class CursorLevel : public DisplayTest {
protected:
    // Both resets run while the fake display is still installed; the base class then removes it.
    void TearDown() override {
        MacForceWin32CursorLevel(0);
        SetCursor_Win32(nullptr);
        DisplayTest::TearDown();
    }
};

TEST_F(CursorLevel, ThreeHidesAndOneShowLeaveItHidden) {
    for (int i = 0; i < 3; ++i)
        ShowCursor_Win32(FALSE);
    // Three hides take the level from 0 to -3 and one show to -2; the cursor is visible from 0
    // upward.
    EXPECT_EQ(ShowCursor_Win32(TRUE), -2);
    EXPECT_FALSE(mDisplay.cursorVisible());
    // Forcing a level returns the one it replaces.
    EXPECT_EQ(MacForceWin32CursorLevel(0), -2);
    EXPECT_TRUE(mDisplay.cursorVisible());
    EXPECT_EQ(MacForceWin32CursorLevel(3), 0);
    EXPECT_EQ(ShowCursor_Win32(FALSE), 2);
    EXPECT_TRUE(mDisplay.cursorVisible());
}

TEST_F(CursorLevel, CursorsMapToTheirShapes) {
    struct Case {
        std::uintptr_t id;
        int resource;
        CursorShape shape;
    };
    const Case cases[] = {{32512, 4001, CursorShape::Arrow}, {32513, 4003, CursorShape::IBeam},
        {32514, 4002, CursorShape::Wait}, {32650, 4002, CursorShape::Wait}, {32649, 4004, CursorShape::Hand},
        {32651, 4005, CursorShape::Arrow}, {4004, 4004, CursorShape::Hand}};
    for (const Case& c : cases) {
        HCURSOR cursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(c.id));
        EXPECT_EQ(CursorResourceOf(cursor), c.resource) << c.id;
        SetCursor_Win32(cursor);
        EXPECT_EQ(mDisplay.cursor(), c.shape) << c.id;
    }
}

TEST_F(CursorLevel, HiddenCursorIsSetWhenShownAgain) {
    SetCursor_Win32(nullptr);
    EXPECT_EQ(CursorResourceOf(SetCursor_Win32(nullptr)), 4000);
    ShowCursor_Win32(FALSE);
    HCURSOR wait = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(std::uintptr_t{32514}));
    // While hidden, the new cursor is kept but the display stays at Arrow until the level is back
    // at 0.
    EXPECT_EQ(CursorResourceOf(SetCursor_Win32(wait)), 4000);
    EXPECT_EQ(mDisplay.cursor(), CursorShape::Arrow);
    ShowCursor_Win32(TRUE);
    EXPECT_EQ(mDisplay.cursor(), CursorShape::Wait);
}

}  // namespace
