#include "game/view/WindowMessageHandler.h"

#include "game/api/IGameViewHost.h"
#include "io/console/InputHandler.h"

namespace quor::gw {

using quor::tal2::io::InputHandler;

namespace {

constexpr unsigned int WM_SIZE = 5, WM_SETFOCUS = 7, WM_INPUTLANGCHANGEREQUEST = 80, WM_KEYDOWN = 256, WM_CHAR = 258;
// Size types that leave the window without a drawing surface.
constexpr std::uintptr_t SIZE_MINIMIZED = 1, SIZE_MAXHIDE = 4;

bool hidden(std::uintptr_t sizeType) { return sizeType == SIZE_MINIMIZED || sizeType == SIZE_MAXHIDE; }

void putConsoleKey(char key) {
    if (InputHandler::mTail > 255)
        InputHandler::mTail = 0;
    InputHandler::mConsoleBuffer[InputHandler::mTail++] = key;
    // A full ring holds 256; one more wraps the count.
    if (++InputHandler::mNumConsoleKeys > 256)
        InputHandler::mNumConsoleKeys = 0;
}

// The window's handler has no context of its own: the flags go to the application's frame timing, and
// nowhere while there is no application object.
FrameTiming& frameTiming() {
    static FrameTiming unused;
    auto* host = dynamic_cast<IGameViewHost*>(setup);
    return host ? host->getFrameTiming() : unused;
}

}  // namespace

int winMessageHandler(void*, unsigned int message, std::uintptr_t firstParameter, std::intptr_t) {
    FrameTiming& timing = frameTiming();
    switch (message) {
    case WM_SIZE:
        if (!hidden(firstParameter))
            timing.activateRenderingDevice = true;
        return 0;
    case WM_SETFOCUS:
        timing.activateRenderingDevice = true;
        return 0;
    case WM_INPUTLANGCHANGEREQUEST:
        return 1;
    case WM_KEYDOWN:
        timing.pressedAKey = true;
        return 0;
    case WM_CHAR:
        putConsoleKey(static_cast<char>(firstParameter));
        return 0;
    default:
        return 0;
    }
}

}  // namespace quor::gw
