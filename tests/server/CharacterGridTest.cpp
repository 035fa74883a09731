// The character grid on a memory screen: its size, moves, wrapping and tabs, backspace and line feeds,
// which rows a refresh draws, the cursor, and the key poll's pace and filter.
#include "server/CharacterGrid.h"
#include "tests/server/MemoryWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvos::test {
namespace {

using namespace tarvos::ded::grid;

// Lets each grid be freed by delwin when its test ends, also when an ASSERT leaves the test early.
struct WindowDeleter {
    void operator()(WINDOW* window) const { delwin(window); }
};
using Grid = std::unique_ptr<WINDOW, WindowDeleter>;

// The grids are locals of the test bodies, so they are gone before the windows member that
// supplies their screens.
class CharacterGrid : public ::testing::Test {
protected:
    // Zero rows or columns stand for all that the window leaves from the given origin. The result
    // is null when no window can be had.
    Grid make(int rows = 0, int columns = 0, int firstRow = 0, int firstColumn = 0) {
        return Grid(newwin(rows, columns, firstRow, firstColumn));
    }
    static std::pair<int, int> cursor(const Grid& grid) { return {grid->cursorRow, grid->cursorColumn}; }
    static std::string row(const Grid& grid, int r) {
        // Both column bounds are inclusive, hence the + 1: 79 - 0 + 1 = 80. The length is given
        // outright, so the row's text needs no terminator.
        const int columns = grid->lastColumn - grid->firstColumn + 1;
        return std::string(grid->lines[static_cast<std::size_t>(r)].characters, static_cast<std::size_t>(columns));
    }
    MemoryWindows windows;
};

TEST_F(CharacterGrid, ADefaultGridIs24By80BlankWithItsCursorAtTheOrigin) {
    EXPECT_EQ(initscr(), 1);
    Grid grid = make();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->lastRow, 23);
    EXPECT_EQ(grid->lastColumn, 79);
    EXPECT_EQ(cursor(grid), std::make_pair(0, 0));
    EXPECT_EQ(windows.screen().rows.size(), 24u);
    EXPECT_EQ(windows.screen().columns, 80);
    EXPECT_EQ(row(grid, 23), std::string(80, ' '));
    // initscr reports success but makes no standard grid; callers have to work with what newwin
    // gives them.
    EXPECT_EQ(stdscr, nullptr);
}

TEST_F(CharacterGrid, AGridTakesTheWindowsSizeAndFollowsItAtAResizeKey) {
    windows.rows = 30;
    windows.columns = 100;
    // With the origin at row 2, a window of 30 rows gives the grid rows 2 to 29.
    Grid grid = make(0, 0, 2, 0);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->lastRow, 29) << "what the window leaves below the origin";
    EXPECT_EQ(grid->lastColumn, 99);
    MemoryCharacterScreen& screen = windows.screen();
    waddnstr(grid.get(), "text", -1);
    // Puts the cursor in the last cell, so that the smaller window below leaves it outside and it
    // has to be pulled back to 11, 39.
    wmove(grid.get(), 29, 99);

    windows.rows = 12;
    windows.columns = 40;
    screen.keys = {410};
    // The first poll only starts the clock, so the key is read by the second one, after two more
    // ticks.
    screen.ticks += 2;
    wgetch(grid.get());
    screen.ticks += 2;
    EXPECT_EQ(wgetch(grid.get()), 410) << "the key still reaches the caller";
    EXPECT_EQ(grid->lastRow, 11);
    EXPECT_EQ(grid->lastColumn, 39);
    EXPECT_EQ(cursor(grid), std::make_pair(11, 39)) << "the cursor kept within the grid";
    EXPECT_EQ(row(grid, 2), std::string(40, ' ')) << "blank";
    EXPECT_EQ(screen.resizes, 1);
    wrefresh(grid.get());
    // The grid now covers rows 2 to 11, which makes ten rows for the window.
    EXPECT_EQ(screen.rows.size(), 10u) << "the window told";
    EXPECT_EQ(screen.rows.at(9), std::string(40, ' ')) << "every row drawn";

    // A size of zero rows or 40000 columns is refused as a whole, and the grid keeps the size it
    // had.
    EXPECT_EQ(wresize(grid.get(), 0, 40), kErr);
    EXPECT_EQ(wresize(grid.get(), 5, 40000), kErr);
    EXPECT_EQ(grid->lastRow, 11) << "unchanged";
    windows.sized = false;
    screen.keys = {410};
    screen.ticks += 2;
    EXPECT_EQ(wgetch(grid.get()), 410);
    EXPECT_EQ(grid->lastColumn, 39) << "an unknown size keeps the grid";
}

