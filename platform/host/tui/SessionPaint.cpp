// Painting the shown windows: each a framed box with its title, centred across the screen a third of the
// way down (a sheet under its parent's title), then only the rows that changed go to the screen.
#include "platform/host/tui/Session.h"

#include <algorithm>

namespace tarvos::host::tui {

// Stores where the content starts, one cell inside the frame on both axes. On a 24 by 80 screen, 7
// rows by 40 columns of content make a 9 by 42 box: top (24 - 9) / 3 = 5, left (80 - 42) / 2 = 19,
// so the content begins at 6, 20.
void Session::place(Window& window) {
    const int height = window.rows() + 2;
    const int width = window.columns() + 2;
    int top = std::max(0, (mRows - height) / 3);
    int left = std::max(0, (mColumns - width) / 2);
    // The sheet's frame starts on the parent's first content row. The parent's stored position is
    // read here, so it has to stand earlier in mStack to have been placed in the same pass.
    if (Window* parent = window.sheetParent(); parent && parent->visible()) {
        top = parent->screenRow();
        left = std::max(0, parent->screenColumn() - 1 + (parent->columns() + 2 - width) / 2);
    }
    window.mScreenRow = top + 1;
    window.mScreenColumn = left + 1;
}

void Session::paintWindow(Canvas& canvas, Window& window) {
    const CellRect box{window.screenRow() - 1, window.screenColumn() - 1, window.rows() + 2, window.columns() + 2};
    canvas.setOrigin(0, 0);
    canvas.setClip({0, 0, mRows, mColumns});
    canvas.fill(box, U' ', 0, kPairWindow);
    canvas.frame(box, false, 0, kPairWindow);
    const std::u32string title = decodeUtf8(window.title());
    if (!title.empty()) {
        const int room = std::max(0, box.columns - 4);
        // The title takes a space on both sides and is cut to the room: 5 characters in a 42-cell
        // box give length 7, starting 17 cells in.
        const int length = std::min(static_cast<int>(title.size()) + 2, room);
        canvas.text(box.row, box.column + (box.columns - length) / 2, " " + window.title() + " ", kCellBold,
            kPairWindow, length);
    }
    // Controls draw in content cells, and the clip keeps them off the frame.
    canvas.setOrigin(window.screenRow(), window.screenColumn());
    canvas.setClip({window.screenRow(), window.screenColumn(), window.rows(), window.columns()});
    const Control* focus = window.focus();
    const bool front = frontWindow() == &window;
    for (const auto& control : window.controls())
        control->paint(canvas, front && control.get() == focus);
    canvas.setOrigin(0, 0);
    canvas.setClip({0, 0, mRows, mColumns});
}

// Composes the whole screen in a fresh canvas, windows later in mStack covering earlier ones, then
// compares it row by row with the canvas last shown.
void Session::paint() {
    Canvas canvas(mRows, mColumns);
    for (Window* window : mStack) {
        place(*window);
        paintWindow(canvas, *window);
    }
    int cursorRow = mRows - 1;
    int cursorColumn = 0;
    if (Window* front = frontWindow(); front && front->focus()) {
        const Control& focus = *front->focus();
        const CellRect rect = focus.rect();
        cursorRow = front->screenRow() + rect.row;
        cursorColumn = front->screenColumn() + rect.column;
        // A caret beyond the field's width stays on the last cell: caret 14 in 10 columns gives
        // offset 9.
        if (focus.kind() == ControlKind::EditText)
            cursorColumn += std::min(focus.caret(), std::max(rect.columns - 1, 0));
        else if (focus.kind() == ControlKind::ListView)
            cursorRow += 1 + std::max(0, focus.currentRow() - focus.firstShownRow());
        else if (focus.kind() == ControlKind::RadioGroup)
            cursorRow += std::max(0, focus.value() - 1), cursorColumn += 1;
        else
            cursorColumn += 1;
    }
    bool drew = false;
    for (int row = 0; row < mRows; ++row) {
        // Before the first paint mShown is empty, so every row counts as changed.
        const bool same = mShown && std::equal(canvas.row(row), canvas.row(row) + mColumns, mShown->row(row));
        if (same)
            continue;
        mScreen.drawCells(row, canvas.row(row), mColumns);
        drew = true;
    }
    if (!drew && cursorRow == mCursorRow && cursorColumn == mCursorColumn)
        return;
    mCursorRow = cursorRow;
    mCursorColumn = cursorColumn;
    mScreen.placeCursor(cursorRow, cursorColumn, true);
    mScreen.flush();
    // The move empties canvas, so it comes after the last use of its rows.
    mShown.emplace(std::move(canvas));
}

}  // namespace tarvos::host::tui
