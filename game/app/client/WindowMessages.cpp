// The game application's window messages: the frame pumps them, the window's handler takes the keys typed
// into the console's character ring, and the rendering device comes back after the window lost it.
#include "game/api/IRenderSetup.h"
#include "game/api/IShell.h"
#include "game/app/MainLoop.h"
#include "game/app/Setup.h"
#include "game/app/client/WindowMessages.h"
#include "io/console/InputHandler.h"

namespace quor::gw {

using quor::tal2::io::InputHandler;

namespace {

constexpr unsigned int WM_SIZE = 5, WM_ACTIVATE = 6, WM_SETFOCUS = 7, WM_PAINT = 15, WM_QUIT = 18, WM_ACTIVATEAPP = 28,
                       WM_INPUTLANGCHANGEREQUEST = 80, WM_KEYDOWN = 256, WM_CHAR = 258;
// Size types that leave the window without a drawing surface.
constexpr std::uintptr_t SIZE_MINIMIZED = 1, SIZE_MAXHIDE = 4;

bool hidden(std::uintptr_t sizeType) { return sizeType == SIZE_MINIMIZED || sizeType == SIZE_MAXHIDE; }

// Messages after which a full-screen window needs its device back.
bool needsDevice(const WindowMessage& message) {
    switch (message.message) {
    case WM_PAINT:
        return true;
    case WM_SIZE:
        return !hidden(message.firstParameter);
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
        return message.firstParameter != 0;
    default:
        return false;
    }
}

void putConsoleKey(char key) {
    if (InputHandler::mTail > 255)
        InputHandler::mTail = 0;
    InputHandler::mConsoleBuffer[InputHandler::mTail++] = key;
    // A full ring holds 256; one more wraps the count.
    if (++InputHandler::mNumConsoleKeys > 256)
        InputHandler::mNumConsoleKeys = 0;
}

}  // namespace

void MainLoop::handleInGameWinMessages() {
    IRenderSetup* render = mSetup.getRenderSetup();
    const bool fullScreenRendering = render && render->getFullScreen() && mSetup.getRendering();
    WindowMessage message;
    while (shell && shell->peekMessage(message)) {
        if (fullScreenRendering && needsDevice(message))
            g_activateRenderingDevice = true;
        if (message.message == WM_QUIT) {
            if (render)
                render->setPauseRendering(true);
            mSetup.setQuit(true);
            return;
        }
        shell->translateMessage(message);
        shell->dispatchMessage(message);
    }
    if (!g_activateRenderingDevice)
        return;
    g_activateRenderingDevice = false;
    if (render && render->isRenderingPaused()) {
        render->setWindowVisible(true);
        shell->setForegroundWindow(mSetup.getWindowHandle());
        render->validateResources();
        render->setPauseRendering(false);
    }
}

int winMessageHandler(void*, unsigned int message, std::uintptr_t firstParameter, std::intptr_t) {
    switch (message) {
    case WM_SIZE:
        if (!hidden(firstParameter))
            g_activateRenderingDevice = true;
        return 0;
    case WM_SETFOCUS:
        g_activateRenderingDevice = true;
        return 0;
    case WM_INPUTLANGCHANGEREQUEST:
        return 1;
    case WM_KEYDOWN:
        pressedAKey = true;
        return 0;
    case WM_CHAR:
        putConsoleKey(static_cast<char>(firstParameter));
        return 0;
    default:
        return 0;
    }
}

}  // namespace quor::gw
