#pragma once
// The Utils console object: integer remainder, Vec3 components and the expression evaluators for
// scripts. Its rows join the io module's binding list after the Console object's.

namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::io {

const console::ConsoleTable& utilsCommands();

}  // namespace quor::tal2::io