// The two failures show at different points: without any window initscr already answers 0, while a
// window that fails to open is noticed only by newwin.
TEST_F(CharacterGrid, WithoutAWindowThereIsNoGrid) {
    windows.available = false;
    EXPECT_EQ(initscr(), 0);
    EXPECT_FALSE(make());
    windows.available = true;
    windows.failOpen = true;
    EXPECT_EQ(initscr(), 1);
    EXPECT_FALSE(make()) << "the window could not be made";
}

TEST_F(CharacterGrid, MovesStayInsideTheGridInAbsoluteCoordinates) {
    // Four rows from row 2 and ten columns from column 3 cover rows 2 to 5 and columns 3 to 12.
    // The cases try both corners and one step beyond each edge.
    Grid grid = make(4, 10, 2, 3);
    ASSERT_TRUE(grid);
    struct Case {
        int row, column, result;
    };
    for (const Case& c : {Case{5, 12, kOk}, Case{5, 13, kErr}, Case{6, 12, kErr}, Case{1, 3, kErr}, Case{2, 2, kErr},
             Case{2, 3, kOk}}) {
        // A refused move must leave the cursor where the last good one put it, so the position is
        // taken before each move.
        const auto before = cursor(grid);
        EXPECT_EQ(wmove(grid.get(), c.row, c.column), c.result) << c.row << "," << c.column;
        EXPECT_EQ(cursor(grid), c.result == kOk ? std::make_pair(c.row, c.column) : before);
    }
    Grid full = make();
    EXPECT_EQ(wmove(full.get(), 23, 79), kOk);
    EXPECT_EQ(wmove(full.get(), 23, 80), kErr);
    EXPECT_EQ(wmove(full.get(), 24, 79), kErr);
}

TEST_F(CharacterGrid, TextWrapsAtTheRowsEndAndTheLastRowTakesWhatPassesIt) {
    Grid grid = make();
    wmove(grid.get(), 23, 79);
    // The character is written first and the cursor moves afterwards. With no row below, it
    // returns to column 0 of the same row, so the next text overwrites that row.
    waddch(grid.get(), 'x');
    EXPECT_EQ(cursor(grid), std::make_pair(23, 0)) << "no scrolling";
    EXPECT_EQ(row(grid, 23).back(), 'x');
    waddnstr(grid.get(), "over", -1);
    EXPECT_EQ(row(grid, 23).substr(0, 4), "over");

    wmove(grid.get(), 0, 76);
    // Of the six characters allowed, four fill columns 76 to 79 and two go on to the next row; g
    // and h are never written.
    waddnstr(grid.get(), "abcdefgh", 6);
    EXPECT_EQ(row(grid, 0).substr(76), "abcd");
    EXPECT_EQ(row(grid, 1).substr(0, 3), "ef ") << "cut at the count";
    // Bytes above 127 arrive as negative characters and keep their low byte.
    waddnstr(grid.get(), "\xE9\xFF", -1);
    EXPECT_EQ(row(grid, 1).substr(2, 2), "\xE9\xFF");
}

TEST_F(CharacterGrid, TabsBackspacesAndLineFeeds) {
    Grid grid = make();
    struct Tab {
        int from, row, column;
    };
    // Stops lie at multiples of 8, and a tab on a stop goes to the next one, so 8 leads to 16.
    // From 77 the next stop would be 80, past the last column, so the cursor goes to the start of
    // the next row.
    for (const Tab& tab : {Tab{5, 3, 8}, Tab{8, 3, 16}, Tab{0, 3, 8}, Tab{77, 4, 0}, Tab{79, 4, 0}}) {
        wmove(grid.get(), 3, tab.from);
        waddch(grid.get(), 9);
        EXPECT_EQ(cursor(grid), std::make_pair(tab.row, tab.column)) << "tab at " << tab.from;
    }

    wmove(grid.get(), 5, 0);
    waddch(grid.get(), 8);
    EXPECT_EQ(cursor(grid), std::make_pair(5, 0)) << "never to the row above";
    waddnstr(grid.get(), "ab", -1);
    waddch(grid.get(), 8);
    EXPECT_EQ(cursor(grid), std::make_pair(5, 1));
    EXPECT_EQ(row(grid, 5).substr(0, 2), "ab") << "nothing erased";

    // The backspace left the cursor on the b, so x replaces it and the row reads axyz. The line
    // feed at column 2 then clears y and z before moving down.
    waddnstr(grid.get(), "xyz", -1);
    wmove(grid.get(), 5, 2);
    waddch(grid.get(), 10);
    EXPECT_EQ(row(grid, 5).substr(0, 4), "ax  ") << "cleared to the end";
    EXPECT_EQ(cursor(grid), std::make_pair(6, 0));

    // The last column is the hard case: blanking that cell the way text is written would wrap the
    // cursor to the next row.
    wmove(grid.get(), 7, 79);
    wclrtoeol(grid.get());
    EXPECT_EQ(cursor(grid), std::make_pair(7, 79)) << "the cursor goes back";
}

