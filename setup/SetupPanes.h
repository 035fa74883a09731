#pragma once
// The controls of the General, GamePlay, Advanced and IP panes of the tool's window, in focus order.
#include "platform/mac/Nibs.h"

#include <vector>

namespace tarvos::setup {

std::vector<PSL::NibControl> generalPaneControls();
std::vector<PSL::NibControl> gamePlayPaneControls();
std::vector<PSL::NibControl> advancedPaneControls();
std::vector<PSL::NibControl> ipPaneControls();

}  // namespace tarvos::setup
