#pragma once
// The input module of the game (not in the server build): the DirectInput device manager's class. No
// singletons; the module table makes it the "InputDeviceManager" singleton's class. It comes with one reference.
#include "core/IModule.h"

namespace quor::tal2::io {

IModule* newInputDX8Module();

}  // namespace quor::tal2::io
