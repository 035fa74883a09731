#include "platform/host/Signals.h"

#include <csignal>

namespace tarvos::host {

namespace {

// Written by the handler, so only a lock-free atomic will do.
volatile std::sig_atomic_t gQuitSignal = 0;

void onQuitSignal(int) { gQuitSignal = 1; }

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

void ignoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace tarvos::host
