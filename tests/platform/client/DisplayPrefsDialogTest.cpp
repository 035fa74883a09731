// The display preferences dialog and the monitor picker on the fake display, shown on a screen in memory.
#include "platform/mac/DisplayPreferences.h"
#include "platform/mac/Nibs.h"
#include "platform/mac/PSL.h"
#include "platform/mac/Preferences.h"
#include "platform/mac/TarvosShell.h"
#include "platform/mac/client/DisplayPrefsDialog.h"
#include "platform/mac/client/TARVOS.h"
#include "tests/platform/DisplayFixture.h"
#include "tests/support/MemoryCharacterScreen.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScriptedClock.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace tarvos::host;
using tarvos::host::tui::CellRect;

// Frequencies are fixed-point numbers with 16 fraction bits, so one hertz is 65536 and 85 Hz is
// stored as 5570560. The popup titles show the plain hertz.
constexpr int kHz = 65536;

class DisplayPrefsDialogTest : public DisplayTest {
protected:
    // Preferences held in memory from an earlier test are dropped, so this test reads the file
    // that mEnv names. mEnv is a member and thus already set here. The nib must be registered
    // before a reference to it can be made.
    void SetUp() override {
        DisplayTest::SetUp();
        PSL::ForgetPreferences();
        TARVOS::RegisterNibAndStringFiles();
        PSL::CreateNibReference("TARVOS", &mNib);
        TARVOS::gUnbindControlKey = false;
    }
    // Runs before the members are destroyed, so the screen, the session and the preferences file
    // still exist. Forgetting the preferences and clearing the flag keep this test's values from
    // reaching the next one.
    void TearDown() override {
        PSL::UnregisterNib(mNib);
        PSL::UnregisterStringFile("TARVOS");
        PSL::ForgetPreferences();
        TARVOS::gUnbindControlKey = false;
        DisplayTest::TearDown();
    }

