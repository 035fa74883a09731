// The server has no windows: nothing to fit.
#include "platform/mac/GameDisplay.h"

tarvos::host::WindowId GameDisplayHost::MainWindow() { return 0; }

void GameDisplayHost::FitMainWindow(const tarvos::host::ScreenRect&) {}
