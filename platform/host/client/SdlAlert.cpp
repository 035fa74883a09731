#include "platform/host/Alert.h"
#include "platform/host/Display.h"
#include "platform/host/Signals.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <atomic>
#include <csignal>

namespace {

// While a box is up the process waits for a button: a quit signal then ends it at once, and the window
// system's box, which runs in a child process, ends with it.
std::atomic<bool> gBoxUp{false};

void boxChildEndsWithUs() {
    if (gBoxUp)
        prctl(PR_SET_PDEATHSIG, SIGKILL);
}

class BoxUp {
public:
    BoxUp() {
        static const bool registered = pthread_atfork(nullptr, nullptr, &boxChildEndsWithUs) == 0;
        (void)registered;
        gBoxUp = true;
        tarvos::host::setQuitSignalsEndProcess(true);
    }
    ~BoxUp() {
        tarvos::host::setQuitSignalsEndProcess(false);
        gBoxUp = false;
    }
    BoxUp(const BoxUp&) = delete;
    BoxUp& operator=(const BoxUp&) = delete;
};

// The window only while it is a live window of SDL's: a stale id gives none.
SDL_Window* liveWindow(std::uint32_t window) {
    if (!window || SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return nullptr;
    return SDL_GetWindowFromID(window);
}

}  // namespace

int tarvos::host::showAlert(const AlertRequest& request) {
    // The terminal's own alert: standard error is its screen while it runs.
    if (AlertPresenter presenter = alertPresenter(); presenter && alertsWait())
        return presenter(request);
    const int printed = printAlert(request);
    SDL_Window* window = alertsWait() && !headlessRequested() ? liveWindow(request.window) : nullptr;
    if (!window)
        return printed;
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
    const BoxUp up;
    if (SDL_ShowMessageBox(&box, &hit) != 0)
        return printed;
    // Closed without a button: the cancel button's answer when there is one.
    if (hit < kAlertDefaultButton)
        return box.numbuttons == 2 ? kAlertCancelButton : kAlertDefaultButton;
    return hit;
}
