#pragma once
// The object administrator's commands of the Object and ObjectTemplate console objects, in registration
// order. Each reaches the administrator through its slot; without one it reports an error and does
// nothing (and gives the empty result). An object or template argument left out means the active one.
#include "core/ConsoleBinding.h"

namespace quor::tal2::tool {

const console::ConsoleTable& objectTemplateAdmCommands();

}  // namespace quor::tal2::tool
