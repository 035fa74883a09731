#pragma once
// The Sound, EnvironmentSound and SoldierSound commands (27) in registration order; the world sound services'
// module registers them.
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

const ConsoleTable& worldSoundCommands();

}  // namespace quor::tal2::world
