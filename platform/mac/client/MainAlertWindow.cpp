#include "platform/mac/AlertWindow.h"
#include "platform/mac/client/Window.h"

void* AlertHostWindow() {
    HWND_Mac* main = HWND_Mac::GetMainHWND();
    return main ? main->port() : nullptr;
}
