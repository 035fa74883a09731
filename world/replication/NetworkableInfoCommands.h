#pragma once
// game.globalPredictionMode, networkableInfo's info commands and NetworkableInfo.enableSpringFix, all with full
// access; the replication module registers them.
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

const ConsoleTable& networkableInfoCommands();

}  // namespace quor::tal2::world
