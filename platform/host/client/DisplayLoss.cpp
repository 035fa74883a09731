#include "platform/host/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace tarvos::host {

namespace {

std::atomic<void (*)()> gHook{nullptr};

// Xlib calls it on the thread whose call found the connection gone; it must not return.
int displayLost(::Display*) {
    static const char kSaid[] = "The window system's display went away: ending\n";
    (void)!write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
    if (void (*hook)() = gHook.exchange(nullptr))
        hook();
    _exit(EXIT_FAILURE);
}

}  // namespace

void setDisplayLostHook(void (*hook)()) { gHook = hook; }

void watchForDisplayLoss() { XSetIOErrorHandler(&displayLost); }

}  // namespace tarvos::host
