#pragma once
// The profile line of "Settings/Profile.con" ("game.setProfile \"Bob\""), known while the menu manager exists.
#include "core/ConsoleBinding.h"

namespace quor::gw::menu {

const quor::tal2::console::ConsoleTable& profileCommands();

}  // namespace quor::gw::menu
