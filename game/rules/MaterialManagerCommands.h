#pragma once
// The materialManager commands, which the material system module registers.
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

const ConsoleTable& materialManagerCommands();

}  // namespace quor::tal2::world
