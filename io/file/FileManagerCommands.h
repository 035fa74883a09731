#pragma once
// The FileManager console object ("fileManager" for scripts): its bindings act on io::fileManager while
// it is set. The io module registers the table when it initialises.
namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::io {

const console::ConsoleTable& fileManagerCommands();

}  // namespace quor::tal2::io
