// The list data on its own and with a node that never paints: its shape, cells, rows, reads, the requests it
// queues on its node and the text cache's blocks.
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/Action.h"
#include "menu/EventData.h"
#include "menu/Mode.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

using Cell = GwListBoxData::CellData;

// Exercises the list data through its own calls, and in a few tests with a node attached so that
// queued requests can be counted. The tests share one list that starts with a single empty column;
// fill() gives it two columns of three rows, and column() turns a column into a short string to
// compare.
class ListData : public WidgetTest {
protected:
    // Column 0 and a second column at x 100, rows "a", "b", "c" in column 0 and "A", "B", "C" in column 1.
    void fill() {
        // The new column gets id 1, which the second loop fills.
        data.addColumn(100);
        for (const char* text : {"a", "b", "c"})
            data.addCellData(0, std::string(text), 0.1f, 0.2f, 0.3f, 0.4f);
        for (const char* text : {"A", "B", "C"})
            data.addCellData(1, std::string(text), 1, 1, 1, 1);
    }
    // Joins the cells of a column, each ended by a bar and pictures marked with a star, up to the
    // first row the column lacks. A cleared cell still counts as a row, so "c||" is two rows, the
    // second empty.
    std::string column(int c) {
        std::string out;
        for (int r = 0; data.cell(c, r); ++r)
            out += data.getCellData(c, r) + (data.cell(c, r)->isPicture ? "*" : "") + "|";
        return out;
    }

    GwListBoxData data{"List"};
};

TEST_F(ListData, ANewDataHasOneVisibleColumnAtZeroAndNoRowsAndNewColumnsTakeTheNextIds) {
    EXPECT_EQ(data.columnCount(), 1);
    EXPECT_TRUE(data.isVisible(0));
    EXPECT_EQ(data.getColData(0)->x, 0);
    EXPECT_EQ(data.getNumberOfRows(), 0);
    // Reading a cell that does not exist gives an empty text, so callers need no check of their
    // own.
    EXPECT_EQ(data.getCellData(0, 0), "");
    EXPECT_EQ(data.getWCellData(0, 0), L"");
    data.addColumn(120);
    data.addHiddenColumn();
    EXPECT_EQ(data.getColData(1)->id, 1);
    EXPECT_EQ(data.getColData(1)->x, 120);
    EXPECT_EQ(data.getColData(2)->id, 2);
    EXPECT_FALSE(data.isVisible(2));
    // A column that does not exist counts as not visible, and asking for its record gives null.
    EXPECT_FALSE(data.isVisible(5));
    EXPECT_EQ(data.getColData(5), nullptr);
    EXPECT_EQ(data.getColData(-1), nullptr);
    EXPECT_EQ(GwListBoxData::getCellData(nullptr, 0), nullptr);
}

TEST_F(ListData, CellsAreAddedInsertedAndReplacedWhereTheyBelong) {
    fill();
    struct Case {
        const char* what;
        void (*change)(GwListBoxData&);
        const char* column0;
    };
    const Case cases[] = {
        {"replacing a row the column lacks appends at its end",
            [](GwListBoxData& d) { d.replaceCellData(0, 7, std::string("z"), 1, 1, 1, 1); }, "a|b|c|z|"},
        {"inserting at the row count does nothing",
            [](GwListBoxData& d) { d.insertCellData(0, 3, std::string("z"), 1, 1, 1, 1); }, "a|b|c|"},
        {"inserting before a row moves it down",
            [](GwListBoxData& d) { d.insertCellData(0, 1, std::string("z"), 1, 1, 1, 1); }, "a|z|b|c|"},
        {"a picture replaces in place and keeps the texts",
            [](GwListBoxData& d) { d.replaceCellData(0, 1, 5, 16, 8, 2, 3); }, "a|b*|c|"},
        {"a missing column takes nothing", [](GwListBoxData& d) { d.addCellData(9, std::string("z"), 1, 1, 1, 1); },
            "a|b|c|"},
    };
    // Each case changes its own copy of column 0, so the order of the cases does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GwListBoxData copy;
        for (int r = 0; r < 3; ++r)
            copy.addCellData(0, data.getCellData(0, r), 1, 1, 1, 1);
        c.change(copy);
        // Does what column() does, but on the copy; column() reads the fixture's list.
        EXPECT_EQ(
            [&] {
                std::string out;
                for (int r = 0; copy.cell(0, r); ++r)
                    out += copy.getCellData(0, r) + (copy.isPicture(0, r) ? "*" : "") + "|";
                return out;
            }(),
            c.column0);
    }
}

