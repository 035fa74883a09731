// The game application's window messages: the frame pumps them, and the rendering device comes back after the
// window lost it.
#include "game/api/IRenderSetup.h"
#include "game/api/IShell.h"
#include "game/app/MainLoop.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"

namespace quor::gw {

namespace {

constexpr unsigned int WM_SIZE = 5, WM_ACTIVATE = 6, WM_PAINT = 15, WM_QUIT = 18, WM_ACTIVATEAPP = 28;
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
}  // namespace

void MainLoop::handleInGameWinMessages() {
    IRenderSetup* render = mParts.renderSetup();
    const bool fullScreenRendering = render && render->getFullScreen() && mMode.getRendering();
    WindowMessage message;
    while (shell && shell->peekMessage(message)) {
        if (fullScreenRendering && needsDevice(message))
            mTiming.activateRenderingDevice = true;
        if (message.message == WM_QUIT) {
            if (render)
                render->setPauseRendering(true);
            mMode.setQuit(true);
            return;
        }
        shell->translateMessage(message);
        shell->dispatchMessage(message);
    }
    if (!mTiming.activateRenderingDevice)
        return;
    mTiming.activateRenderingDevice = false;
    if (render && render->isRenderingPaused()) {
        render->setWindowVisible(true);
        shell->setForegroundWindow(mParts.window());
        render->validateResources();
        render->setPauseRendering(false);
    }
}

}  // namespace quor::gw
