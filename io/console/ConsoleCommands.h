#pragma once
// The Console console object: scripts and the player run scripts, change the echo and history settings,
// list variables and constants, bind macro keys and ask about the registered commands. Every command
// acts on the console that runs it (activeMethodConsole), so a line sent to the remote console changes
// the remote console. Its rows open the io module's binding list.
namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::io {

const console::ConsoleTable& consoleCommands();

}  // namespace quor::tal2::io
