#pragma once
// The process's signals: a request to end (SIGTERM, SIGINT) raises a flag that the program's loop reads (or,
// while the program waits where it reads none, ends it), and a write to a closed socket or pipe (SIGPIPE) does not end
// the process.
namespace tarvos::host {

// Installs the handlers of SIGTERM and SIGINT; each signal raises the flag.
void installQuitSignals();
// True once per raised flag: the flag is cleared by reading it.
bool takeQuitSignal();
// While set, a quit signal ends the process at once with a failure status (a modal wait reads no flag).
void setQuitSignalsEndProcess(bool end);
void ignoreBrokenPipe();

}  // namespace tarvos::host
