#pragma once
// The ResourceManager console object: the memory limit and the priority listing of io::resourceManager
// while it is set. The io module registers the table.
namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::io {

const console::ConsoleTable& resourceManagerCommands();

}  // namespace quor::tal2::io
