#pragma once
// The console command tables of the base template module; each acts on the active template of its
// template class (world/ActiveTemplate.h).
#include "core/ConsoleBinding.h"
#include "world/ActiveTemplate.h"

namespace quor::tal2::world {

// networkableInfo and cullRadiusScale, common to every template.
const ConsoleTable& templateCommands();
// Sound: the class-wide switches of sound-script loading.
const ConsoleTable& soundCommands();
// The settings of simple-object templates, their sound part and portal passing.
const ConsoleTable& simpleObjectTemplateCommands();
// The member lists of bundle templates.
const ConsoleTable& bundleTemplateCommands();
// setEntryRadius of entry-point templates.
const ConsoleTable& entryPointTemplateCommands();
// The spawn rotation, position offset, prevention delay and id of spawn-point templates.
const ConsoleTable& spawnPointTemplateCommands();

// A row that acts on the active template of class C (as T): dynamic, and active only while there is one.
template <class T, unsigned int C>
console::ConsoleRow onActiveTemplate(const console::ConsoleRow& row) {
    return row.dynamic().activeWhen([] { return activeTemplateOf<T, C>() != nullptr; });
}

}  // namespace quor::tal2::world
