// The terminal as a character screen, over ncurses. The program's own handlers of SIGINT and SIGTERM, when
// installed first, stay: ncurses puts its own only where none is. Text goes out as plain ASCII: the
// terminal's character set is not known, so other bytes show as '?'.
#include "platform/host/CharacterScreen.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarvos::host {

namespace {

class TerminalScreen;

// The screen that holds the terminal; null when none does.
TerminalScreen* gLive = nullptr;
bool gRestoreRegistered = false;

int keyCode(int key) {
    switch (key) {
    case KEY_DOWN:
        return kScreenKeyDown;
    case KEY_UP:
        return kScreenKeyUp;
    case KEY_LEFT:
        return kScreenKeyLeft;
    case KEY_RIGHT:
        return kScreenKeyRight;
    case KEY_BACKSPACE:
        return kScreenKeyBackspace;
    case KEY_NPAGE:
        return kScreenKeyPageDown;
    case KEY_PPAGE:
        return kScreenKeyPageUp;
    case KEY_ENTER:
        return kScreenKeyEnter;
    case KEY_RESIZE:
        return kScreenKeyResize;
    default:
        return key;
    }
}

class TerminalScreen final : public CharacterScreen {
public:
    TerminalScreen(SCREEN* screen, int rows, int columns) : mScreen(screen), mRows(rows), mColumns(columns) {
        gLive = this;
    }
    ~TerminalScreen() override {
        end();
        delscreen(mScreen);
        gLive = nullptr;
    }

    void drawRow(int row, const char* cells, int count) override {
        if (mEnded || row < 0 || row >= mRows)
            return;
        std::string text(cells, static_cast<std::size_t>(std::max(0, std::min(count, mColumns))));
        for (char& c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte > 0x7E)
                c = '?';
        }
        // The last cell of the last row answers ERR (the cursor cannot go past it) but is written.
        mvaddnstr(row, 0, text.c_str(), static_cast<int>(text.size()));
    }
    void placeCursor(int row, int column, bool solid) override {
        if (mEnded)
            return;
        if (solid != mSolid) {
            curs_set(solid ? 2 : 1);
            mSolid = solid;
        }
        move(row, column);
    }
    void flush() override {
        if (mEnded)
            return;
        if (mSuspended) {
            mSuspended = false;
            clearok(curscr, TRUE);
        }
        refresh();
    }
    int readKey() override {
        if (mEnded)
            return -1;
        const int key = getch();
        return key == ERR ? -1 : keyCode(key);
    }
    unsigned long tickCount() override {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<unsigned long>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000);
    }
    bool hasFocus() override { return true; }

    void end() {
        if (mEnded)
            return;
        mEnded = true;
        endwin();
    }
    void suspend() {
        if (mEnded || mSuspended)
            return;
        mSuspended = true;
        endwin();
    }

private:
    SCREEN* mScreen;
    int mRows;
    int mColumns;
    bool mSolid = false;
    bool mEnded = false;
    bool mSuspended = false;
};

}  // namespace

bool terminalAvailable() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

std::unique_ptr<CharacterScreen> openTerminalScreen(int rows, int columns) {
    if (gLive || rows <= 0 || columns <= 0 || !terminalAvailable())
        return nullptr;
    // newterm, unlike initscr, answers null for a terminal it cannot drive instead of ending the program.
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen)
        return nullptr;
    set_term(screen);
    if (!gRestoreRegistered)
        gRestoreRegistered = std::atexit(&restoreTerminal) == 0;
    set_escdelay(25);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    nodelay(stdscr, TRUE);
    keypad(stdscr, TRUE);
    curs_set(1);
    clear();
    return std::make_unique<TerminalScreen>(screen, rows, columns);
}

void restoreTerminal() {
    if (gLive)
        gLive->end();
}

void suspendTerminal() {
    if (gLive)
        gLive->suspend();
}

}  // namespace tarvos::host
