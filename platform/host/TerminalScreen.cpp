// The terminal as a character screen, over ncurses. The program's own handlers of SIGINT and SIGTERM, when
// installed first, stay: ncurses puts its own only where none is, and those give the terminal back before
// the process ends. Byte rows go out as plain ASCII (their character set is not the terminal's); cells go
// out as Unicode when the terminal's locale is UTF-8, else non-ASCII shows as '?'.
#include "platform/host/CharacterScreen.h"

// The wide-character calls of ncurses.
#define NCURSES_WIDECHAR 1
#include <clocale>
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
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
    case KEY_HOME:
        return kScreenKeyHome;
    case KEY_END:
        return kScreenKeyEnd;
    case KEY_DC:
        return kScreenKeyDelete;
    case KEY_BTAB:
        return kScreenKeyBackTab;
    case KEY_MOUSE:
        return kScreenKeyMouse;
    default:
        if (key >= KEY_F(1) && key <= KEY_F(12))
            return kScreenKeyF1 + (key - KEY_F(1));
        return key;
    }
}

bool gUtf8 = false;

attr_t attributesOf(const ScreenCell& cell) {
    attr_t attributes = A_NORMAL;
    if (cell.attributes & kCellReverse)
        attributes |= A_REVERSE;
    if (cell.attributes & kCellBold)
        attributes |= A_BOLD;
    if (cell.attributes & kCellUnderline)
        attributes |= A_UNDERLINE;
    return attributes;
}

void startColours() {
    if (!has_colors() || start_color() == ERR)
        return;
    init_pair(kPairWindow, COLOR_BLACK, COLOR_CYAN);
    init_pair(kPairDisabled, COLOR_BLUE, COLOR_CYAN);
    init_pair(kPairSelection, COLOR_WHITE, COLOR_BLUE);
    init_pair(kPairPane, COLOR_WHITE, COLOR_BLUE);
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
    void drawCells(int row, const ScreenCell* cells, int count) override {
        if (mEnded || row < 0 || row >= mRows)
            return;
        const int shown = std::max(0, std::min(count, mColumns));
        for (int column = 0; column < shown; ++column) {
            const ScreenCell& cell = cells[column];
            wchar_t text[2] = {static_cast<wchar_t>(cell.character), L'\0'};
            if (cell.character < 0x20 || cell.character == 0x7F || (!gUtf8 && cell.character > 0x7E))
                text[0] = L'?';
            cchar_t out;
            setcchar(&out, text, attributesOf(cell), static_cast<short>(has_colors() ? cell.colourPair : 0), nullptr);
            mvadd_wch(row, column, &out);
        }
    }
    bool mouseClick(int& row, int& column, int& count) override {
        MEVENT event;
        if (mEnded || getmouse(&event) != OK)
            return false;
        row = event.y;
        column = event.x;
        count = (event.bstate & BUTTON1_DOUBLE_CLICKED) ? 2 : (event.bstate & BUTTON1_TRIPLE_CLICKED) ? 3 : 1;
        return (event.bstate & (BUTTON1_CLICKED | BUTTON1_PRESSED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED)) != 0;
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
        wint_t key = 0;
        const int kind = get_wch(&key);
        if (kind == ERR)
            return -1;
        if (kind == KEY_CODE_YES)
            return keyCode(static_cast<int>(key));
        if (key == L'\n' || key == L'\r')
            return kScreenKeyReturn;
        return key < 0x80 ? static_cast<int>(key) : kScreenKeyCharacter + static_cast<int>(key);
    }
    unsigned long tickCount() override {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<unsigned long>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000);
    }
    bool hasFocus() override { return true; }
    // ncurses has followed the terminal's size already (at the resize key); the next flush repaints it all.
    void resize(int rows, int columns) override {
        if (rows <= 0 || columns <= 0)
            return;
        mRows = rows;
        mColumns = columns;
        if (!mEnded)
            clearok(curscr, TRUE);
    }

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

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

bool terminalSize(int& rows, int& columns) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return false;
    rows = size.ws_row;
    columns = size.ws_col;
    return true;
}

std::unique_ptr<CharacterScreen> openTerminalScreen(int rows, int columns) {
    if (gLive || rows <= 0 || columns <= 0 || !terminalAvailable())
        return nullptr;
    // The terminal's character set, for ncurses only: no text of the program converts through the locale.
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    gUtf8 = codeset && std::string(codeset) == "UTF-8";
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
    // Ctrl-S and Ctrl-Q reach the program as keys (Ctrl-Q quits the setup tool), not as flow control. Kept as
    // the program's modes, which curses sets again after a suspension; the terminal's own come back at the end.
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0)
            def_prog_mode();
    }
    nodelay(stdscr, TRUE);
    keypad(stdscr, TRUE);
    curs_set(1);
    mousemask(BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED, nullptr);
    mouseinterval(200);
    startColours();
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
