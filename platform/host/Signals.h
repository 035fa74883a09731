#pragma once
// The process's signals: a request to end (SIGTERM, SIGINT) only raises a flag that the program's loop reads,
// and a write to a closed socket or pipe (SIGPIPE) does not end the process.
namespace tarvos::host {

// Installs the handlers of SIGTERM and SIGINT; each signal raises the flag.
void installQuitSignals();
// True once per raised flag: the flag is cleared by reading it.
bool takeQuitSignal();
void ignoreBrokenPipe();

}  // namespace tarvos::host
