#include "platform/host/Alert.h"

#include <SDL.h>

namespace {

// The window only while it is a live window of SDL's: a stale id gives none.
SDL_Window* liveWindow(std::uint32_t window) {
    if (!window || SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return nullptr;
    return SDL_GetWindowFromID(window);
}

}  // namespace

int tarvos::host::showAlert(const AlertRequest& request) {
    SDL_Window* window = liveWindow(request.window);
    if (!window)
        return printAlert(request);
    const std::string text =
        request.explanation.empty() ? request.message : request.message + "\n\n" + request.explanation;
    SDL_MessageBoxButtonData buttons[2] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAlertDefaultButton, request.defaultButton.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAlertCancelButton, request.cancelButton.c_str()},
    };
    SDL_MessageBoxData box{};
    box.flags = request.stop ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    box.window = window;
    box.title = request.title.c_str();
    box.message = text.c_str();
    box.numbuttons = request.cancelButton.empty() ? 1 : 2;
    box.buttons = buttons;
    int hit = 0;
    if (SDL_ShowMessageBox(&box, &hit) != 0)
        return printAlert(request);
    // Closed without a button: the cancel button's answer when there is one.
    if (hit < kAlertDefaultButton)
        return box.numbuttons == 2 ? kAlertCancelButton : kAlertDefaultButton;
    return hit;
}
