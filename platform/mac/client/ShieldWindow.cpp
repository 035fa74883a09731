/*
 * Covers all screens with one frameless black window kept on top, and takes it away again. The
 * window's id is the only state, and 0 means none: show() answers true at once when a window is
 * there, and remove() does nothing without one.
 */
#include "platform/mac/client/ShieldWindow.h"

#include <algorithm>

bool MacShieldWindow::show() {
    if (mWindow)
        return true;
    tarvos::host::Display& display = tarvos::host::display();
    const int screens = display.screenCount();
    if (screens < 1)
        return false;
    // The bounds of the whole desktop.
    tarvos::host::ScreenRect desktop = display.screenBounds(0);
    for (int screen = 1; screen < screens; ++screen) {
        const tarvos::host::ScreenRect bounds = display.screenBounds(screen);
        desktop = {std::min(desktop.left, bounds.left), std::min(desktop.top, bounds.top),
            std::max(desktop.right, bounds.right), std::max(desktop.bottom, bounds.bottom)};
    }
    tarvos::host::WindowRequest request;
    request.content = desktop;
    request.frameless = true;
    request.onTop = true;
    mWindow = display.createWindow(request);
    if (!mWindow)
        return false;
    display.showWindow(mWindow, true);
    display.raiseWindow(mWindow);
    display.fillBlack(mWindow);
    return true;
}

void MacShieldWindow::remove() {
    if (!mWindow)
        return;
    tarvos::host::display().destroyWindow(mWindow);
    // Clearing the id lets show() make a new window and keeps the destructor from destroying this
    // one twice.
    mWindow = 0;
}
