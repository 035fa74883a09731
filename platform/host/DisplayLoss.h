#pragma once
// A lost window system (the X server ended, its connection cut) ends the process at once with status 1, after
// a line on standard error and the hook: whatever would close windows and contexts in an orderly end would wait
// on a connection that is gone.
namespace tarvos::host {

// Run first when the display is lost (to log it); null for none.
void setDisplayLostHook(void (*hook)());
// Watches the window system's connection; the display's and the event source's opening call it.
void watchForDisplayLoss();

}  // namespace tarvos::host
