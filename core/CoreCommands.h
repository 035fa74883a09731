#pragma once
// The core console objects in registration order: Debug (and debug), Memory, Profiler (and profiler) on
// the main profiler while it exists, and ConsoleProfiler. The core module registers the table.
namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2 {

const console::ConsoleTable& coreCommands();

}  // namespace quor::tal2