TEST_F(ListData, PictureAndRecordCellsCarryWhatTheirFormSays) {
    // Picture 7, 16 wide and 8 high, offset by 2 and 3.
    data.addCellData(0, 7, 16, 8, 2, 3);
    const Cell& picture = *data.cell(0, 0);
    EXPECT_TRUE(picture.isPicture);
    // A sum of 4 stands for all four components being 1: a picture cell is opaque white.
    EXPECT_EQ(picture.color.red + picture.color.green + picture.color.blue + picture.color.alpha, 4.0f);
    EXPECT_EQ(data.getPicture(0, 0), 7);
    EXPECT_EQ(data.getPictureWidth(0, 0), 16);
    EXPECT_EQ(data.getPictureHeight(0, 0), 8);
    EXPECT_EQ(data.getPictureXoffset(0, 0), 2);
    EXPECT_EQ(data.getPictureYoffset(0, 0), 3);
    EXPECT_EQ(picture.text, "");
    EXPECT_EQ(picture.wideText, L"");

    data.addCellData(0, std::wstring(L"wide"), 0.5f, 0.5f, 0.5f, 1);
    // Putting a picture over a wide text keeps the text but drops the wide flag.
    data.replaceCellData(0, 1, 9, 4, 4, 0, 0);
    EXPECT_EQ(data.cell(0, 1)->wideText, L"wide") << "the picture form keeps the texts";
    EXPECT_FALSE(data.cell(0, 1)->wide);
    EXPECT_EQ(data.getPicture(0, 1), 9);
    data.replaceCellData(0, 1, std::string("text"), 0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(data.getPicture(0, 1), 0) << "a text cell shows no picture";
    EXPECT_EQ(data.getPictureWidth(0, 1), 0);

    Cell from;
    from.text = "from";
    from.wideText = L"wide from";
    from.wide = true;
    from.color = {0.1f, 0.2f, 0.3f, 0.4f};
    from.hasBackground = true;
    from.background.height = 9;
    // Set so that the copy can be seen not to take it: a block belongs to the cell that was
    // captured into it.
    from.cacheBlock = 4;
    data.replaceCellData(0, 1, &from);
    const Cell& copied = *data.cell(0, 1);
    EXPECT_EQ(copied.text, "from");
    EXPECT_EQ(copied.wideText, L"wide from");
    EXPECT_TRUE(copied.wide);
    EXPECT_FLOAT_EQ(copied.color.blue, 0.3f);
    EXPECT_TRUE(copied.hasBackground);
    EXPECT_EQ(copied.background.height, 9);
    EXPECT_EQ(copied.cacheBlock, -1) << "everything but the cache block";
    // Unlike the text form, which appends when the row is missing, the record form leaves the
    // column as it was.
    data.replaceCellData(0, 5, &from);
    EXPECT_EQ(data.getNumberOfRows(), 2) << "the record form appends nothing";
}

TEST_F(ListData, RowsMoveUpAreClearedMovedAndComeBackAfterClearAll) {
    fill();
    // The row goes from both columns, which keeps the cells of one row side by side.
    data.removeRow(1);
    EXPECT_EQ(column(0), "a|c|");
    EXPECT_EQ(column(1), "A|C|");
    // A row past the end is ignored.
    data.removeRow(7);
    EXPECT_EQ(column(0), "a|c|");

    data.replaceCellData(1, 1, 3, 1, 1, 0, 0);
    // Row 1 overwrites row 0 and is then left cleared rather than removed, so the row count stays
    // 2: "a|c|" becomes "c||".
    data.moveRow(1, 0);
    EXPECT_EQ(column(0), "c||");
    EXPECT_EQ(column(1), "C*||");
    // Clearing also takes away the picture and sets the colour back to opaque white.
    const Cell& cleared = *data.cell(1, 1);
    EXPECT_FALSE(cleared.isPicture);
    EXPECT_EQ(cleared.picture, 0);
    EXPECT_EQ(cleared.color.red + cleared.color.green + cleared.color.blue + cleared.color.alpha, 4.0f);

    // Empties the rows but keeps the columns, so cells can be added again without defining the
    // columns anew.
    data.clearAll();
    EXPECT_EQ(data.columnCount(), 2);
    EXPECT_EQ(data.getNumberOfRows(), 0);
    data.addCellData(0, std::string("again"), 1, 1, 1, 1);
    EXPECT_EQ(data.getCellData(0, 0), "again");
}

TEST_F(ListData, ARowBackgroundGoesToTheFirstColumnHavingTheRow) {
    data.addColumn(100);
    data.addCellData(1, std::string("only in column 1"), 1, 1, 1, 1);
    // Column 0 has no row 0 yet, so the background is stored on column 1's cell.
    data.addBackgroundToRow(0, 0.1f, 0.2f, 0.3f, 0.4f, 5, 6, 7, 8);
    EXPECT_TRUE(data.cell(1, 0)->hasBackground);
    EXPECT_FALSE(data.hasBackground(0)) << "reads come from column 0, which lacks the row";
    data.addCellData(0, std::string("row 0"), 1, 1, 1, 1);
    data.addBackgroundToRow(0, 0.1f, 0.2f, 0.3f, 0.4f, 5, 6, 7, 8);
    EXPECT_TRUE(data.hasBackground(0));
    // Filled with -1 so that an output the call leaves alone can be recognised.
    float v[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    data.getBackgroundInfo(0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], nullptr);
    EXPECT_FLOAT_EQ(v[2], 0.3f);
    EXPECT_EQ(v[6], 7);
    EXPECT_EQ(v[7], -1) << "a null last pointer is skipped";
    data.getBackgroundInfo(0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    EXPECT_EQ(v[7], 8);
    v[0] = -1;
    // Row 4 does not exist, so the outputs are left as they were.
    data.getBackgroundInfo(4, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    EXPECT_EQ(v[0], -1);
}

TEST_F(ListData, ReadsCompareNarrowTextsAndGiveBytesAsUnsigned) {
    fill();
    data.addCellData(0, std::wstring(L"wide"), 1, 1, 1, 1);
    data.addCellData(0, std::string("caf\xE9"), 1, 1, 1, 1);
    data.addCellData(0, 4, 1, 1, 0, 0);
    EXPECT_EQ(data.findRow(0, "b"), 1);
    EXPECT_EQ(data.findRow(0, "B"), -1);
    EXPECT_EQ(data.findRow(0, "wide"), -1);
    // Row 3 is the wide cell, whose narrow text is empty. The picture in row 5 has an empty text
    // too, but the first match wins.
    EXPECT_EQ(data.findRow(0, ""), 3) << "a wide cell matches the empty text";
    EXPECT_EQ(data.findRow(9, "a"), -1);
    EXPECT_EQ(data.findRow(0, "c", 1, "C"), 2);
    EXPECT_EQ(data.findRow(0, "c", 1, "B"), -1);
    // Column 0 has empty texts in rows 3 and 5, but column 1 ends at row 2, so there is no pair to
    // compare.
    EXPECT_EQ(data.findRow(0, "", 1, ""), -1) << "only rows both columns have count";
    EXPECT_EQ(data.findRow(0, "a", 5, "A"), -1);

    // Reads by character go through the current column, which has to be set first; until then the
    // answer is 0.
    EXPECT_EQ(data.character(system, 0, 0), 0) << "no current column";
    data.setCurrentColumn(0);
    // The arguments are row, then position. The byte 0xE9 comes back as 233, where a signed char
    // would give -23.
    EXPECT_EQ(data.character(system, 4, 3), 233);
    EXPECT_EQ(data.character(system, 4, 4), 0);
    EXPECT_EQ(data.character(system, 3, 1), L'i');
    EXPECT_EQ(data.character(system, 5, 0), 0) << "a picture cell";
    // The current column's rows: three from fill(), then the wide text, the accented text and the
    // picture.
    EXPECT_EQ(data.indexCount(system), 6);
}

// Column 0 is at 0, column 1 is hidden and column 2 is at 150. A column with a visible one after
// it gets that one's x; the last gets the node's width less 30, its own x and 10.
TEST_F(ListData, TheColumnWidthIsTheNextVisibleColumnsXElseTheNodesWidthLessItsMargins) {
    data.addHiddenColumn();
    data.addColumn(150);
    EXPECT_EQ(data.getColWidth(), -10) << "no current column";
    data.setCurrentColumn(0);
    EXPECT_EQ(data.getColWidth(), 150) << "the hidden column is passed over";
    data.setCurrentColumn(2);
    EXPECT_EQ(data.getColWidth(), -30 - 150 - 10) << "no node: its width is 0";
    GwNewListBoxNode node;
    node.setData(&data);
    Rectangle r;
    r.size = {300, 200};
    Mode mode(Mode::FOCUS, Mode::FOCUS, false);
    // The update gives the node its width of 300, so the last column has 300 - 30 - 150 - 10 =
    // 110.
    node.onUpdate(system, mode, r, 0);
    EXPECT_EQ(data.getColWidth(), 300 - 30 - 150 - 10);
}

TEST_F(ListData, RequestsReachTheNodeOnlyWhenThereIsOneAndTheFocusChanges) {
    fill();
    // With no node there is nowhere to queue a scroll: the request is dropped and the index stays
    // 0. The focus index is kept in the data itself, so it changes even so.
    data.setScrollIndex(2);
    EXPECT_FALSE(data.scrollUp());
    EXPECT_FALSE(data.scrollDown());
    data.setFocusIndex(1);
    EXPECT_EQ(data.getActiveRow(), 1);
    EXPECT_EQ(data.getVisibleCount(), 0);
    EXPECT_EQ(data.scrollIndex(), 0);

    GwNewListBoxNode node;
    node.setData(&data);
    EXPECT_EQ(data.node(), &node);
    // The focus was already set to 1 before the node was attached, so nothing changes here.
    data.setFocusIndex(1);
    EXPECT_EQ(node.pendingRequests(), 0) << "the same index queues nothing";
    data.setFocusIndex(2);
    EXPECT_EQ(node.pendingRequests(), 1);
    // The quick form stores the index without telling the node.
    data.setFocusIndexQuick(0);
    EXPECT_EQ(node.pendingRequests(), 1);
    EXPECT_TRUE(data.scrollUp());
    data.setScrollIndex(1);
    // One focus change, one scroll up and one scroll index. The node is never updated in this
    // test, so the requests stay queued and can be counted.
    EXPECT_EQ(node.pendingRequests(), 3);
    EXPECT_EQ(data.requestedScrollIndex(), 1);
}

// Keeps the events it is run with.
class KeptAction : public Action {
public:
    // The rectangle and the mode come in by reference, so what is needed of them is copied out
    // during the call. Each is reduced to a sum, and the same index in the three vectors belongs
    // to the same event.
    bool onEvent(System&, Rectangle& rect, Mode& mode, EventData& event) override {
        events.push_back(event);
        sizes.push_back(rect.size.x + rect.size.y + rect.position.x + rect.position.y);
        states.push_back(mode.storedState() + mode.storedPosition());
        return true;
    }
    std::vector<EventData> events;
    std::vector<float> sizes, states;
};

TEST_F(ListData, SelectingRowZeroRunsTheCreateNewActionAndAnswersTrueAlsoWithoutOne) {
    fill();
    // The answer depends on the focused row: row 1 gives false and leaves the action alone, row 0
    // gives true.
    data.setFocusIndex(1);
    EXPECT_FALSE(data.indexSelected(system));
    data.setFocusIndex(0);
    EXPECT_TRUE(data.indexSelected(system)) << "no action";
    KeptAction action;
    data.createNewAction = &action;
    data.setFocusIndex(1);
    EXPECT_FALSE(data.indexSelected(system));
    EXPECT_TRUE(action.events.empty());
    data.setFocusIndex(0);
    EXPECT_TRUE(data.indexSelected(system));
    ASSERT_EQ(action.events.size(), 1u);
    const EventData& e = action.events[0];
    EXPECT_EQ(e.type, EVENT_BUTTON_PRESS);
    EXPECT_EQ(e.inputIndex, 1);
    // One sum checks that all three fields are 0.
    EXPECT_EQ(e.value + e.repeatCount + e.extra, 0);
    EXPECT_EQ(action.sizes[0], 0) << "an all-zero rectangle";
    EXPECT_EQ(action.states[0], 2) << "a mode of (1, 1)";
    // The list is a member of the fixture and outlives the local action, so the pointer is cleared
    // before the action goes out of scope.
    data.createNewAction = nullptr;
}

TEST_F(ListData, PreShowResetsAFocusPastTheEnd) {
    fill();
    // The quick form does not check the range: 3 is one past the last row, and it stays until the
    // list is about to be shown.
    data.setFocusIndexQuick(3);
    Rectangle r;
    Mode mode(Mode::FOCUS, Mode::FOCUS, false);
    EXPECT_FALSE(data.onPreShow(system, r, mode));
    EXPECT_EQ(data.getActiveRow(), 0);
    // Row 2 is the last valid row and is left alone; the reset starts at the row count.
    data.setFocusIndexQuick(2);
    data.onPreShow(system, r, mode);
    EXPECT_EQ(data.getActiveRow(), 2);
}

TEST_F(ListData, ANewBlockCountForgetsEveryCellsBlockAndFlushingNeedsACache) {
    fill();
    // Without a cache the flush answers 0; with one, as below, it answers -1.
    EXPECT_EQ(data.flushTextCache(), 0);
    EXPECT_EQ(data.textCache(), nullptr);
    // Set by hand, as if the cell had been captured, to see which calls forget it.
    data.cell(1, 0)->cacheBlock = 3;
    // A new list already has a count of 0, so this returns without touching the cells.
    data.enableCache(0);
    EXPECT_EQ(data.textCache(), nullptr) << "the same count changes nothing";
    EXPECT_EQ(data.cell(1, 0)->cacheBlock, 3);
    // A different count makes a new cache, and block numbers from before mean nothing in it, so
    // the cells are reset to -1.
    data.enableCache(4);
    EXPECT_NE(data.textCache(), nullptr);
    EXPECT_EQ(data.cacheBlockCount(), 4);
    EXPECT_EQ(data.cell(1, 0)->cacheBlock, -1);
    data.cell(1, 2)->cacheBlock = 1;
    EXPECT_EQ(data.flushTextCache(), -1);
    EXPECT_EQ(data.cell(1, 2)->cacheBlock, -1);
}

// Both lists have to match in content and order, so a property added to, renamed in or moved
// within either class must be changed here too.
TEST_F(ListData, TheDataAndTheListBoxStreamTheirPropertiesInTheirOrder) {
    EXPECT_EQ(streamedLabels(system, data), (std::vector<std::string>{"ref Create new action Action",
                                                "ref Create new string Data", "ref Profile name Data"}));
    GwNewListBoxNode node;
    const std::vector<std::string> expected{"ref Next node Node", "ref Listbox data ListBoxData", "font Font",
        "ref Select action Action", "ref Focus action Action", "sound Step sound", "sound Select sound",
        "sound Failed select sound", "float Row height", "bool IsSelectable", "bool Border or not",
        "float Background color red", "float Background color green", "float Background color blue",
        "float Background color alpha", "float Scrollbar width", "float Frame color red", "float Frame color green",
        "float Frame color blue", "float Frame color alpha", "float Select color red", "float Select color green",
        "float Select color blue", "float Select color alpha", "bool Show tooltip",
        "float Scrollbar offset from border"};
    EXPECT_EQ(streamedLabels(system, node), expected);
}

}  // namespace
}  // namespace quor::vyne::test
