#pragma once
// The control scripts' settings commands ("game.setAirMouseSensitivity 0.5"), known while the controls page
// exists.
#include "core/ConsoleBinding.h"

namespace quor::gw::menu {

const quor::tal2::console::ConsoleTable& controlsCommands();

}  // namespace quor::gw::menu
