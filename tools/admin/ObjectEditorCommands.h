#pragma once
// The object editor's commands: the dynamic commands of the Editor console object, so "editor.<command>",
// in registration order. Each is active while there is an object editor (tool::objectEditor); the
// dedicated server registers none.
#include "core/ConsoleBinding.h"

namespace quor::tal2::tool {

const console::ConsoleTable& objectEditorCommands();

}  // namespace quor::tal2::tool
