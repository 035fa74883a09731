// The dialog layer over the terminal dialogs: binding by signature and number, the controls' Windows-style
// operations, list views whose cells the object keeps, and the dialog's timer.
#include "setup/Dialog.h"

#include "tests/support/MemoryCharacterScreen.h"
#include "tests/support/ScriptedClock.h"

#include <gtest/gtest.h>

namespace tarvos::setup {
namespace {

namespace tui = tarvos::host::tui;
// Every control in these tests is found by a signature and a number together. The page's exchange
// passes numbers only, so this signature has to be in m_signature before the first exchange, or
// none of the numbers 1 to 5 would lead to a control.
constexpr std::uint32_t kPage = sig("TEST");

// A page with one wrapper of each kind under test. The members are public so that a test can work
// the wrapper and then compare it with the window's own control.
class Page : public CDialog {
public:
    explicit Page(WindowRef window) : CDialog(1, &window) { m_signature = kPage; }
    void DoDataExchange(void* exchange) override {
        DDX_Control(exchange, 1, popup);
        DDX_Control(exchange, 2, check);
        DDX_Control(exchange, 3, list);
        DDX_Control(exchange, 4, address);
        DDX_Control(exchange, 5, edit);
        // Number 6 exists in the window only under another signature, so this wrapper goes through
        // the exchange like the others and stays unbound.
        DDX_Control(exchange, 6, missing);
    }
    EventHandlerProcPtr GetEvtHandlerUPP() override {
        return [](EventHandlerCallRef, EventRef, void*) { return eventNotHandledErr; };
    }
    // Counts the ticks that reach the page, whichever timer they come from.
    void OnTimer(unsigned) override { ++ticks; }

    CComboBox popup;
    CButton check;
    CListCtrl list;
    CIPAddressCtrl address;
    CEdit edit;
    CButton missing;
    int ticks = 0;
};

// Builds the window's controls first and creates the page last, because creating it runs the first
// exchange, which binds to controls already in the window.
class DialogLayer : public testing::Test {
protected:
    DialogLayer() {
        window.addControl({kPage, 1}, tui::ControlKind::Popup, {0, 0, 1, 20}, "Pick");
        // This entry is here to be removed: binding a pop-up empties its menu, and without an
        // entry the test could not tell.
        window.controls().back()->appendItem({"From the layout"});
        window.addControl({kPage, 2}, tui::ControlKind::CheckBox, {1, 0, 1, 20}, "Check");
        // A maximum of 2 leaves room for the mixed value that the check box test sets past the
        // wrapper.
        window.controls().back()->setMaximum(2);
        window.addControl({kPage, 3}, tui::ControlKind::ListView, {2, 0, 4, 30});
        // Needed for the list test, which has rows 0 and 2 selected at the same time.
        window.controls().back()->setMultipleSelection(true);
        window.addControl({kPage, 4}, tui::ControlKind::EditText, {6, 0, 1, 20});
        window.addControl({kPage, 5}, tui::ControlKind::EditText, {7, 0, 1, 20});
        // Another page's control of the same number is not this page's.
        window.addControl({sig("ELSE"), 6}, tui::ControlKind::CheckBox, {8, 0, 1, 20});
        page.Create(1, nullptr);
    }
    // Asks the window itself, not the page's wrappers, so a test sees what really reached the
    // control. The result is null if the pair of signature and number is not found.
    ControlRef control(int id) {
        const ControlID wanted{kPage, id};
        ControlRef found = nullptr;
        GetControlByID(&window, &wanted, &found);
        return found;
    }
    // Reads the first column's text from the browser, item by item, so the rows come back the way
    // they are displayed and not from the list object.
    std::vector<std::string> shownRows() {
        std::vector<std::string> rows;
        ControlRef browser = control(3);
        for (std::uint32_t item : browser->items())
            rows.push_back(browser->cell(item, CListCtrl::kColumnProperty));
        return rows;
    }
    void addRows(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            LVITEM item;
            item.mask = LVIF_TEXT;
            // The current count is the index past the last row, so each text is appended and the
            // rows keep the order of the arguments.
            item.iItem = page.list.GetItemCount();
            item.pszText = const_cast<char*>(text);
            page.list.InsertItem(item);
        }
    }

