#pragma once
// The scoreManager commands, which the score system module registers.
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

const ConsoleTable& scoreManagerCommands();

}  // namespace quor::tal2::world
