#pragma once
// The commands of the benchmark singleton, "toolBenchmark.<command>" (the dynamic name of ToolBenchmark):
// each acts on tool::toolBenchmark, is active while it exists and takes exactly its arguments. The tool
// module registers them in the game.
#include "core/ConsoleBinding.h"

namespace quor::tal2::tool {

const console::ConsoleTable& toolBenchmarkCommands();

}  // namespace quor::tal2::tool
