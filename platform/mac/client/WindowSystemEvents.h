#pragma once
// The window system's events under the event pump, for the programs that show a window: the user's keys, mouse
// and window (closing it quits), and what a program queues itself as the window system's events.

namespace PSL {

// SDL's events (its driver without a display when TARVOS_HEADLESS=1) as the pump's event source; false when
// the window system cannot start. Closing gives the pump no source again.
bool OpenWindowSystemEvents();
void CloseWindowSystemEvents();
// Run when the window system goes away under the program (to log it), which then ends with status 1 at once.
void SetDisplayLostHook(void (*hook)());

}  // namespace PSL
