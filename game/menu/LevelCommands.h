#pragma once
// The level-information commands: what a level's menu script ("Menu/init.con") tells the menus about the
// level. Each writes into the level manager's current level and is active while the level manager exists.
#include "core/ConsoleBinding.h"

namespace quor::gw::menu {

const quor::tal2::console::ConsoleTable& levelInformationCommands();

}  // namespace quor::gw::menu
