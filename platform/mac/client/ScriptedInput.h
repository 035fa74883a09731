#pragma once
// For programs that script the engine's input: the input a program makes itself, key strokes, pointer motions and clicks queued
// as the window system's events (which the pump reads once they are open) and a virtual pad.
#include "platform/host/client/QueuedInput.h"
#include "platform/mac/client/WindowSystemEvents.h"

namespace PSL {

using tarvos::host::isKeyName;
using tarvos::host::queueKey;
using tarvos::host::queueLeftButton;
using tarvos::host::queueMouseMotion;
using tarvos::host::queueRightButton;
using tarvos::host::VirtualPad;

}  // namespace PSL
