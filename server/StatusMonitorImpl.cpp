// The status screen's back end on the character grid: a redraw every 0.5 s or at a key, the keys translated
// for the console.
#include "io/api/Console.h"
#include "io/file/System.h"
#include "server/CharacterGrid.h"
#include "server/ConsoleEcho.h"
#include "server/StatusMonitor.h"

namespace quor::gw {

using namespace tarvos::ded::grid;

namespace {

constexpr double kRedrawSeconds = 0.5;

// The operator at the server's own terminal may do what its scripts do; the remote paths to the console
// keep the console's end-user access.
void typeOnConsole(tal2::io::Console& console, char key) {
    const int access = console.getAccess();
    console.setAccess(access | tal2::io::FullAccess);
    console.updateAsciiKey(key);
    console.setAccess(access);
}

}  // namespace

std::unique_ptr<StatusMonitorImpl> StatusMonitorImpl::createInstance() {
    return std::make_unique<StatusMonitorImpl_posix>();
}

StatusMonitorImpl_posix::StatusMonitorImpl_posix() {
    if (initscr() == 0) {
        mOwnEcho = tarvos::ded::echoConsoleToStandardOutput();
        return;
    }
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, false);
    mWindow = newwin(0, 0, 0, 0);
    if (mWindow) {
        nodelay(mWindow, true);
        keypad(mWindow, true);
    } else {
        // A terminal that cannot be driven shows the console's lines as they come instead.
        mOwnEcho = tarvos::ded::echoConsoleToStandardOutput();
    }
}

StatusMonitorImpl_posix::~StatusMonitorImpl_posix() {
    if (mOwnEcho)
        tarvos::ded::stopConsoleEcho();
    if (mWindow) {
        delwin(mWindow);
        endwin();
    }
}

int StatusMonitorImpl_posix::consoleKey(int key) {
    using namespace tarvos::host;
    switch (key) {
    case 10:
    case kScreenKeyEnter:
        return 13;
    case 127:
    case kScreenKeyBackspace:
        return 8;
    case kScreenKeyUp:
        return 16;
    case kScreenKeyDown:
        return 14;
    case kScreenKeyPageUp:
        return 2;
    case kScreenKeyPageDown:
        return 6;
    case kScreenKeyResize:
        return 0;
    default:
        return key;
    }
}

bool StatusMonitorImpl_posix::shouldUpdate() {
    if (!mWindow)
        return false;
    const double now = tal2::io::exactTime();
    const int key = wgetch(mWindow);
    if (key == kErr) {
        if (now - mLastUpdate <= kRedrawSeconds)
            return false;
        mLastUpdate = now;
        return true;
    }
    if (const int handed = consoleKey(key); handed != 0 && tal2::io::mainConsole)
        typeOnConsole(*tal2::io::mainConsole, static_cast<char>(handed));
    mLastUpdate = now;
    return true;
}

void StatusMonitorImpl_posix::clearScreen() {
    if (mWindow)
        wclear(mWindow);
}

void StatusMonitorImpl_posix::getDimensions(int& width, int& height) {
    width = mWindow ? mWindow->lastColumn + 1 : -1;
    height = mWindow ? mWindow->lastRow + 1 : -1;
}

void StatusMonitorImpl_posix::outputString(int column, int row, const std::string& text) {
    if (mWindow && wmove(mWindow, row, column) == kOk)
        waddnstr(mWindow, text.c_str(), -1);
}

void StatusMonitorImpl_posix::flushToScreen() {
    if (mWindow)
        wrefresh(mWindow);
}

}  // namespace quor::gw
