#pragma once
// The menu module's command tables that only the game program has, in their registration order; the module
// joins them before the level-information commands. The server program's list is empty.
#include "core/ConsoleBinding.h"

#include <vector>

namespace quor::gw::menu {

std::vector<const quor::tal2::console::ConsoleTable*> menuClientCommandTables();

}  // namespace quor::gw::menu
