#pragma once
// For programs that run the engine's input without the game's start: the window system's events under the
// event pump, and the input a program makes itself (queued key strokes and clicks, a virtual pad).
#include "platform/host/client/QueuedInput.h"

namespace PSL {

// SDL's events (its driver without a display when TARVOS_HEADLESS=1) as the pump's event source; false when
// the window system cannot start. Closing gives the pump no source again.
bool OpenWindowSystemEvents();
void CloseWindowSystemEvents();

using tarvos::host::isKeyName;
using tarvos::host::queueKey;
using tarvos::host::queueLeftButton;
using tarvos::host::VirtualPad;

}  // namespace PSL
