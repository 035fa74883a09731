/*
 * Drives GameDisplay against a fake screen and checks both the state it keeps and what reaches the
 * screen. Requests go in as GameDisplayInfo records through SetGameDisplay; the tests then read
 * mCurrent, the blanking window, the suspend count and the fake's current mode. The length of the
 * fake's log serves to show that a call switched nothing. Further tests feed focus events through
 * HandleMacOSEvent, save and load settings through an in-memory store, and compare records field
 * by field.
 */
#include "tests/platform/DisplayFixture.h"

#include <map>
#include <string>

namespace {

using tarvos::host::DisplayMode;

// Keeps preferences in a map that a test can fill or inspect directly, and counts flushes.
class MapPreferences : public GameDisplay::PreferenceStore {
public:
    // A missing key returns false and leaves value untouched, so a partly filled map exercises the
    // fallback of single keys.
    bool read(const char* key, long& value) override {
        auto it = values.find(key);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
    void write(const char* key, long value) override { values[key] = value; }
    void flush() override { ++flushes; }

    std::map<std::string, long> values;
    int flushes = 0;
};

using GameDisplayModes = DisplayTest;

TEST_F(GameDisplayModes, EqualSettingsChangeNothing) {
    GameDisplay::GameDisplayInfo none{};
    EXPECT_EQ(GameDisplay::SetGameDisplay(&none), 0);

    GameDisplay::GameDisplayInfo full = fullScreen(800, 600);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    // Taken after the first switch, so the comparison below sees only what the repeated request
    // adds.
    std::size_t logged = mDisplay.log.size();
    GameDisplay::GameDisplayInfo current;
    GameDisplay::GetGameDisplayInfo(&current);
    EXPECT_EQ(GameDisplay::SetGameDisplay(&current), 0);
    EXPECT_EQ(mDisplay.log.size(), logged);
}

TEST_F(GameDisplayModes, FullScreenAndBackRestoresTheDesktopMode) {
    GameDisplay::GameDisplayInfo full = fullScreen(640, 480);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    EXPECT_TRUE(GameDisplay::IsFullScreen());
    EXPECT_EQ(mDisplay.currentMode(0), (DisplayMode{640, 480, 32, 60}));
    // The frequency is stored shifted left by 16 bits: the 60 of the mode above becomes 3932160.
    EXPECT_EQ(GameDisplay::mCurrent.frequency, 60 << 16);
    RECT bounds;
    ASSERT_TRUE(GameDisplay::GetGameScreenBounds(&bounds));
    EXPECT_EQ(bounds.right - bounds.left, 640);

    GameDisplay::GameDisplayInfo none{};
    EXPECT_EQ(GameDisplay::SetGameDisplay(&none), 0);
    EXPECT_FALSE(GameDisplay::IsFullScreen());
    EXPECT_EQ(mDisplay.currentMode(0), mDisplay.desktopMode(0));
    // Once the desktop is back, no remembered mode may remain, or a later return could restore a
    // stale one.
    EXPECT_FALSE(GameDisplay::mPreviousDisplayMode);
    EXPECT_FALSE(GameDisplay::mBlankingWindow.visible);
}

TEST_F(GameDisplayModes, BlankingWindowCoversTheDesktopOnlyWhenAsked) {
    mDisplay.addScreen(800, 600);
    GameDisplay::GameDisplayInfo full = fullScreen(800, 600);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    EXPECT_TRUE(GameDisplay::mBlankingWindow.visible);
    // The cover spans both screens: 1824 is the added screen's 800 plus 1024, not twice the 800 of
    // the mode just set.
    EXPECT_EQ(GameDisplay::mBlankingWindow.bounds, (tarvos::host::ScreenRect{0, 0, 1824, 600}));

    // This request drops the flags along with changing the size; the current record must take over
    // the cleared bit rather than keep it from the first switch.
    full.flags = 0;
    full.width = 640;
    full.height = 480;
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    EXPECT_EQ(GameDisplay::mCurrent.flags & GameDisplay::kFlagBlankOthers, 0u);
}

// A refused switch must not leave half a state behind: the mode returns to none and no previous
// mode stays remembered.
TEST_F(GameDisplayModes, FailingSwitchLeavesFullScreen) {
    mDisplay.failSetMode = true;
    GameDisplay::GameDisplayInfo full = fullScreen(800, 600);
    EXPECT_EQ(GameDisplay::SetGameDisplay(&full), -1);
    EXPECT_EQ(GameDisplay::mCurrent.mode, GameDisplay::kModeNone);
    EXPECT_FALSE(GameDisplay::mPreviousDisplayMode);
}

// Display 7 does not exist, so the request is stored with display 0, which GetDisplayID resolves
// to the real ID 1. With a single screen, 1 is valid and 2 is not.
TEST_F(GameDisplayModes, UnknownDisplayBecomesTheMainOne) {
    GameDisplay::GameDisplayInfo full = fullScreen(800, 600, 7);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    EXPECT_EQ(GameDisplay::mCurrent.displayID, 0u);
    EXPECT_EQ(GameDisplay::GetDisplayID(), 1u);
    EXPECT_FALSE(GameDisplay::ValidDisplayID(2));
    EXPECT_TRUE(GameDisplay::ValidDisplayID(1));
}

// Display IDs start at 1 while the fake counts its screens from 0, so ID 2 is currentMode(1). The
// first screen must keep its desktop mode.
TEST_F(GameDisplayModes, SecondDisplayIsSwitchedItself) {
    mDisplay.addScreen(800, 600);
    GameDisplay::GameDisplayInfo full = fullScreen(640, 480, 2);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    EXPECT_EQ(mDisplay.currentMode(1).width, 640);
    EXPECT_EQ(mDisplay.currentMode(0), mDisplay.desktopMode(0));
}

// With no mode set there is nothing to toggle or turn into a window, so both calls are refused,
// while asking for none again succeeds. An unknown mode such as 9 is refused as well and leaves
// the current mode alone.
TEST_F(GameDisplayModes, ModeChangesOutOfPlaceAnswerMinus50) {
    EXPECT_EQ(GameDisplay::ToggleDisplayMode(), -50);
    EXPECT_EQ(GameDisplay::SetDisplayMode(GameDisplay::kModeWindow), -50);
    EXPECT_EQ(GameDisplay::SetDisplayMode(GameDisplay::kModeNone), 0);
    GameDisplay::GameDisplayInfo odd = fullScreen(800, 600);
    odd.mode = 9;
    EXPECT_EQ(GameDisplay::SetGameDisplay(&odd), -50);
    EXPECT_EQ(GameDisplay::mCurrent.mode, GameDisplay::kModeNone);
}

TEST_F(GameDisplayModes, ToggleGoesBetweenWindowAndFullScreen) {
    GameDisplay::GameDisplayInfo windowed = window(640, 480, 10, 20);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&windowed), 0);
    EXPECT_TRUE(GameDisplay::IsWindow());
    EXPECT_EQ(GameDisplay::mCurrent.windowX, 10);
    ASSERT_EQ(GameDisplay::ToggleDisplayMode(), 0);
    EXPECT_TRUE(GameDisplay::IsFullScreen());
    // Full screen takes over the window's size, so a 640 wide window leads to a 640 wide screen
    // mode.
    EXPECT_EQ(mDisplay.currentMode(0).width, 640);
    ASSERT_EQ(GameDisplay::ToggleDisplayMode(), 0);
    EXPECT_TRUE(GameDisplay::IsWindow());
    EXPECT_EQ(mDisplay.currentMode(0), mDisplay.desktopMode(0));
}

