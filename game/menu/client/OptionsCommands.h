#pragma once
// The settings scripts' commands of the general, sound and video options pages ("game.setToolTip 1"), each
// known while its page exists, and the video page's font-ratio property, the module's last row.
#include "core/ConsoleBinding.h"

namespace quor::gw::menu {

const quor::tal2::console::ConsoleTable& generalCommands();
const quor::tal2::console::ConsoleTable& soundCommands();
const quor::tal2::console::ConsoleTable& videoCommands();
const quor::tal2::console::ConsoleTable& fontRatioCommands();

}  // namespace quor::gw::menu
