#pragma once
// The AI object's commands for the module, the bots, the strategic AI and the debug displays, which
// AICommands.cpp splices into the AI table at their places.
#include "core/ConsoleBinding.h"

#include <vector>

namespace quor::gw::ai {

// AI.init, the first row of the table (ahead of AI.reset and AI.kill).
quor::tal2::console::ConsoleRow aiInitRow();
// AI.debug to AI.getNVehicles, after AI.kill.
std::vector<quor::tal2::console::ConsoleRow> aiBotCommandRows();

}  // namespace quor::gw::ai
