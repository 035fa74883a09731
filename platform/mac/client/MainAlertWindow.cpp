/*
 * Looks up the main window's host window, 0 without one.
 */
#include "platform/mac/AlertWindow.h"
#include "platform/mac/client/Window.h"

std::uint32_t AlertHostWindow() {
    HWND_Mac* main = HWND_Mac::GetMainHWND();
    return main ? main->hostWindow() : 0;
}
