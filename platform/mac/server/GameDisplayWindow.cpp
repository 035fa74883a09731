// The server has no windows: none to show or fit.
#include "platform/mac/GameDisplay.h"

HWND GameDisplayHost::MainHWND() { return nullptr; }

tarvos::host::WindowId GameDisplayHost::MainWindow() { return 0; }

void GameDisplayHost::ShowMainWindow(int) {}

void GameDisplay::AdaptHWNDToFullScreen(HWND) {}