    // The order of these members matters: the session is built on the screen and the clock, the
    // window comes from the session, and the page points at the window. They are destroyed in the
    // reverse order, so the page goes first.
    tarvos::test::MemoryCharacterScreen screen{24, 60};
    tarvos::test::ScriptedClock clock;
    tui::Session session{screen, 24, 60, clock};
    tui::Window& window = session.createWindow("Page", 10, 40);
    Page page{&window};
};

TEST_F(DialogLayer, BindingTakesTheDialogsSignatureAndEmptiesPopups) {
    EXPECT_TRUE(page.popup.bound());
    EXPECT_EQ(page.popup.m_signature, kPage);
    EXPECT_EQ(page.popup.m_id, 1);
    EXPECT_FALSE(page.missing.bound());
    // The signature is handed to the wrapper even when no control is found for it.
    EXPECT_EQ(page.missing.m_signature, kPage);
    EXPECT_TRUE(control(1)->menu().empty());
    EXPECT_EQ(page.popup.GetCurSel(), -1);  // nothing chosen

    EXPECT_EQ(page.popup.AddString("One"), 0);
    EXPECT_EQ(page.popup.AddString(std::string("Two")), 1);
    page.popup.SetCurSel(1);
    // The control counts its entries from 1 and the wrapper from 0, so index 1 is the value 2.
    EXPECT_EQ(control(1)->value(), 2);
    EXPECT_EQ(page.popup.GetCurSel(), 1);
    std::string text = "kept";
    // Index 5 is past the two entries, and the caller's string is left as it was. Reading the text
    // of an unbound control, further down, empties the string instead.
    page.popup.GetLBText(5, text);
    EXPECT_EQ(text, "kept");
    page.popup.GetLBText(0, text);
    EXPECT_EQ(text, "One");

    // A second exchange finds the controls bound and changes nothing.
    page.UpdateData(TRUE);
    EXPECT_EQ(control(1)->menu().size(), 2u);

    // Unbound controls answer nothing and do nothing.
    page.missing.SetCheck(1);
    page.missing.SetWindowTextA("x");
    std::string out = "old";
    page.missing.GetWindowTextA(out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(page.missing.GetCheck(), 0);
}

TEST_F(DialogLayer, CheckBoxesTakeOnlyZeroAndOne) {
    page.check.SetCheck(1);
    // A 2 is ignored, not rounded to 1 or 0: the 1 set before it stays.
    page.check.SetCheck(2);
    EXPECT_EQ(control(2)->value(), 1);
    EXPECT_EQ(page.check.GetCheck(), 1);
    // Goes round the wrapper, which would refuse the value. GetCheck then reports the mixed state
    // as 0, so a caller sees only 0 or 1.
    SetControl32BitValue(control(2), 2);  // mixed
    EXPECT_EQ(page.check.GetCheck(), 0);
    page.check.SetCheck(0);
    EXPECT_EQ(control(2)->value(), 0);
}

TEST_F(DialogLayer, AddressesKeepTheLowEightBitsOfEachNumberRead) {
    struct Case {
        const char* text;
        std::array<int, 4> parts;
    };
    // 300 is 256 + 44, so its low eight bits give 44. Numbers that the text lacks are read as 0,
    // which makes "192.168" into 192, 168, 0, 0.
    for (const Case& c : {Case{"10.0.300.7", {10, 0, 44, 7}}, Case{"", {0, 0, 0, 0}}, Case{"192.168", {192, 168, 0, 0}}}) {
        SCOPED_TRACE(c.text);
        SetControlText(control(4), c.text);
        // The nines show that all four outputs are written, even when the field is empty.
        BYTE a = 9, b = 9, cc = 9, d = 9;
        page.address.GetAddress(a, b, cc, d);
        EXPECT_EQ((std::array<int, 4>{a, b, cc, d}), c.parts);
    }
    page.address.SetAddress(127, 0, 0, 1);
    EXPECT_EQ(control(4)->text(), "127.0.0.1");
}

TEST_F(DialogLayer, EditTextsRefuseWhatTheyCannotHoldInsteadOfLosingIt) {
    // A text of 600 characters is refused whole, not cut, so the field stays empty. One of 511 is
    // taken complete.
    page.edit.SetWindowTextA(std::string(600, 'a'));
    std::string text;
    page.edit.GetWindowTextA(text);
    EXPECT_EQ(text, "");
    page.edit.SetWindowTextA(std::string(511, 'b'));
    page.edit.GetWindowTextA(text);
    EXPECT_EQ(text.size(), 511u);

    // With a limit of 4, "abc" has room for one more typed character: the d is taken, the e and
    // the f are dropped.
    page.edit.LimitText(4);
    page.edit.SetWindowTextA("abc");
    session.showWindow(window);
    // The keys go in through the session, so the window is shown and the field has the focus
    // before the first one.
    ASSERT_TRUE(window.setFocus(control(5)));
    for (int key : {'d', 'e', 'f'})
        session.key(key);
    page.edit.GetWindowTextA(text);
    EXPECT_EQ(text, "abcd");
}

TEST_F(DialogLayer, ListRowsAreKeptByTheObjectAndShownThroughTheCallback) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>("no column");
    // A row needs a column to hold its text: with none inserted, InsertItem answers -1 and adds
    // nothing.
    EXPECT_EQ(page.list.InsertItem(item), -1);
    page.list.InsertColumn(0);
    page.list.InsertColumn(5);  // beyond the end: appended
    // Rows are made through their first column only, so an insert that names subitem 1 fails as
    // well, although two columns exist by now.
    item.iSubItem = 1;
    EXPECT_EQ(page.list.InsertItem(item), -1);
    EXPECT_EQ(page.list.GetItemCount(), 0);

    addRows({"zero", "one", "two"});
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"zero", "one", "two"}));
    std::string cell = "unchanged";
    // Item numbers in the browser are the row plus 1. Three rows are the items 1 to 3, so 4 has no
    // row; the next call asks for a third column where there are two. Both leave the cell string
    // alone.
    EXPECT_EQ(CListCtrl::ListDataCallback(control(3), 4, CListCtrl::kColumnProperty, cell),
        errDataBrowserPropertyNotSupported);
    EXPECT_EQ(CListCtrl::ListDataCallback(control(3), 1, CListCtrl::kColumnProperty + 2, cell),
        errDataBrowserPropertyNotSupported);
    EXPECT_EQ(cell, "unchanged");
    // Item 2 exists and so does the second column, but no text was ever set there: that is a
    // success with an empty cell, not an error.
    EXPECT_EQ(CListCtrl::ListDataCallback(control(3), 2, CListCtrl::kColumnProperty + 1, cell), 0);
    EXPECT_EQ(cell, "");

    LVITEM select;
    select.mask = LVIF_STATE;
    select.stateMask = LVIS_SELECTED;
    select.state = LVIS_SELECTED;
    for (int row : {0, 2}) {
        select.iItem = row;
        page.list.SetItem(select);
    }
    EXPECT_EQ(page.list.GetSelectedCount(), 2);
    // The search starts after the row given, so -1 includes row 0, and starting from 2, the last
    // selected row, finds nothing.
    EXPECT_EQ(page.list.GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(page.list.GetNextItem(0, LVNI_SELECTED), 2);
    EXPECT_EQ(page.list.GetNextItem(2, LVNI_SELECTED), -1);
    // Rows are selected, but the flag asks for something other than the selection, and the answer
    // is -1.
    EXPECT_EQ(page.list.GetNextItem(-1, 1), -1);

    LVITEM read;
    char buffer[4];
    read.mask = LVIF_TEXT | LVIF_STATE;
    read.iItem = 2;
    read.pszText = buffer;
    // The limit counts characters without the terminating zero: 2 gives "tw" and writes three
    // bytes, so the buffer must be at least one byte larger than the limit.
    read.cchTextMax = 2;
    EXPECT_TRUE(page.list.GetItem(read));
    EXPECT_STREQ(buffer, "tw");
    EXPECT_EQ(read.state, LVIS_SELECTED);
    read.iItem = 3;
    EXPECT_FALSE(page.list.GetItem(read));

    EXPECT_TRUE(page.list.DeleteItem(0));
    // Deleting row 0 numbers the remaining items from 1 again. "one" was item 2 and is now item 1,
    // so an item number must not be kept across a deletion.
    EXPECT_EQ(control(3)->items(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(page.list.DeleteItem(7));
    page.list.DeleteAllItems();
    EXPECT_EQ(page.list.GetItemCount(), 0);
    EXPECT_TRUE(control(3)->items().empty());
}

TEST_F(DialogLayer, TimerTicksUnderAnotherWindowAreSkipped) {
    page.SetTimer(1, 100, nullptr);
    session.showWindow(window);
    tui::Window& alert = session.createWindow("Alert", 3, 20);
    session.showWindow(alert);
    // The clock's limit is what ends the loop. The 100 ms timer has had time to fire by then, but
    // the alert is in front and the page counts nothing.
    clock.limitMs = 1000;
    EXPECT_EQ(session.runApplicationLoop(), tui::kLoopTimedOut);
    EXPECT_EQ(page.ticks, 0);
    session.hideWindow(alert);
    clock.limitMs = 2000;
    session.runApplicationLoop();
    // A lower bound only, so the test does not depend on the exact number of ticks the loop
    // delivers.
    EXPECT_GE(page.ticks, 5);
}

}  // namespace
}  // namespace tarvos::setup
