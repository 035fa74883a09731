#pragma once
// The menu module's console rows: the key repeat of the engine menu system on the object "Menu".
#include "core/ConsoleBinding.h"

namespace quor::tal2::menu {

const console::ConsoleTable& menuCommands();

}  // namespace quor::tal2::menu
