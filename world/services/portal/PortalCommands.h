#pragma once
// portal.showStats and portal.debugLevel, while the portal manager exists; the portal module registers them.
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

const ConsoleTable& portalCommands();

}  // namespace quor::tal2::world
