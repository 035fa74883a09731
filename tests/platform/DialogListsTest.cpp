// The shell's dialog calls over the terminal dialogs: engine texts on the screen, list views with the item-data
// callback, and the application loop's timers.
#include "platform/mac/DialogLists.h"
#include "tests/support/MemoryCharacterScreen.h"
#include "tests/support/ScriptedClock.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvos::host;
namespace tui = tarvos::host::tui;

constexpr std::uint32_t kSig = tui::fourCC("LIST");

class DialogCalls : public testing::Test {
protected:
    tarvos::test::MemoryCharacterScreen mScreen{12, 40};
    tarvos::test::ScriptedClock mClock;
    tui::Session mSession{mScreen, 12, 40, mClock};

    // The screen's cells of a row from a column on, as UTF-8.
    std::string cellsAt(int row, int column, int count) const {
        const std::u32string cells = tui::decodeUtf8(mScreen.rows[static_cast<std::size_t>(row)]);
        return tui::encodeUtf8(cells.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(count)));
    }
};

TEST_F(DialogCalls, EngineTextShowsAsUtf8AndReadsBackAsTheEnginesWhileAValidUtf8NameStaysAsItIs) {
    tui::Window& window = mSession.createWindow("Texts", 2, 20);
    ControlRef edit = &window.addControl({kSig, 1}, tui::ControlKind::EditText, {0, 0, 1, 20});
    struct Case {
        const char* given;
        const char* shown;
        const char* read;
    };
    for (const Case& c : {Case{"\xE9t\xE9 \x80", "été €", "\xE9t\xE9 \x80"}, Case{"f\xC3\xBC.con", "fü.con", "f\xFC.con"},
             Case{"plain", "plain", "plain"}}) {
        SetControlText(edit, c.given);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(GetControlText(edit), c.read);
    }
}

std::string rowText(ControlRef, std::uint32_t item, std::uint32_t property) {
    return property == tui::fourCC("name") ? "Map " + std::to_string(item) : "\xB0" + std::to_string(item * 10);
}

TEST_F(DialogCalls, AListViewShowsItsCallbacksCellsScrollsWithTheArrowsAndSelectsSeveral) {
    tui::Window& window = mSession.createWindow("Maps", 4, 30);
    ControlRef list = &window.addControl({kSig, 1}, tui::ControlKind::ListView, {0, 0, 4, 30});
    AddDataBrowserColumn(list, tui::fourCC("name"), "Name", 8);
    AddDataBrowserColumn(list, tui::fourCC("size"), "Size", 6);
    SetDataBrowserItemDataCallback(list, &rowText);
    SetDataBrowserMultipleSelection(list, true);
    AddDataBrowserItems(list, {1, 2, 3, 4, 5});
    int hits = 0;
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
    EXPECT_EQ(hits, 9);
    EXPECT_TRUE(IsKeyboardFocus(list));
    mSession.paint();
    const int top = window.screenRow();
    EXPECT_EQ(cellsAt(top, window.screenColumn(), 15), "Name     Size  ");
    EXPECT_EQ(cellsAt(top + 1, window.screenColumn(), 15), "Map 1    °10   ");
    EXPECT_EQ(mScreen.cells[static_cast<std::size_t>(top + 1)][static_cast<std::size_t>(window.screenColumn())].colourPair,
        kPairSelection);

    SetDataBrowserSelectedItems(list, {4, 5}, DataBrowserSetOption::Toggle);
    EXPECT_EQ(GetDataBrowserSelectedItems(list), (std::vector<std::uint32_t>{1, 5}));
    RemoveDataBrowserItems(list, {1});
    EXPECT_EQ(GetDataBrowserItemCount(list, false), 4);
    EXPECT_EQ(GetDataBrowserSelectedItems(list), (std::vector<std::uint32_t>{5}));
    RemoveDataBrowserItems(list, {});
    EXPECT_EQ(GetDataBrowserItemCount(list, false), 0);
    EXPECT_EQ(GetDataBrowserItemCount(list, true), 0);
}

TEST_F(DialogCalls, TheApplicationLoopRunsItsTimersUntilOneQuitsIt) {
    struct Count {
        int ticks = 0;
    } count;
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
    EXPECT_EQ(RunApplicationEventLoop(), tui::kLoopTimedOut);
    EXPECT_EQ(count.ticks, 3);
}

}  // namespace
