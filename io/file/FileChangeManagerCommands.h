#pragma once
// The FileChangeManager console object ("fileChangeManager" for scripts): the delayTime and enable
// properties of io::fileChangeManager while it is set. The io module registers the table.
namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::io {

const console::ConsoleTable& fileChangeManagerCommands();

}  // namespace quor::tal2::io
