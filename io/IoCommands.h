#pragma once
// The io module's console bindings in registration order: Console, Utils, InputDevices, ControlMap,
// FileManager, FileChangeManager, ResourceManager, BitStream.
#include "core/ConsoleObjects.h"

namespace quor::tal2::io {

const ConsoleObjectList& ioCommands();

}  // namespace quor::tal2::io
