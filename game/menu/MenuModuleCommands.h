#pragma once
// What the menu module registers: its command tables joined in registration order. The game's list
// (client/) puts its own groups around the level-information commands; the server's (server/) holds those only.
#include "core/ConsoleObjects.h"

namespace quor::gw::menu {

const quor::tal2::ConsoleObjectList& menuModuleCommands();

}  // namespace quor::gw::menu
