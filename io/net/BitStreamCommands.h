#pragma once
// The BitStream console object: the class-wide switch of relative compression. The io module registers
// the table.
namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::io {

const console::ConsoleTable& bitStreamCommands();

}  // namespace quor::tal2::io
