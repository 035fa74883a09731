#pragma once
// The console objects of the weather stack and its layers: "Weather" (the stack in gWeatherDB) and "WPart"
// (the stack's top layer, active while there is one), access 2, in table order.
#include "core/ConsoleBinding.h"

#include <vector>

namespace quor::tal2::fx {

// The 25 rows, each call making new bindings: for a table that owns them.
std::vector<console::ConsoleRow> weatherBindingRows();
// A table of those rows, made once.
const console::ConsoleTable& weatherCommands();

}  // namespace quor::tal2::fx
