// The shell's dialog calls over the terminal dialogs: engine texts on the screen, list views with the item-data
// callback, and the application loop's timers.
#include "platform/mac/DialogLists.h"
#include "platform/mac/Nibs.h"
#include "platform/mac/PSL.h"
#include "tests/support/MemoryCharacterScreen.h"
#include "tests/support/ScriptedClock.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvos::host;
namespace tui = tarvos::host::tui;

constexpr std::uint32_t kSig = tui::fourCC("LIST");

// A 12 by 40 screen in memory with a session on it and a scripted clock, so timers pass without
// real waiting. The session is built from the other two and must stay declared after them.
class DialogCalls : public testing::Test {
protected:
    tarvos::test::MemoryCharacterScreen mScreen{12, 40};
    tarvos::test::ScriptedClock mClock;
    tui::Session mSession{mScreen, 12, 40, mClock};

    // The screen's cells of a row from a column on, as UTF-8.
    std::string cellsAt(int row, int column, int count) const {
        // Cut by code points, not bytes: a character such as ° takes two bytes in UTF-8 but one
        // cell, and a byte offset would shift the columns or split it.
        const std::u32string cells = tui::decodeUtf8(mScreen.rows[static_cast<std::size_t>(row)]);
        return tui::encodeUtf8(cells.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(count)));
    }
};

TEST(DialogNibs, AWindowIsMadeFromTheNewestRegisteredNibThatHasItIntoTheOpenScreen) {
    // Definitions are handed over by address, so they are static. Both nibs have "Ask" but only
    // this one has "Only", which makes the search order visible.
    static const PSL::NibFile older{"Older", {{"Ask", "Old", 2, 10, {}}, {"Only", "Only old", 2, 10, {}}}};
    static const PSL::NibFile newer{"Newer",
        {{"Ask", "Ask \xAB<<<kGameName>>>\xBB", 3, 20,
            {{{kSig, 1}, tui::ControlKind::Popup, {0, 0, 1, 18}, "Pick", tui::fourCC("pick"), {"One", "-", "Two"}},
                {{kSig, 2}, tui::ControlKind::PushButton, {2, 0, 1, 8}, "OK", kHICommandOK}}}}};
    PSL::DefineNib(&older);
    PSL::DefineNib(&newer);
    void* olderRef = nullptr;
    void* newerRef = nullptr;
    ASSERT_EQ(PSL::CreateNibReference("Older", &olderRef), 0);
    ASSERT_EQ(PSL::CreateNibReference("Newer", &newerRef), 0);
    // This failing call gets olderRef as its output, so the reference is fetched again before it
    // is registered.
    EXPECT_EQ(PSL::CreateNibReference("Missing", &olderRef), PSL::kErrNibItemNotFound);
    ASSERT_EQ(PSL::CreateNibReference("Older", &olderRef), 0);
    PSL::RegisterNib(olderRef);
    PSL::RegisterNib(newerRef);
    // Starts non-null so that the null checked below must come from the failing call.
    void* made = &made;
    // No screen to show it on.
    EXPECT_EQ(PSL::CreateWindowFromNib("Ask", &made), PSL::kErrNoDialogScreen);
    EXPECT_EQ(made, nullptr);
    {
        // An open session is what gives the nib calls a screen. The windows made in this block are
        // not used after it.
        tarvos::test::MemoryCharacterScreen screen(12, 40);
        tui::Session session(screen, 12, 40);
        ASSERT_EQ(PSL::CreateWindowFromNib("Ask", &made), 0);
        WindowRef window = static_cast<WindowRef>(made);
        // The nib spells the quotation marks as the single bytes AB and BB; the title has them as
        // UTF-8.
        EXPECT_EQ(window->title(), "Ask «<<<kGameName>>>»");
        const ControlID pick{kSig, 1};
        ControlRef popup = nullptr;
        ASSERT_EQ(GetControlByID(window, &pick, &popup), 0);
        EXPECT_EQ(popup->command(), tui::fourCC("pick"));
        // The dash counts as an item. Numbering starts at 1, so item 2 is the separator, and it
        // cannot be chosen.
        EXPECT_EQ(CountMenuItems(popup), 3);
        EXPECT_FALSE(IsMenuItemEnabled(popup, 2));
        const ControlID missing{kSig, 9};
        EXPECT_EQ(GetControlByID(window, &missing, &popup), errUnknownControl);
        // A failed lookup clears the output instead of leaving the popup found before.
        EXPECT_EQ(popup, nullptr);
        // The newer nib has no such window, so the search goes on to the older one.
        ASSERT_EQ(PSL::CreateWindowFromNib("Only", &made), 0);
        EXPECT_EQ(static_cast<WindowRef>(made)->title(), "Only old");
        EXPECT_EQ(PSL::CreateWindowFromNib("None", &made), PSL::kErrNibItemNotFound);
    }
    PSL::UnregisterNib(newerRef);
    PSL::UnregisterNib(olderRef);
    // The session is gone as well, yet the error is about the nibs: that check comes before the
    // one for a screen.
    EXPECT_EQ(PSL::CreateWindowFromNib("Ask", &made), PSL::kErrNoNibRegistered);
}

