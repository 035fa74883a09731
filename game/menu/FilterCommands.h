#pragma once
// The menu module's filter group: the lines of a profile's "Filter.con" set the server browser's filter texts,
// flags and mod through them. Each calls the filter page's setter of its name and is active while the menu
// manager holds its filter page (the game's only).
#include "core/ConsoleBinding.h"

namespace quor::gw::menu {

const quor::tal2::console::ConsoleTable& filterCommands();

}  // namespace quor::gw::menu