// Suspensions are counted: two suspends need two resumes, and only the second one switches the
// screen back. The capture made beforehand is released meanwhile and returns without another call
// to CaptureAllDisplays.
TEST_F(GameDisplayModes, NestedSuspensionsRestoreOnceAtTheLastResume) {
    GameDisplay::GameDisplayInfo full = fullScreen(800, 600);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    GameDisplay::CaptureAllDisplays();

    GameDisplay::SuspendGameDisplay();
    GameDisplay::SuspendGameDisplay();
    EXPECT_EQ(mDisplay.currentMode(0), mDisplay.desktopMode(0));
    EXPECT_FALSE(GameDisplay::IsCaptured());
    EXPECT_FALSE(GameDisplay::mBlankingWindow.visible);
    std::size_t switches = mDisplay.log.size();

    GameDisplay::ResumeGameDisplay();
    // The count went from 2 to 1, so the screen must not have been touched yet.
    EXPECT_EQ(mDisplay.log.size(), switches);
    GameDisplay::ResumeGameDisplay();
    EXPECT_EQ(mDisplay.currentMode(0).width, 800);
    EXPECT_TRUE(GameDisplay::IsCaptured());
    EXPECT_TRUE(GameDisplay::mBlankingWindow.visible);
    std::size_t restored = mDisplay.log.size();
    EXPECT_GT(restored, switches);

    // A resume too many is ignored. If the count fell to -1, the next suspension would only bring
    // it back to 0.
    GameDisplay::ResumeGameDisplay();
    EXPECT_EQ(GameDisplay::mSuspendCount, 0);
    EXPECT_EQ(mDisplay.log.size(), restored);
}

