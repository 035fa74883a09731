#pragma once
// The LOD module's console commands in registration order.
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

const ConsoleTable& lodCommands();

}  // namespace quor::tal2::world