    // The dialog made from info; its controls through the one PrefInfo.
    PrefInfo& create(GameDisplay::GameDisplayInfo info) {
        // The dialog is given the address of mInfo, not of the parameter, because run passes the
        // same structure and the result is read from it afterwards.
        mInfo = info;
        EXPECT_EQ(CreateGameDisplayPreferencesDialog(&mInfo, &mWindow, nullptr), 0);
        return ThePrefInfo();
    }
    OSStatus run(std::initializer_list<int> keys) {
        // The keys are queued before the dialog runs, since the run does not return until one
        // closes it. A list must therefore end with Return on a button that closes the dialog, or
        // with Escape. Keys still queued from before come first.
        mScreen.keys.insert(mScreen.keys.end(), keys);
        return RunGameDisplayPreferencesDialog(&mInfo, mWindow);
    }
    static std::vector<std::string> items(ControlRef popup) {
        std::vector<std::string> titles;
        // Menu items count from 1, so the title at index 0 of the result is item 1.
        for (int i = 1; i <= CountMenuItems(popup); ++i)
            titles.push_back(GetMenuItemText(popup, i));
        return titles;
    }
    static void choose(ControlRef popup, int item, std::uint32_t command) {
        // Setting the value just moves the popup. The dialog reacts to the command sent next, so
        // the two together stand for a user's choice, in this order.
        SetControl32BitValue(popup, item);
        SendWindowCommand(&popup->window(), command);
    }
    // Gives the empty text when the file does not exist.
    std::string prefsFile() const {
        std::ifstream file(mFile);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The order of these members matters: mFile is built from mDir, mEnv from mFile, and mSession
    // from mScreen and mClock. Members are constructed from top to bottom and destroyed in
    // reverse, so the session goes before the screen and clock it was given.
    tarvos::test::TempDir mDir;
    std::filesystem::path mFile = mDir.path() / "preferences";
    tarvos::test::ScopedEnv mEnv{"TARVOS_PREFS_FILE", mFile.string()};
    tarvos::test::MemoryCharacterScreen mScreen{30, 80};
    tarvos::test::ScriptedClock mClock;
    tui::Session mSession{mScreen, 30, 80, mClock};
    void* mNib = nullptr;
    GameDisplay::GameDisplayInfo mInfo;
    WindowRef mWindow = nullptr;
};

TEST_F(DisplayPrefsDialogTest, OneScreenDisablesTheMonitorButtonAndTakesDisplayZero) {
    // Display 1 is asked for, but with a single screen there is nothing to choose and the dialog
    // takes 0. With two screens the 2 asked for below is kept.
    PrefInfo& prefs = create(fullScreen(800, 600, 1));
    EXPECT_FALSE(prefs.canPickMonitor);
    EXPECT_FALSE(IsControlEnabled(prefs.monitor));
    EXPECT_EQ(prefs.displayID, 0u);
    EXPECT_EQ(run({kScreenKeyEscape}), userCanceledErr);

    // Added before the next dialog is made, because the state of the monitor button is checked
    // right after creation.
    mDisplay.addScreen(1024, 768);
    PrefInfo& two = create(fullScreen(800, 600, 2));
    EXPECT_TRUE(IsControlEnabled(two.monitor));
    EXPECT_EQ(two.displayID, 2u);
    EXPECT_EQ(run({kScreenKeyEscape}), userCanceledErr);
}

TEST_F(DisplayPrefsDialogTest, WindowModeDisablesSizesLargerThanTheScreenAndReplacesAStoredOneThatDoesNotFit) {
    // The stored size, 1280 x 1024, is larger than the 1024 x 768 screen, so it has to give way to
    // the first item, 640 x 480.
    PrefInfo& prefs = create(window(1280, 1024, 0, 0));
    const std::vector<std::string> titles = items(prefs.resolution);
    // Sizes that don't fit are disabled, not left out, so the list keeps its eight items.
    ASSERT_EQ(titles.size(), 8u);
    EXPECT_EQ(titles.front(), "640 x 480");
    EXPECT_EQ(titles[2], "1024 x 768");
    EXPECT_EQ(titles[3], "1152 x 768");
    // Up to 1024 x 768 fits the screen; 1152 x 768 and up do not.
    for (int item = 1; item <= 8; ++item)
        EXPECT_EQ(IsMenuItemEnabled(prefs.resolution, item), item <= 3) << titles[static_cast<std::size_t>(item - 1)];
    EXPECT_EQ(GetControl32BitValue(prefs.resolution), 1);
    EXPECT_EQ(prefs.width, 640);
    EXPECT_EQ(prefs.height, 480);
    // A window has no refresh rate of its own to choose, so the popup is off in this mode.
    EXPECT_FALSE(IsControlEnabled(prefs.refresh));
    EXPECT_EQ(run({kScreenKeyReturn}), 0);
    EXPECT_EQ(mInfo.mode, GameDisplay::kModeWindow);
    EXPECT_EQ(mInfo.width, 640);
}

TEST_F(DisplayPrefsDialogTest, ModesThatAllReportNoRateGiveAnEmptyDisabledRefreshPopupAndTheDefaultFrequency) {
    // The one mode with a rate, 85, has 16 bits of depth. It must not bring its rate into the
    // popup, even though the stored frequency is that same 85 Hz.
    mDisplay.setModes(0, {{1024, 768, 32, 0}, {800, 600, 32, 0}, {800, 600, 16, 85}});
    GameDisplay::GameDisplayInfo info = fullScreen(800, 600);
    info.frequency = 85 * kHz;
    PrefInfo& prefs = create(info);
    EXPECT_TRUE(prefs.refreshRates.empty());
    EXPECT_EQ(items(prefs.refresh), (std::vector<std::string>{"Default", "-"}));
    EXPECT_FALSE(IsControlEnabled(prefs.refresh));
    EXPECT_EQ(prefs.frequency, 0);
    // Each size is listed once, smallest first, though the display names the larger one first and
    // 800 x 600 twice.
    EXPECT_EQ(items(prefs.resolution), (std::vector<std::string>{"800 x 600", "1024 x 768"}));
    EXPECT_EQ(run({kScreenKeyReturn}), 0);
    EXPECT_EQ(mInfo.frequency, 0);
}

TEST_F(DisplayPrefsDialogTest, ResolutionKeepsAListedFrequencyElseTheDefaultAndRefreshItemsGiveTheirRates) {
    // The rates come out of order and 60 appears twice for 800 x 600; the popup must show them
    // sorted and once each.
    mDisplay.setModes(0, {{1024, 768, 32, 75}, {1024, 768, 32, 60}, {800, 600, 32, 60}, {800, 600, 32, 72},
                             {800, 600, 32, 60}, {640, 480, 32, 60}});
    GameDisplay::GameDisplayInfo info = fullScreen(800, 600);
    info.frequency = 60 * kHz;
    PrefInfo& prefs = create(info);
    EXPECT_EQ(items(prefs.refresh), (std::vector<std::string>{"Default", "-", "60 Hertz", "72 Hertz"}));
    // Item 1 is Default and item 2 the separator, so rates start at item 3: 60 Hertz is item 3 and
    // 72 Hertz item 4.
    EXPECT_EQ(GetControl32BitValue(prefs.refresh), 3);
    EXPECT_TRUE(IsControlEnabled(prefs.refresh));

    // 1024 x 768 lists 60 too: kept. 640 x 480 after 72 Hz: not listed, the default.
    choose(prefs.resolution, 3, kCommandReso);
    EXPECT_EQ(prefs.width, 1024);
    EXPECT_EQ(prefs.frequency, 60 * kHz);
    EXPECT_EQ(GetControl32BitValue(prefs.refresh), 3);
    // Back to 800 x 600, the one size here that offers 72 Hertz, to pick a rate that 640 x 480
    // does not list.
    choose(prefs.resolution, 2, kCommandReso);
    choose(prefs.refresh, 4, kCommandRefr);
    EXPECT_EQ(prefs.frequency, 72 * kHz);
    choose(prefs.resolution, 1, kCommandReso);
    // Frequency 0 stands for the default rate, shown as item 1.
    EXPECT_EQ(prefs.frequency, 0);
    EXPECT_EQ(GetControl32BitValue(prefs.refresh), 1);

    // On 1024 x 768: item 3 is the first rate, item 4 the second, the separator changes nothing.
    choose(prefs.resolution, 3, kCommandReso);
    struct Case {
        int item;
        std::int32_t frequency;
        int shown;
    };
    // The cases build on one another. The separator is chosen while 75 Hertz is set, so the
    // frequency stays at 75 and the popup goes back from item 2 to 4. The last case leaves Default
    // chosen, which the arrow key below starts from.
    for (const Case& c : {Case{3, 60 * kHz, 3}, Case{4, 75 * kHz, 4}, Case{2, 75 * kHz, 4}, Case{1, 0, 1}}) {
        choose(prefs.refresh, c.item, kCommandRefr);
        EXPECT_EQ(prefs.frequency, c.frequency) << c.item;
        EXPECT_EQ(GetControl32BitValue(prefs.refresh), c.shown) << c.item;
    }
    // The arrows step over the separator: from Default down is the first rate.
    mSession.showWindow(*mWindow);
    // The key goes to the control with the focus, so the popup must have it before the arrow is
    // sent.
    mWindow->setFocus(prefs.refresh);
    mSession.key(kScreenKeyDown);
    EXPECT_EQ(GetControl32BitValue(prefs.refresh), 3);
    EXPECT_EQ(prefs.frequency, 60 * kHz);
    EXPECT_EQ(run({kScreenKeyReturn}), 0);
    EXPECT_EQ(mInfo.width, 1024);
    EXPECT_EQ(mInfo.frequency, 60 * kHz);
}

TEST_F(DisplayPrefsDialogTest, OkStoresShowAlwaysAndFlushesWhileCancelChangesNothing) {
    const GameDisplay::GameDisplayInfo start = fullScreen(800, 600);
    // The start is full screen, so pressing the window button is a change that a cancel has to
    // discard.
    create(start);
    // Tab: the full-screen button, the window button, the resolution, the box (the rest is disabled in window
    // mode); the box again, the game's box, Quit and Start.
    EXPECT_EQ(run({kScreenKeyTab, kScreenKeyTab, ' ', kScreenKeyTab, kScreenKeyTab, ' ', kScreenKeyEscape}),
        userCanceledErr);
    // Ticking the box writes nothing by itself; the file first appears when the dialog is
    // accepted.
    EXPECT_FALSE(std::filesystem::exists(mFile));
    EXPECT_EQ(mInfo.mode, start.mode);
    EXPECT_EQ(mInfo.width, start.width);

    // A new dialog from the same start, so the second run doesn't inherit the cancelled choices.
    create(start);
    // The same steps as before, then three more tabs past the game's box and Quit to Start, where
    // Return accepts.
    EXPECT_EQ(run({kScreenKeyTab, kScreenKeyTab, ' ', kScreenKeyTab, kScreenKeyTab, ' ', kScreenKeyTab, kScreenKeyTab,
                  kScreenKeyTab, kScreenKeyReturn}),
        0);
    EXPECT_EQ(mInfo.mode, GameDisplay::kModeWindow);
    EXPECT_NE(prefsFile().find("PrefsDialogAlways"), std::string::npos);
    // Drops the values in memory, so the next read has to come from the file. Its default is
    // false, so a true can't come from there either.
    PSL::ForgetPreferences();
    EXPECT_TRUE(PSL::GetPrefAsBoolean("PrefsDialogAlways", false));
}

TEST_F(DisplayPrefsDialogTest, TurningControlClickOnUnbindsTheControlKeyOnlyAgainstTheStoredValue) {
    PSL::UseApplicationPreferencesForTheDisplay();
    // unbind is expected just when the box goes from stored off to on. Stored on and toggled twice
    // ends on as well, but equals the stored value, so the key is left alone; an end state of off
    // doesn't unbind it either.
    struct Case {
        bool stored;
        std::initializer_list<int> toggles;
        bool unbind;
        bool after;
    };
    // Shift-Tab three times reaches the box past Start and Quit; Tab twice goes back to Start.
    for (const Case& c : {Case{false, {' '}, true, true}, Case{true, {' ', ' '}, false, true},
             Case{false, {' ', ' '}, false, false}, Case{true, {' '}, false, false}}) {
        PSL::SetPrefAsBoolean("ControlClickAsRightClick", c.stored);
        // Cleared for each case, so that the true expected from the first can't be mistaken for a
        // result of the second.
        TARVOS::gUnbindControlKey = false;
        // Assigned, not appended, so keys left over from the case before can't shift this one's
        // steps.
        mScreen.keys = {kScreenKeyBackTab, kScreenKeyBackTab, kScreenKeyBackTab};
        mScreen.keys.insert(mScreen.keys.end(), c.toggles);
        mScreen.keys.insert(mScreen.keys.end(), {kScreenKeyTab, kScreenKeyTab, kScreenKeyReturn});
        EXPECT_TRUE(TARVOS::DoPreferences());
        EXPECT_EQ(TARVOS::gUnbindControlKey, c.unbind) << c.stored << c.toggles.size();
        // The default passed is the opposite of the expected value, so a preference that was not
        // stored fails the check.
        EXPECT_EQ(PSL::GetPrefAsBoolean("ControlClickAsRightClick", !c.after), c.after);
    }
    // A cancel stores nothing.
    mScreen.keys = {kScreenKeyBackTab, kScreenKeyBackTab, kScreenKeyBackTab, ' ', kScreenKeyEscape};
    // The last case left the box off and the space turns it on, so a cancel that stored anything
    // would show as true below.
    EXPECT_FALSE(TARVOS::DoPreferences());
    EXPECT_FALSE(PSL::GetPrefAsBoolean("ControlClickAsRightClick", false));
    EXPECT_FALSE(TARVOS::gUnbindControlKey);
}

TEST_F(DisplayPrefsDialogTest, ThePickerFitsTheScreensIntoThePaneKeepingTheirAspectAndCentred) {
    // Two screens side by side, a smaller one below the first.
    mDisplay.addScreen(1024, 768);
    // The numbers are edges, not a size: left 0, top 768, right 800, bottom 1368, which is 800 x
    // 600 right under the first screen.
    mDisplay.addScreen(ScreenRect{0, 768, 800, 1368});
    tui::Window& window = mSession.createWindow("Pane", 10, 42);
    ControlRef pane = &window.addControl({kMonitorSignature, 1}, tui::ControlKind::UserPane, {0, 0, 10, 42});
    PickMonitorState state;
    // Display 2 is passed as the current one and selected becomes 1, since entries count from 0.
    ASSERT_EQ(SetupPickMonitorPane(pane, 2, state), 0);
    ASSERT_EQ(state.entries.size(), 3u);
    EXPECT_EQ(state.selected, 1);
    // The desktop is 2048 x 1368; the pane 42 columns by 10 rows of cells twice as tall as wide.
    EXPECT_EQ(state.entries[0].rect, (CellRect{0, 6, 6, 15}));
    // Height sets the scale: 10 rows equal 20 column widths, and 20 / 1368 is less than 42 / 2048.
    // The desktop is then about 30 columns wide, which leaves 6 on either side. A 1024 x 768
    // screen becomes 15 columns by 6 rows, so the second starts at 6 + 15 = 21.
    EXPECT_EQ(state.entries[1].rect, (CellRect{0, 21, 6, 15}));
    EXPECT_EQ(state.entries[2].rect, (CellRect{6, 6, 4, 12}));
    EXPECT_TRUE(state.entries[0].main);
    EXPECT_FALSE(state.entries[1].main);

    // A click in the third picks it.
    mSession.showWindow(window);
    mSession.paint();
    // Row 7, column 8 of the pane lies in the third entry, which covers rows 6 to 9 and columns 6
    // to 17; the first ends at row 5.
    mSession.click(window.screenRow() + 7, window.screenColumn() + 8, 1);
    EXPECT_EQ(state.selected, 2);
    mSession.paint();
    // Row 6 is the third entry's top edge. The other two end above it, so a heavy corner found
    // here belongs to the picked entry.
    const std::string& top = mScreen.rows[static_cast<std::size_t>(window.screenRow() + 6)];
    EXPECT_NE(top.find("┏"), std::string::npos);
    TearDownPickMonitorPane(pane, state);
    EXPECT_TRUE(state.entries.empty());
}

TEST_F(DisplayPrefsDialogTest, PickMonitorAnswersTheChosenDisplayOrCancelAndNoScreenIsAnError) {
    mDisplay.addScreen(1024, 768);
    struct Case {
        std::initializer_list<int> keys;
        OSStatus status;
        unsigned long id;
    };
    // The caller's id starts at 1. Right then Return stores 2, Return alone keeps the current
    // display, and Escape after Right leaves the 1 untouched.
    for (const Case& c : {Case{{kScreenKeyRight, kScreenKeyReturn}, 0, 2}, Case{{kScreenKeyReturn}, 0, 1},
             Case{{kScreenKeyRight, kScreenKeyEscape}, userCanceledErr, 1}}) {
        mScreen.keys = c.keys;
        unsigned long id = 1;
        EXPECT_EQ(PickMonitor(&id, nullptr), c.status);
        EXPECT_EQ(id, c.id);
        // The picker takes its window down on every one of these endings, the cancel included.
        EXPECT_EQ(mSession.frontWindow(), nullptr);
    }

    // Two screens without an area: none is active.
    HeadlessDisplay none(0, 0);
    // With two screens present, it is their lack of area and not their number that rules out a
    // choice.
    none.addScreen(0, 0);
    // Declared after none, so the fixture's display is back in place before none is destroyed.
    ScopedDisplay scoped(&none);
    tui::Window& window = mSession.createWindow("Pane", 10, 42);
    PickMonitorState state;
    EXPECT_EQ(SetupPickMonitorPane(&window.addControl({kMonitorSignature, 1}, tui::ControlKind::UserPane, {0, 0, 10, 42}),
                  0, state),
        -50);
    EXPECT_FALSE(CanUserPickMonitor());
}

}  // namespace
