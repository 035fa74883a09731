// The game display's view of the main window: its host window, and fitting it without repaint.
#include "platform/mac/GameDisplay.h"
#include "platform/mac/client/Window.h"

tarvos::host::WindowId GameDisplayHost::MainWindow() {
    HWND_Mac* main = HWND_Mac::GetMainHWND();
    return main ? main->hostWindow() : 0;
}

void GameDisplayHost::FitMainWindow(const tarvos::host::ScreenRect& content) {
    HWND_Mac* main = HWND_Mac::GetMainHWND();
    if (main && main->hostWindow() && tarvos::host::display().contentBounds(main->hostWindow()) != content)
        MoveWindow_Win32(main, content.left, content.top, content.width(), content.height(), FALSE);
}
