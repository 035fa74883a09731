#pragma once
// The console command tables of the base template module; each acts on the active template of its
// template class (world/ActiveTemplate.h).
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

// networkableInfo and cullRadiusScale, common to every template.
const ConsoleTable& templateCommands();

}  // namespace quor::tal2::world