TEST_F(DialogCalls, EngineTextShowsAsUtf8AndReadsBackAsTheEnginesWhileAValidUtf8NameStaysAsItIs) {
    tui::Window& window = mSession.createWindow("Texts", 2, 20);
    ControlRef edit = &window.addControl({kSig, 1}, tui::ControlKind::EditText, {0, 0, 1, 20});
    struct Case {
        const char* given;
        const char* shown;
        const char* read;
    };
    // In the first case E9 and 80 do not form valid UTF-8, so they are taken as single-byte é and
    // €. In the second, C3 BC is valid UTF-8 for ü and is shown unchanged. Reading gives single
    // bytes in both, so the second text goes in with two bytes for ü and comes out with one, FC.
    for (const Case& c : {Case{"\xE9t\xE9 \x80", "été €", "\xE9t\xE9 \x80"}, Case{"f\xC3\xBC.con", "fü.con", "f\xFC.con"},
             Case{"plain", "plain", "plain"}}) {
        SetControlText(edit, c.given);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(GetControlText(edit), c.read);
    }
}

// Supplies a cell's text in the engine's single-byte encoding: item 3 gives "Map 3" for the name
// column and a degree sign with 30 for another.
std::string rowText(ControlRef, std::uint32_t item, std::uint32_t property) {
    return property == tui::fourCC("name") ? "Map " + std::to_string(item) : "\xB0" + std::to_string(item * 10);
}

TEST_F(DialogCalls, AListViewShowsItsCallbacksCellsScrollsWithTheArrowsAndSelectsSeveral) {
    tui::Window& window = mSession.createWindow("Maps", 4, 30);
    // Four rows high: the header and three of the five items, so reaching the fourth item has to
    // scroll.
    ControlRef list = &window.addControl({kSig, 1}, tui::ControlKind::ListView, {0, 0, 4, 30});
    AddDataBrowserColumn(list, tui::fourCC("name"), "Name", 8);
    AddDataBrowserColumn(list, tui::fourCC("size"), "Size", 6);
    SetDataBrowserItemDataCallback(list, &rowText);
    SetDataBrowserMultipleSelection(list, true);
    AddDataBrowserItems(list, {1, 2, 3, 4, 5});
    int hits = 0;
    // Counts the hit and reports it as not handled, so the event is not used up here.
    list->installHandler({tui::EventKind::ControlHit}, [&hits](const tui::HandlerCall&, tui::Event&) {
        ++hits;
        return tui::kEventNotHandled;
    });
    mSession.showWindow(window);
    // Tab to the list, down to the fourth row (the list scrolls by one), select it and the first.
    for (int key : std::initializer_list<int>{kScreenKeyTab, kScreenKeyDown, kScreenKeyDown, kScreenKeyDown, kScreenKeyDown, ' ', kScreenKeyUp,
             kScreenKeyUp, kScreenKeyUp, ' '})
        mSession.key(key);
    EXPECT_EQ(GetDataBrowserSelectedItems(list), (std::vector<std::uint32_t>{1, 4}));
    EXPECT_EQ(GetDataBrowserItemCount(list, true), 2);
    // Ten keys less the Tab: seven arrow moves and two selections with the space bar raise one hit
    // each. The first Down only reaches the first row, which is why four of them lead to the
    // fourth.
    EXPECT_EQ(hits, 9);
    EXPECT_TRUE(IsKeyboardFocus(list));
    mSession.paint();
    const int top = window.screenRow();
    // Widths 8 and 6 with one blank cell between the columns make 15.
    EXPECT_EQ(cellsAt(top, window.screenColumn(), 15), "Name     Size  ");
    EXPECT_EQ(cellsAt(top + 1, window.screenColumn(), 15), "Map 1    °10   ");
    EXPECT_EQ(mScreen.cells[static_cast<std::size_t>(top + 1)][static_cast<std::size_t>(window.screenColumn())].colourPair,
        kPairSelection);

    // Toggling works item by item: 4 was selected and drops out, 5 was not and joins, while 1 is
    // untouched.
    SetDataBrowserSelectedItems(list, {4, 5}, DataBrowserSetOption::Toggle);
    EXPECT_EQ(GetDataBrowserSelectedItems(list), (std::vector<std::uint32_t>{1, 5}));
    // Removing an item also takes it out of the selection.
    RemoveDataBrowserItems(list, {1});
    EXPECT_EQ(GetDataBrowserItemCount(list, false), 4);
    EXPECT_EQ(GetDataBrowserSelectedItems(list), (std::vector<std::uint32_t>{5}));
    // An empty list stands for all items, not for none.
    RemoveDataBrowserItems(list, {});
    EXPECT_EQ(GetDataBrowserItemCount(list, false), 0);
    EXPECT_EQ(GetDataBrowserItemCount(list, true), 0);
}

TEST_F(DialogCalls, TheApplicationLoopRunsItsTimersUntilOneQuitsIt) {
    struct Count {
        int ticks = 0;
    } count;
    // Fires first after 0.05 s and then every 0.1 s, so the three ticks fall at 50, 150 and 250 ms
    // and the loop must end before 300. The lambda captures nothing and reaches the counter
    // through the data pointer.
    const int timer = InstallEventLoopTimer(0.05, 0.1, [](void* data) {
        if (++static_cast<Count*>(data)->ticks == 3)
            QuitApplicationEventLoop();
    }, &count);
    EXPECT_NE(timer, 0);
    EXPECT_EQ(RunApplicationEventLoop(), tui::kNoError);
    EXPECT_EQ(count.ticks, 3);
    EXPECT_GE(mClock.now, 250u);
    EXPECT_LT(mClock.now, 300u);
    RemoveEventLoopTimer(timer);
    // With the timer removed nothing is left to quit the loop, so it returns with its time-out
    // code and the count stays at 3.
    EXPECT_EQ(RunApplicationEventLoop(), tui::kLoopTimedOut);
    EXPECT_EQ(count.ticks, 3);
}

}  // namespace
