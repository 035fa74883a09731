/*
 * Keeps a block of characters in memory and draws it on a window that windowSource supplies.
 * newwin builds the grid and opens its window; waddch writes cells and marks their rows changed,
 * and wrefresh draws the marked rows and clears the marks. The cursor and bounds are absolute
 * while cells and lines count from zero, so indexing takes off firstRow or firstColumn. wgetch
 * polls for keys and is also where a change of the window's size reaches the grid.
 */
#include "server/CharacterGrid.h"

#include <algorithm>
#include <limits>

namespace tarvos::ded::grid {

WINDOW* stdscr = nullptr;

namespace {

// The codes wgetch passes on whatever their value; for other keys it only lets through those below
// 128.
bool isWindowKey(int key) {
    using namespace tarvos::host;
    switch (key) {
    case kScreenKeyDown:
    case kScreenKeyUp:
    case kScreenKeyPageDown:
    case kScreenKeyPageUp:
    case kScreenKeyEnter:
    case kScreenKeyBackspace:
    case kScreenKeyResize:
        return true;
    default:
        return false;
    }
}

// Down one row, never past the last: the last row takes what follows.
void nextRow(WINDOW& window) {
    window.cursorColumn = window.firstColumn;
    if (window.cursorRow < window.lastRow)
        ++window.cursorRow;
}

// The last coordinate has to fit the 16-bit fields: from 0, a count of 32768 ends at 32767 and
// passes, 32769 does not. Callers check this before shape narrows the values.
bool fitsCoordinates(int first, int count) {
    return first >= 0 && count > 0 && first + count - 1 <= std::numeric_limits<std::int16_t>::max();
}

// Blank cells of rows x columns from the grid's origin.
void shape(WINDOW& window, int rows, int columns) {
    window.lastRow = static_cast<std::int16_t>(window.firstRow + rows - 1);
    window.lastColumn = static_cast<std::int16_t>(window.firstColumn + columns - 1);
    window.cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), ' ');
    window.lines.assign(static_cast<std::size_t>(rows), LineRecord{});
    // The row pointers lead straight into cells, whose storage the assign above may move, so they
    // are set anew each time. With 80 columns, row 2 starts at cell 160.
    for (int row = 0; row < rows; ++row)
        window.lines[static_cast<std::size_t>(row)].characters = window.cells.data() + row * columns;
}

// At a resize key the grid takes the window's new size, as curses does.
void followWindowSize(WINDOW& window) {
    int rows = 0;
    int columns = 0;
    // At least one row and column remain even when the window has shrunk to before the grid's
    // origin, because wresize refuses a size of zero.
    if (windowSource().size && windowSource().size(rows, columns))
        wresize(&window, std::max(rows - window.firstRow, 1), std::max(columns - window.firstColumn, 1));
}

}  // namespace

// Calling an empty std::function throws, so the functions here test a member before they use it.
WindowSource& windowSource() {
    static WindowSource source{&PSL::CharacterWindowAvailable, &PSL::OpenCharacterWindow, &PSL::CharacterWindowSize};
    return source;
}

int initscr() { return windowSource().available && windowSource().available() ? 1 : 0; }
int cbreak() { return kOk; }
int noecho() { return kOk; }
int nonl() { return kOk; }
int intrflush(WINDOW*, bool) { return kOk; }
int nodelay(WINDOW*, bool) { return kOk; }
int keypad(WINDOW*, bool) { return kOk; }
int endwin() { return kOk; }

WINDOW* newwin(int rows, int columns, int firstRow, int firstColumn) {
    int windowRows = kDefaultRows;
    int windowColumns = kDefaultColumns;
    // A failed size call may have written to its arguments, so the defaults are put back.
    if ((rows == 0 || columns == 0) && windowSource().size && !windowSource().size(windowRows, windowColumns))
        windowRows = kDefaultRows, windowColumns = kDefaultColumns;
    // A window of 24 rows and a grid starting at row 10 give 14 rows.
    rows = rows == 0 ? std::max(windowRows - firstRow, 1) : rows;
    columns = columns == 0 ? std::max(windowColumns - firstColumn, 1) : columns;
    if (!fitsCoordinates(firstRow, rows) || !fitsCoordinates(firstColumn, columns) || !windowSource().open)
        return nullptr;
    auto window = std::make_unique<WINDOW>();
    window->cursorRow = window->firstRow = static_cast<std::int16_t>(firstRow);
    window->cursorColumn = window->firstColumn = static_cast<std::int16_t>(firstColumn);
    shape(*window, rows, columns);
    window->screen = std::make_unique<GridScreen>();
    window->screen->window = windowSource().open(rows, columns);
    // The grid built so far is freed on this return; on success the caller owns it and ends it
    // with delwin.
    if (!window->screen->window)
        return nullptr;
    return window.release();
}