// Without a full-screen mode there is nothing to give back, so the pair leaves the log empty.
TEST_F(GameDisplayModes, SuspensionOutsideFullScreenTouchesNothing) {
    GameDisplay::SuspendGameDisplay();
    GameDisplay::ResumeGameDisplay();
    EXPECT_TRUE(mDisplay.log.empty());
}

// While the setting is on, every route to full screen succeeds but ends in a window: a new
// request, SetDisplayMode and the toggle. The size asked for is kept, and the screen stays in its
// desktop mode.
TEST_F(GameDisplayModes, ForcedWindowModeTurnsFullScreenRequestsIntoWindows) {
    g_forceWindowMode = true;
    GameDisplay::GameDisplayInfo full = fullScreen(800, 600);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    EXPECT_TRUE(GameDisplay::IsWindow());
    EXPECT_EQ(GameDisplay::mCurrent.width, 800);
    EXPECT_EQ(mDisplay.currentMode(0), mDisplay.desktopMode(0));
    EXPECT_EQ(GameDisplay::SetDisplayMode(GameDisplay::kModeFullScreen), 0);
    EXPECT_TRUE(GameDisplay::IsWindow());
    EXPECT_EQ(GameDisplay::ToggleDisplayMode(), 0);
    EXPECT_TRUE(GameDisplay::IsWindow());

    g_forceWindowMode = false;
    // The same record now gives full screen, so the forced window did not overwrite the mode in
    // the caller's record.
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    EXPECT_TRUE(GameDisplay::IsFullScreen());
    EXPECT_EQ(mDisplay.currentMode(0).width, 800);
}

// The shell's suspend and resume events as the pump fetches them.
EventRecord focusEvent(bool gained) {
    EventRecord event;
    event.what = tarvos::host::kOSEvent;
    // The low bit tells the two events apart: 1 for a resume, 0 for a suspend.
    event.message = tarvos::host::kSuspendResumeMessage | (gained ? 1 : 0);
    return event;
}

class GameDisplayBackground : public DisplayTest {
protected:
    // The cursor level is set through a free function, not through the fixture, so it goes back to
    // 0 here lest it carry over into the next test.
    void TearDown() override {
        MacForceWin32CursorLevel(0);
        DisplayTest::TearDown();
    }
    static bool handle(bool gained) {
        EventRecord event = focusEvent(gained);
        return GameDisplay::HandleMacOSEvent(&event);
    }
};

TEST_F(GameDisplayBackground, LosingTheFocusInFullScreenGivesTheDesktopAndTheCursorBack) {
    GameDisplay::GameDisplayInfo full = fullScreen(800, 600);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    GameDisplay::CaptureAllDisplays();
    // A level below 0 hides the cursor, which gives the loss of focus something to undo.
    MacForceWin32CursorLevel(-1);
    ASSERT_FALSE(mDisplay.cursorVisible());

    // The handler answers false even for events it acts on, so the effects have to be read from
    // the state.
    EXPECT_FALSE(handle(false));
    EXPECT_FALSE(handle(false));  // a second loss does not nest
    EXPECT_EQ(GameDisplay::mSuspendCount, 1);
    EXPECT_EQ(mDisplay.currentMode(0), mDisplay.desktopMode(0));
    EXPECT_FALSE(GameDisplay::mBlankingWindow.visible);
    EXPECT_TRUE(mDisplay.cursorVisible());
    // The game still counts as full screen while suspended; that is what lets the returning focus
    // restore the mode.
    EXPECT_TRUE(GameDisplay::IsFullScreen());

    EXPECT_FALSE(handle(true));
    EXPECT_EQ(GameDisplay::mSuspendCount, 0);
    EXPECT_EQ(mDisplay.currentMode(0).width, 800);
    EXPECT_TRUE(GameDisplay::IsCaptured());
    EXPECT_TRUE(GameDisplay::mBlankingWindow.visible);
    EXPECT_FALSE(mDisplay.cursorVisible());
    // The call returns the level it replaces. Getting -1 shows that the cursor was made visible
    // without altering the level, and the 0 passed in resets it for the steps below.
    EXPECT_EQ(MacForceWin32CursorLevel(0), -1);

    // An alert's suspension inside the background one: the display comes back at the last resume only.
    EXPECT_FALSE(handle(false));
    GameDisplay::SuspendGameDisplay();
    EXPECT_FALSE(handle(true));
    // The lost focus and the alert brought the count to 2; the returning focus takes off only its
    // own share.
    EXPECT_EQ(GameDisplay::mSuspendCount, 1);
    GameDisplay::ResumeGameDisplay();
    EXPECT_EQ(mDisplay.currentMode(0).width, 800);
}

