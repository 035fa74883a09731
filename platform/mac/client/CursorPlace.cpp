/*
 * Turns the system pointer's global position into fractions of the main window's content; x and y
 * stay untouched when the answer is false.
 */
#include "platform/mac/client/CursorPlace.h"

#include "platform/host/Display.h"
#include "platform/host/EventSource.h"
#include "platform/mac/client/Window.h"

bool GetCursorInMainWindow(float& x, float& y) {
    HWND_Mac* main = HWND_Mac::GetMainHWND();
    if (!main || !main->hostWindow())
        return false;
    const tarvos::host::ScreenRect area = tarvos::host::display().contentBounds(main->hostWindow());
    int h = 0;
    int v = 0;
    tarvos::host::globalMouse(h, v);
    // The size test keeps the divisions below from dividing by zero; h 500 between 100 and 900
    // gives 0.5.
    if (area.width() <= 0 || area.height() <= 0 || h < area.left || v < area.top || h >= area.right || v >= area.bottom)
        return false;
    x = static_cast<float>(h - area.left) / static_cast<float>(area.width());
    y = static_cast<float>(v - area.top) / static_cast<float>(area.height());
    return true;
}
