#include "platform/host/Signals.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace tarvos::host {

namespace {

// Written by the handler, so only a lock-free atomic will do.
volatile std::sig_atomic_t gQuitSignal = 0;
volatile std::sig_atomic_t gEndAtOnce = 0;

void onQuitSignal(int) {
    if (gEndAtOnce) {
        static const char kSaid[] = "Ended by a quit signal while a message box was up\n";
        // Nothing to do if it cannot be written: the process ends all the same.
        (void)!write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
        _exit(EXIT_FAILURE);
    }
    gQuitSignal = 1;
}

}  // namespace

void installQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool takeQuitSignal() {
    if (!gQuitSignal)
        return false;
    gQuitSignal = 0;
    return true;
}

void setQuitSignalsEndProcess(bool end) { gEndAtOnce = end ? 1 : 0; }

void ignoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace tarvos::host