TEST_F(GameDisplayBackground, OutsideFullScreenFocusChangesTouchNothing) {
    // The local variable hides the fixture's helper of the same name, hence the qualified call.
    GameDisplay::GameDisplayInfo window = DisplayTest::window(640, 480, 10, 10);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&window), 0);
    const std::size_t logged = mDisplay.log.size();
    EXPECT_FALSE(handle(false));
    EXPECT_FALSE(handle(true));
    // A second gain with no loss before it must not push the count below 0.
    EXPECT_FALSE(handle(true));
    EXPECT_EQ(GameDisplay::mSuspendCount, 0);
    EXPECT_EQ(mDisplay.log.size(), logged);
    // Events of another kind, and a null event, are answered with false too.
    EventRecord click;
    click.what = tarvos::host::kMouseDown;
    EXPECT_FALSE(GameDisplay::HandleMacOSEvent(&click));
    EXPECT_FALSE(GameDisplay::HandleMacOSEvent(nullptr));
}

TEST_F(GameDisplayModes, FadeMarksFadedOnlyAfterSuccess) {
    mDisplay.failBrightness = true;
    // The fade reports 0 even when the brightness cannot be set, so mFadedDown is what reveals the
    // failure.
    EXPECT_EQ(GameDisplay::FadeGammaDown(true, false), 0);
    EXPECT_FALSE(GameDisplay::mFadedDown);
    mDisplay.failBrightness = false;
    EXPECT_EQ(GameDisplay::FadeGammaDown(true, false), 0);
    EXPECT_TRUE(GameDisplay::mFadedDown);
    EXPECT_EQ(mDisplay.brightness(), 0.0f);
}

// A filter for BuildResolutionList that looks at the width alone and keeps sizes up to and
// including 1024.
bool atMost1024(unsigned long, int width, int, int, long) { return width <= 1024; }

TEST_F(GameDisplayModes, ResolutionLists) {
    // A null array makes the call only count. The 8 it returns for this all-ones display ID is
    // also the size of the array below.
    EXPECT_EQ(GameDisplay::BuildResolutionList(static_cast<unsigned long>(-1), nullptr, nullptr), 8);
    GameDisplay::Res sizes[8];
    // The filter cuts the 8 sizes to 3, and the return value counts only the entries that passed,
    // packed from index 0.
    ASSERT_EQ(GameDisplay::BuildResolutionList(static_cast<unsigned long>(-1), sizes, &atMost1024), 3);
    EXPECT_EQ(sizes[0], (GameDisplay::Res{640, 480, 32}));
    EXPECT_EQ(sizes[2], (GameDisplay::Res{1024, 768, 32}));
    // The fake screen's own modes, ascending.
    ASSERT_EQ(GameDisplay::BuildResolutionList(0, sizes, nullptr), 3);
    EXPECT_EQ(sizes[0].width, 640);
    EXPECT_EQ(sizes[2].width, 1024);
}

