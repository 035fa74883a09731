// The game display's view of the emulated windows: the main window, and fitting a window to the game screen.
#include "platform/mac/GameDisplay.h"
#include "platform/mac/client/Window.h"

HWND GameDisplayHost::MainHWND() { return HWND_Mac::GetMainHWND(); }

tarvos::host::WindowId GameDisplayHost::MainWindow() {
    HWND_Mac* main = HWND_Mac::GetMainHWND();
    return main ? main->hostWindow() : 0;
}

void GameDisplayHost::ShowMainWindow(int command) {
    if (HWND_Mac* main = HWND_Mac::GetMainHWND())
        ShowWindow_Win32(main, command);
}

void GameDisplay::AdaptHWNDToFullScreen(HWND window) {
    RECT screen;
    if (!IsFullScreen() || !HWND_Mac::IsHWND(window) || !window->hostWindow() || !GetGameScreenBounds(&screen))
        return;
    if (tarvos::host::display().contentBounds(window->hostWindow()) !=
        tarvos::host::ScreenRect{screen.left, screen.top, screen.right, screen.bottom})
        MoveWindow_Win32(window, screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
            FALSE);
}