TEST_F(CharacterGrid, ARefreshDrawsTheChangedRowsAndTheCursorsRowAgainNextTime) {
    Grid grid = make();
    MemoryCharacterScreen& screen = windows.screen();
    // Draws nothing, but notes that the cursor stands in row 0, which is why the next refresh
    // draws that row without a change in it.
    wrefresh(grid.get());
    EXPECT_EQ(screen.draws, std::vector<int>(24, 0)) << "nothing changed yet";
    EXPECT_EQ(screen.flushes, 1);

    wmove(grid.get(), 4, 2);
    waddnstr(grid.get(), "hi", -1);
    wmove(grid.get(), 9, 5);
    wrefresh(grid.get());
    EXPECT_EQ(screen.draws[4], 1);
    EXPECT_EQ(screen.rows[4].substr(0, 5), "  hi ");
    EXPECT_EQ(screen.draws[0], 1) << "where the cursor stood at the last refresh";
    // Dots are what the memory screen holds where nothing has been drawn, so they tell an
    // untouched row from one drawn blank.
    EXPECT_EQ(screen.rows[1], std::string(80, '.')) << "an unchanged row is not drawn";
    EXPECT_EQ(std::make_pair(screen.cursorRow, screen.cursorColumn), std::make_pair(9, 5));
    EXPECT_TRUE(screen.cursorSolid);

    screen.clearDraws();
    screen.focus = false;
    wrefresh(grid.get());
    std::vector<int> cursorRowOnly(24, 0);
    // No text has changed since the last refresh, so row 9 is drawn only because the cursor's mark
    // was left there.
    cursorRowOnly[9] = 1;
    EXPECT_EQ(screen.draws, cursorRowOnly) << "the cursor's mark goes with its row";
    EXPECT_FALSE(screen.cursorSolid) << "a hollow box without the focus";

    screen.clearDraws();
    // Marks all 24 rows as changed, even those that were blank before. Unlike the usual curses
    // call, it doesn't send the cursor home.
    wclear(grid.get());
    wrefresh(grid.get());
    EXPECT_EQ(screen.draws, std::vector<int>(24, 1));
    EXPECT_EQ(screen.rows[4], std::string(80, ' '));
    EXPECT_EQ(cursor(grid), std::make_pair(9, 5)) << "the cursor stays";
}

TEST_F(CharacterGrid, KeysArePolledEveryTwoTicksAndOnlyTheKnownOnesGetThrough) {
    Grid grid = make();
    MemoryCharacterScreen& screen = windows.screen();
    screen.keys = {'a', 200, 'b', 259, 260, 410, 127};
    EXPECT_EQ(wgetch(grid.get()), kErr) << "the first poll only starts the clock";
    screen.ticks += 2;
    EXPECT_EQ(wgetch(grid.get()), 'a');
    screen.ticks += 1;
    EXPECT_EQ(wgetch(grid.get()), kErr) << "within 2 ticks";
    // Neither the starting poll nor the one that came too early took a key from the queue; only
    // the poll that returned a did.
    EXPECT_EQ(screen.keyReads, 1) << "no event taken then";
    struct Poll {
        int key;
        const char* why;
    };
    // Each poll takes one event at most. A filtered key such as 200 or 260 uses up its poll and
    // gives kErr, and the key after it waits for the next poll.
    for (const Poll& poll : {Poll{kErr, "200 is dropped"}, Poll{'b', "and lost"}, Poll{259, "up"},
             Poll{kErr, "left is no key of the screen"}, Poll{410, "resize"}, Poll{127, "delete"},
             Poll{kErr, "nothing typed"}}) {
        screen.ticks += 2;
        EXPECT_EQ(wgetch(grid.get()), poll.key) << poll.why;
    }
}

}  // namespace
}  // namespace tarvos::test
