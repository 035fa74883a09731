// Making, showing, moving and activating windows over the host's window records.
#include "platform/mac/Charsets.h"
#include "platform/mac/GameDisplay.h"
#include "platform/mac/client/Window.h"

using tarvos::host::display;
using tarvos::host::ScreenRect;

namespace {

// A window's own host window, or 0 for one that is not live or has none.
tarvos::host::WindowId hostOf(HWND window) { return HWND_Mac::IsHWND(window) ? window->hostWindow() : 0; }

// Where a child's parent-relative position lands on the screen.
void offsetByParent(HWND window, int& x, int& y) {
    // Top-level windows, and children whose parent has no live host window, keep their position as
    // screen coordinates. Otherwise a parent whose content starts at (100, 50) puts a child at
    // (10, 20) on (110, 70).
    if (!window->isChild() || !hostOf(window->parent()))
        return;
    ScreenRect parent = display().contentBounds(window->parent()->hostWindow());
    x += parent.left;
    y += parent.top;
}

// Works out the screen rectangle of a new window. A default x makes y irrelevant: a child then
// lands at its parent's top left corner, other windows in the middle of screen 0.
ScreenRect creationBounds(int x, int y, int width, int height, bool child, HWND parent) {
    // Keeps the low 16 bits as a signed number, so 65535 becomes -1. CW_USEDEFAULT has to be
    // compared unclipped, since its low 16 bits are 0.
    auto clip = [](int v) { return static_cast<int>(static_cast<std::int16_t>(v)); };
    ScreenRect r = x == CW_USEDEFAULT ? ScreenRect{0, 0, clip(width), clip(height)}
                                      : ScreenRect{clip(x), clip(y), clip(x + width), clip(y + height)};
    if (child && hostOf(parent)) {
        ScreenRect p = display().contentBounds(parent->hostWindow());
        r = {r.left + p.left, r.top + p.top, r.right + p.left, r.bottom + p.top};
    } else if (x == CW_USEDEFAULT) {
        // On a 1920 by 1080 screen starting at (0, 0), an 800 by 600 window gets left 560 and top
        // 240.
        ScreenRect screen = display().screenBounds(0);
        int left = screen.left + (screen.width() - r.width()) / 2;
        int top = screen.top + (screen.height() - r.height()) / 2;
        r = {left, top, left + r.width(), top + r.height()};
    }
    return r;
}

}  // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
    HWND parent, void* menu, HINSTANCE instance, void* param) {
    // Values below 0x10000 are atoms in Win32, not pointers. They must be refused before the
    // lookup reads the name as a string.
    if (className && reinterpret_cast<std::uintptr_t>(className) < 0x10000)
        return nullptr;
    const WNDCLASSEXA* windowClass = FindWindowClass(className);
    if (className && !windowClass)
        return nullptr;
    bool child = (style & WS_CHILD) != 0;
    bool plain = child || (style & WS_POPUP) != 0;
    ScreenRect bounds = creationBounds(x, y, width, height, child, parent);
    tarvos::host::WindowId host = display().createWindow(
        {PSL::Windows1252ToUtf8(title ? title : ""), bounds, plain, !plain && (style & WS_THICKFRAME) != 0});
    // The host window comes first, so a failure here leaves no window record to undo.
    if (!host)
        return nullptr;
    // The extra style has this meaning only for a window without a class name.
    bool notMain = !className && exStyle == kNotMainExStyle;
    auto* window = new HWND_Mac(true, child, HWND_Mac::IsHWND(parent) ? parent : nullptr, windowClass, notMain);
    window->attachHostWindow(host);
    if (!child && !notMain)
        GameDisplay::AdaptMacWindowToFullScreen(host);
    if (style & WS_VISIBLE)
        display().showWindow(host, true);
    // Read after the full-screen adaptation, so the creation record reports the bounds the host
    // really has rather than those asked for.
    ScreenRect content = display().contentBounds(host);
    CREATESTRUCTA create{param, instance, menu, parent, content.height(), content.width(), content.top, content.left,
        static_cast<LONG>(style), title, className, exStyle};
    window->SetWindowLongA(GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    // The hook hears of the window before WM_CREATE and gets the same record. That record is a
    // local, so neither receiver may keep its address.
    if (HOOKPROC training = MacGetWindowsHook(reinterpret_cast<HHOOK>(std::uintptr_t{3}))) {
        CBT_CREATEWNDA hookArgument{&create, nullptr};
        training(HCBT_CREATEWND, reinterpret_cast<WPARAM>(window), reinterpret_cast<LPARAM>(&hookArgument));
    }
    SendMessageA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create));
    return window;
}

// Answers whether the window was visible before the call, not whether the call worked; FALSE also
// stands for a window without a host.
BOOL ShowWindow_Win32(HWND window, int command) {
    tarvos::host::WindowId host = hostOf(window);
    if (!host)
        return FALSE;
    BOOL wasVisible = display().isVisible(host) ? TRUE : FALSE;
    if (command > 11)
        return wasVisible;
    if (command == 0) {
        display().showWindow(host, false);
        SendMessageA(window, WM_ACTIVATE, 0, 0);
        return wasVisible;
    }
    display().showWindow(host, true);
    // These commands show the window without activating it or moving the focus.
    if (command == 4 || command == 6 || command == 7 || command == 8 || command == 11)
        return wasVisible;
    SendMessageA(window, WM_ACTIVATE, 1, 0);
    SetFocus(window);
    return wasVisible;
}

BOOL MoveWindow_Win32(HWND window, int x, int y, int width, int height, BOOL repaint) {
    tarvos::host::WindowId host = hostOf(window);
    if (!host)
        return FALSE;
    int left = x;
    int top = y;
    offsetByParent(window, left, top);
    display().setContentBounds(host, {left, top, left + width, top + height});
    // The messages carry the caller's parent-relative x and y, while the host was given the screen
    // position.
    WINDOWPOS position{window, nullptr, x, y, width, height, 0};
    SendMessageA(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    SendMessageA(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    if (repaint)
        SendMessageA(window, WM_PAINT, 0, 0);
    return TRUE;
}

// No active window is stored: it is the frontmost one that has a visible host window, so hiding or
// reordering windows changes the answer.
HWND GetActiveWindow() {
    for (HWND_Mac* window : HWND_Mac::FrontToBack())
        if (window->hostWindow() && display().isVisible(window->hostWindow()))
            return window;
    return nullptr;
}

// Answers the window that was active before, also when nothing changes.
HWND SetActiveWindow(HWND window) {
    HWND active = GetActiveWindow();
    if (!window || window == active || !hostOf(window))
        return active;
    if (active)
        SendMessageA(active, WM_ACTIVATE, 0, 0);
    // The record and the host window are raised separately, both before the window is told it is
    // active.
    window->bringToFront();
    display().raiseWindow(window->hostWindow());
    SendMessageA(window, WM_ACTIVATE, 1, 0);
    return active;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    tarvos::host::WindowId host = hostOf(window);
    if (!host)
        return FALSE;
    display().setTitle(host, PSL::Windows1252ToUtf8(text ? text : ""));
    return TRUE;
}
