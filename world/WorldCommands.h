#pragma once
// The console command tables of the world module, in registration order.
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

// Object and ObjectTemplate: the active object's template, name, place and flags, template creation
// and the active template's flags.
const ConsoleTable& objectCommands();

}  // namespace quor::tal2::world
