/*
 * Answers Win32 questions about screen size, work area and display modes by asking the host's
 * display on each call; nothing is kept between calls. Screen 0 stands for the main screen
 * throughout, and only the metrics 76 to 79 take in the other screens, through desktop().
 */
#include "platform/mac/client/ScreenQueries.h"

#include "platform/host/Display.h"

#include <algorithm>

using tarvos::host::display;
using tarvos::host::ScreenRect;

namespace {

// Starts from screen 0 and not from a zero rectangle, which would stretch the result to the
// origin. Screens from 0 to 1920 and from -1280 to 0 give left -1280 and right 1920.
ScreenRect desktop() {
    ScreenRect all = display().screenBounds(0);
    for (int screen = 1; screen < display().screenCount(); ++screen) {
        ScreenRect r = display().screenBounds(screen);
        all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
            std::max(all.bottom, r.bottom)};
    }
    return all;
}

}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case 0:
    case 16:
        return display().screenBounds(0).width();
    case 1:
    case 17:
        return display().screenBounds(0).height();
    case 2:
    case 3:
    case 13:
    case 14:
    case 20:
    case 21:
    case 49:
    case 50:
        return 16;
    case 36:
    case 37:
        return 4;
    case 76:
        return desktop().left;
    case 77:
        return desktop().top;
    case 78:
        return desktop().width();
    case 79:
        return desktop().height();
    default:
        return 0;
    }
}

BOOL SystemParametersInfoA(UINT action, UINT, void* pv, UINT) {
    switch (action) {
    case SPI_GETWORKAREA: {
        if (display().screenCount() == 0 || !pv)
            return FALSE;
        // A main screen from 0 to 1080 gives a work area from 22 to 1080; the other three edges
        // stay.
        ScreenRect screen = display().screenBounds(0);
        *static_cast<RECT*>(pv) = {screen.left, screen.top + kMenuBarHeight, screen.right, screen.bottom};
        return TRUE;
    }
    case SPI_GETSCREENSAVEACTIVE:
    case SPI_GETFONTSMOOTHING:
        if (pv)
            *static_cast<BOOL*>(pv) = 1;
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL EnumDisplaySettingsA(LPCSTR device, DWORD index, DEVMODEA* mode) {
    if (device || !mode)
        return FALSE;
    tarvos::host::DisplayMode chosen;
    // These two values are the largest a DWORD holds, so they must be caught before the index is
    // compared with the list's size.
    if (index == ENUM_CURRENT_SETTINGS || index == ENUM_REGISTRY_SETTINGS) {
        chosen = display().currentMode(0);
    } else {
        std::vector<tarvos::host::DisplayMode> modes = display().modes(0);
        // A caller can count up from 0 until FALSE; an empty list ends that at once.
        if (index >= modes.size())
            return FALSE;
        chosen = modes[index];
    }
    mode->dmBitsPerPel = static_cast<DWORD>(chosen.bitsPerPixel);
    mode->dmPelsWidth = static_cast<DWORD>(chosen.width);
    mode->dmPelsHeight = static_cast<DWORD>(chosen.height);
    mode->dmDisplayFlags = 0;
    mode->dmDisplayFrequency = static_cast<DWORD>(chosen.refreshHz);
    return TRUE;
}

// The request is ignored and answered with 0, Win32's code for success.
LONG ChangeDisplaySettingsA(DEVMODEA*, DWORD) { return 0; }