TEST_F(GameDisplayModes, PreferencesFallBackPerKey) {
    GameDisplay::GameDisplayInfo read;
    GameDisplay::GetPreferences(&read, nullptr);
    EXPECT_EQ(read.width, 800);
    EXPECT_EQ(read.mode, GameDisplay::kModeFullScreen);

    MapPreferences prefs;
    GameDisplay::SetPreferenceStore(&prefs);
    // Only three keys are stored: mode, height and window x come from the map, while width and
    // window y fall back on their own.
    prefs.values = {{"GameDisplayMode", 2}, {"GameDisplayHeight", 480}, {"GameDisplayWindowLocX", 33}};
    GameDisplay::GetPreferences(&read, nullptr);
    EXPECT_EQ(read.mode, GameDisplay::kModeWindow);
    EXPECT_EQ(read.width, 800);
    EXPECT_EQ(read.height, 480);
    EXPECT_EQ(read.windowX, 33);
    EXPECT_EQ(read.windowY, GameDisplay::kLocUnset);

    GameDisplay::GameDisplayInfo defaults = window(320, 200, 1, 2);
    // With the store empty, every compared field has to come from the defaults passed in rather
    // than the built-in ones.
    prefs.values.clear();
    GameDisplay::GetPreferences(&read, &defaults);
    EXPECT_TRUE(GameDisplay::EqualGameDisplayInfo(&read, &defaults));
}

TEST_F(GameDisplayModes, PreferencesRoundTrip) {
    MapPreferences prefs;
    GameDisplay::SetPreferenceStore(&prefs);
    // The values are awkward ones for a store of longs: a negative position, an unset one and,
    // below, a display ID with all 32 bits set, which must come back as the same unsigned number.
    GameDisplay::GameDisplayInfo saved = window(1024, 768, -5, GameDisplay::kLocUnset, 3);
    saved.displayID = 0xFFFFFFFFu;
    saved.frequency = 75 << 16;
    GameDisplay::SetPreferences(&saved);
    EXPECT_EQ(prefs.values.size(), 9u);
    // The whole save ends in a single flush, not one for each of the nine keys.
    EXPECT_EQ(prefs.flushes, 1);
    GameDisplay::GameDisplayInfo read;
    GameDisplay::GetPreferences(&read, nullptr);
    EXPECT_TRUE(GameDisplay::EqualGameDisplayInfo(&read, &saved));
    EXPECT_EQ(read.displayID, 0xFFFFFFFFu);
    EXPECT_EQ(read.frequency, 75 << 16);
}

// Equality depends on the mode. In mode 1 the frequency counts and the window position does not;
// in mode 2 it is the other way round. Flags and depth count in both.
TEST(GameDisplayEquality, ComparesTheFieldsOfTheMode) {
    GameDisplay::GameDisplayInfo a;
    GameDisplay::GetDefaults(&a);
    struct Case {
        const char* name;
        void (*change)(GameDisplay::GameDisplayInfo&);
        bool fullScreenEqual;
        bool windowEqual;
    };
    const Case cases[] = {
        {"frequency", [](GameDisplay::GameDisplayInfo& i) { i.frequency = 1; }, false, true},
        {"window x", [](GameDisplay::GameDisplayInfo& i) { i.windowX = 4; }, true, false},
        {"flags", [](GameDisplay::GameDisplayInfo& i) { i.flags = 0; }, false, false},
        {"depth", [](GameDisplay::GameDisplayInfo& i) { i.depth = 16; }, false, false},
    };
    for (const Case& c : cases) {
        for (std::uint32_t mode : {1u, 2u}) {
            GameDisplay::GameDisplayInfo x = a;
            // The mode is set before the copy is made, so x and y differ only in the field that
            // the case changes.
            x.mode = mode;
            GameDisplay::GameDisplayInfo y = x;
            c.change(y);
            EXPECT_EQ(GameDisplay::EqualGameDisplayInfo(&x, &y), mode == 1 ? c.fullScreenEqual : c.windowEqual)
                << c.name << " mode " << mode;
        }
    }
    GameDisplay::GameDisplayInfo none{}, other{};
    other.width = 5;
    // With no mode set the remaining fields are ignored, so a width of 5 against 0 is still equal.
    EXPECT_TRUE(GameDisplay::EqualGameDisplayInfo(&none, &other));
    none.mode = other.mode = 3;
    // An unknown mode equals nothing, not even the very same record.
    EXPECT_FALSE(GameDisplay::EqualGameDisplayInfo(&none, &none));
}

}  // namespace
