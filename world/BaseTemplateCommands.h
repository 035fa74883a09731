#pragma once
// The console command tables of the base template module; each acts on the active template of its
// template class (world/ActiveTemplate.h).
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

// networkableInfo and cullRadiusScale, common to every template.
const ConsoleTable& templateCommands();
// Sound: the class-wide switches of sound-script loading.
const ConsoleTable& soundCommands();
// The settings of simple-object templates, their sound part and portal passing.
const ConsoleTable& simpleObjectTemplateCommands();
// setEntryRadius of entry-point templates.
const ConsoleTable& entryPointTemplateCommands();
// The spawn rotation, position offset, prevention delay and id of spawn-point templates.
const ConsoleTable& spawnPointTemplateCommands();

}  // namespace quor::tal2::world
