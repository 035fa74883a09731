#pragma once
// The HUD crosshair's two factors as properties of the console object game, active while the HUD holds its
// crosshair element.
#include "core/ConsoleBinding.h"

namespace quor::gw::menu {

const quor::tal2::console::ConsoleTable& crossHairCommands();

}  // namespace quor::gw::menu
