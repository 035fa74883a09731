#pragma once
// The visual effects module's console objects, one row function each, joined into the module's one table in
// registration order: Sky, Cloud, then the weather's objects. Each function opens with its object's defaults
// row; every row is dynamic and looks its target up at each call.
#include "core/ConsoleBinding.h"

#include <vector>

namespace quor::tal2::fx {

// "Sky": mySky.
std::vector<console::ConsoleRow> skyRows();
// "Cloud": the sky's current cloud layer.
std::vector<console::ConsoleRow> cloudRows();

// Every row above, in order, built on the first call.
const ConsoleTable& visualCommands();

}  // namespace quor::tal2::fx
