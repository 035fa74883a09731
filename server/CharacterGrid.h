#pragma once
// The character grid behind the status screen: the part of the curses interface it uses, under the usual
// names and with their results (0 for success, -1 for failure), drawn on a character window of the porting
// shell. A grid is a block of cells with a changed flag per row and a cursor; text wraps at the end of a
// row, never scrolls, and reaches the window only at a refresh, row by changed row. Its own namespace:
// ncurses, which drives the terminal underneath, uses the same names.
#include "platform/mac/CharacterWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarvos::ded::grid {

inline constexpr int kOk = 0;
inline constexpr int kErr = -1;
inline constexpr int kDefaultRows = 24;
inline constexpr int kDefaultColumns = 80;
// Keys are looked for at most once in this many ticks (of 1/60 s).
inline constexpr unsigned long kPollTicks = 2;

struct LineRecord {
    char* characters = nullptr;
    std::int32_t changed = 0;
};

// The window a grid is drawn on, and the key poll's state.
struct GridScreen {
    std::unique_ptr<PSL::CharacterScreen> window;
    bool pollStarted = false;
    unsigned long lastPoll = 0;
};

// Coordinates are absolute: they include the grid's origin.
struct WINDOW {
    std::int16_t cursorRow = 0;
    std::int16_t cursorColumn = 0;
    std::int16_t lastRow = 0;
    std::int16_t lastColumn = 0;
    std::int16_t firstRow = 0;
    std::int16_t firstColumn = 0;
    std::vector<LineRecord> lines;
    // Row after row, without terminators.
    std::vector<char> cells;
    std::unique_ptr<GridScreen> screen;
};

// No standard screen is made: it stays null.
extern WINDOW* stdscr;

// Where grids get their windows: the porting shell's character window unless a test sets its own.
struct WindowSource {
    std::function<bool()> available;
    std::function<std::unique_ptr<PSL::CharacterScreen>(int rows, int columns)> open;
    // The window's size in cells now; false (or none) when it is not known.
    std::function<bool(int& rows, int& columns)> size;
};
WindowSource& windowSource();

// 1 when a window can be made, else 0 (no window: nothing is drawn and no key is read).
int initscr();
// The modes: nothing to do, 0.
int cbreak();
int noecho();
int nonl();
int intrflush(WINDOW* window, bool flag);
int nodelay(WINDOW* window, bool flag);
int keypad(WINDOW* window, bool flag);
int endwin();

// A grid of rows x columns at the origin (0 rows or columns: as many as the window's size leaves from there, or
// 24 and 80 when its size is not known), blank, with its window; null when no window can be made.
WINDOW* newwin(int rows, int columns, int firstRow, int firstColumn);
// The grid as rows x columns, blank and every row changed, the cursor kept within it, and its window told;
// -1 and nothing changed for a size of no cells or beyond the coordinates.
int wresize(WINDOW* window, int rows, int columns);
// Closes the window and frees the grid; 0.
int delwin(WINDOW* window);
// -1, the cursor left where it was, for a cell outside the grid.
int wmove(WINDOW* window, int row, int column);
// 8 steps back within the row, 9 goes to the next multiple of 8, 10 clears to the row's end and starts the
// next; anything else is stored by its low byte and advances. The last row takes what passes it.
int waddch(WINDOW* window, int character);
// The text's bytes up to its end or count of them (a negative count: the whole text).
int waddnstr(WINDOW* window, const char* text, int count);
int wclrtoeol(WINDOW* window);
// Every cell blank and every row changed; the cursor stays.
int wclear(WINDOW* window);
int wrefresh(WINDOW* window);
// A typed key: a character code below 128, or one of the window's key codes (arrows up and down, page up
// and down, enter, backspace, resize: at which the grid takes the window's new size, blank); -1 when none came, when the last poll was less than 2 ticks ago, and
// for other keys, which are lost.
int wgetch(WINDOW* window);

}  // namespace tarvos::ded::grid
