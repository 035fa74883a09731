#pragma once
// The 13 spawnPointManager commands, then the 11 of the game's spawn-point template; the spawn system module
// registers them.
#include "core/ConsoleBinding.h"

namespace quor::gw {

const quor::tal2::ConsoleTable& spawnSystemCommands();

}  // namespace quor::gw