int wresize(WINDOW* window, int rows, int columns) {
    if (!window || rows <= 0 || columns <= 0 || !fitsCoordinates(window->firstRow, rows) ||
        !fitsCoordinates(window->firstColumn, columns))
        return kErr;
    shape(*window, rows, columns);
    // shape leaves the new rows unmarked; wclear marks them, so that the next refresh draws the
    // whole grid.
    wclear(window);
    // Only the upper bound needs checking, as the origin stays: a cursor on row 23 of a grid cut
    // to 10 rows from 0 goes to row 9.
    window->cursorRow = std::min(window->cursorRow, window->lastRow);
    window->cursorColumn = std::min(window->cursorColumn, window->lastColumn);
    if (window->screen && window->screen->window)
        window->screen->window->resize(rows, columns);
    return kOk;
}

int delwin(WINDOW* window) {
    delete window;
    return kOk;
}

int wmove(WINDOW* window, int row, int column) {
    if (!window || row < window->firstRow || row > window->lastRow || column < window->firstColumn ||
        column > window->lastColumn)
        return kErr;
    window->cursorRow = static_cast<std::int16_t>(row);
    window->cursorColumn = static_cast<std::int16_t>(column);
    return kOk;
}

int waddch(WINDOW* window, int character) {
    if (!window)
        return kOk;
    WINDOW& w = *window;
    const int column = w.cursorColumn - w.firstColumn;
    switch (character) {
    case 8:
        if (w.cursorColumn > w.firstColumn)
            --w.cursorColumn;
        break;
    case 9:
        // Column 3 goes to 8 and column 8 to 16; in 80 columns, 72 gives 80, past the last column
        // 79, and moves to the next row. The cells skipped keep their text.
        w.cursorColumn = static_cast<std::int16_t>(w.firstColumn + (column + 8) / 8 * 8);
        if (w.cursorColumn > w.lastColumn)
            nextRow(w);
        break;
    case 10:
        // Clearing comes first because it works on the cursor's row. It calls back into waddch,
        // but only with blanks, so the recursion ends there.
        wclrtoeol(window);
        nextRow(w);
        break;
    default: {
        LineRecord& line = w.lines[static_cast<std::size_t>(w.cursorRow - w.firstRow)];
        line.characters[column] = static_cast<char>(character & 0xFF);
        line.changed = 1;
        // Wrapping right after the last column is written keeps the cursor inside the grid, which
        // the unchecked cell write above relies on. On the last row the cursor returns to its
        // start, and further text overwrites that row.
        if (++w.cursorColumn > w.lastColumn)
            nextRow(w);
        break;
    }
    }
    return kOk;
}

int waddnstr(WINDOW* window, const char* text, int count) {
    if (!text)
        return kOk;
    // A byte such as 0xE9 arrives in waddch as -23, and its mask turns it back into 0xE9.
    for (int added = 0; text[added] != '\0' && (count < 0 || added < count); ++added)
        waddch(window, static_cast<signed char>(text[added]));
    return kOk;
}

int wclrtoeol(WINDOW* window) {
    if (!window)
        return kOk;
    const std::int16_t row = window->cursorRow;
    const std::int16_t column = window->cursorColumn;
    // The blank in the last column wraps the cursor; it goes back afterwards.
    for (int at = column; at <= window->lastColumn; ++at)
        waddch(window, ' ');
    window->cursorRow = row;
    window->cursorColumn = column;
    return kOk;
}

int wclear(WINDOW* window) {
    if (!window)
        return kOk;
    std::fill(window->cells.begin(), window->cells.end(), ' ');
    for (LineRecord& line : window->lines)
        line.changed = 1;
    return kOk;
}

int wrefresh(WINDOW* window) {
    if (!window || !window->screen || !window->screen->window)
        return kOk;
    PSL::CharacterScreen& screen = *window->screen->window;
    const int columns = window->lastColumn - window->firstColumn + 1;
    for (std::size_t row = 0; row < window->lines.size(); ++row) {
        LineRecord& line = window->lines[row];
        if (!line.changed)
            continue;
        line.changed = 0;
        screen.drawRow(static_cast<int>(row), line.characters, columns);
    }
    const int row = window->cursorRow - window->firstRow;
    const int column = window->cursorColumn - window->firstColumn;
    // The cursor's mark goes with the next refresh of its row.
    window->lines[static_cast<std::size_t>(row)].changed = 1;
    screen.placeCursor(row, column, screen.hasFocus());
    screen.flush();
    return kOk;
}

int wgetch(WINDOW* window) {
    if (!window || !window->screen || !window->screen->window)
        return kErr;
    GridScreen& screen = *window->screen;
    const unsigned long now = screen.window->tickCount();
    // The first call only starts the clock: the difference is then 0, so it returns kErr without
    // reading a key.
    if (!screen.pollStarted) {
        screen.pollStarted = true;
        screen.lastPoll = now;
    }
    if (now - screen.lastPoll < kPollTicks)
        return kErr;
    // Set before the read, so a poll that finds no key also starts a new wait: after one at tick
    // 100, the next is at 102 or later.
    screen.lastPoll = now;
    const int key = screen.window->readKey();
    if (key < 0)
        return kErr;
    // The resize key is still returned after the grid has changed, which lets the caller fill the
    // blanked cells again.
    if (key == tarvos::host::kScreenKeyResize)
        followWindowSize(*window);
    return key < 128 || isWindowKey(key) ? key : kErr;
}

}  // namespace tarvos::ded::grid
