#pragma once
// The object administrator's commands of the Object and ObjectTemplate console objects, in registration
// order: Object.create and Object.active, then ObjectTemplate.active. Each reaches the administrator
// through its slot; without one it reports an error and does nothing (Object.create gives no object).
#include "core/ConsoleBinding.h"

namespace quor::tal2::tool {

const console::ConsoleTable& objectTemplateAdmCommands();

}  // namespace quor::tal2::tool
