#pragma once
// The object administrator's part that world scripts use, for tests: the administrator's operations
// of tools/ObjectTemplateAdm.h over the world's managers, and the commands Object.create (template,
// optional position and rotation), Object.active and ObjectTemplate.active.
#include "core/ConsoleBinding.h"
#include "tools/api/ObjectTemplateAdm.h"

namespace tarvos::test {

const quor::tal2::ConsoleTable& fakeAdministrationCommands();

}  // namespace tarvos::test
