#pragma once
// The commands of the Editor console object, in registration order: the administrator's operations for
// level designers (the active object and template, deleting, updating, starting and stopping, saving and
// loading scripts, packing a folder into an archive, the layer table, listings, quick reloads and two
// switches). Each reaches the administrator through its slot, as the Object and ObjectTemplate commands
// do; an object, template or layer left out means the active one. The game registers them; the server
// does not.
#include "core/ConsoleBinding.h"

namespace quor::tal2::tool {

const console::ConsoleTable& editorCommands();

}  // namespace quor::tal2::tool
