#pragma once
// For programs that script the engine's input: the input a program makes itself (queued key strokes and clicks,
// a virtual pad), read through the window system's events.
#include "platform/host/client/QueuedInput.h"
#include "platform/mac/client/WindowSystemEvents.h"

namespace PSL {

using tarvos::host::isKeyName;
using tarvos::host::queueKey;
using tarvos::host::queueLeftButton;
using tarvos::host::VirtualPad;

}  // namespace PSL
