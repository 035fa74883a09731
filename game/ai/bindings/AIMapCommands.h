#pragma once
// The AI object's rows for path finding, the bot and strategy queries and the bot placements, in
// registration order, for the AI table to splice in after the module's own rows.
#include "core/ConsoleBinding.h"

#include <vector>

namespace quor::gw::ai {

// The path finder's set-up and the facade's map commands (AIMapCommands.cpp).
std::vector<quor::tal2::console::ConsoleRow> aiMapRows();
// The bot and strategy queries and the placements (AIBotQueryCommands.cpp).
std::vector<quor::tal2::console::ConsoleRow> aiBotQueryRows();

}  // namespace quor::gw::ai
