#pragma once
// The object administration's console bindings in registration order, as the tools' object module registers
// them: Object, ObjectTemplate, and in the game Editor and the object editor's.
#include "core/ConsoleObjects.h"

namespace quor::tal2::tool {

const ConsoleObjectList& objectAdministrationCommands();

}  // namespace quor::tal2::tool
