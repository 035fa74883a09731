#pragma once
// The console command tables of the base template module; each acts on the active template of its
// template class (world/ActiveTemplate.h).
#include "core/ConsoleBinding.h"
#include "world/template/ActiveTemplate.h"

#include <type_traits>
#include <utility>

namespace quor::tal2::world {

// Game: the free camera's class-wide switch and speeds.
const ConsoleTable& freeCameraCommands();
// networkableInfo and cullRadiusScale, common to every template.
const ConsoleTable& templateCommands();
// Sound: the class-wide switches of sound-script loading.
const ConsoleTable& soundCommands();
// The settings of simple-object templates, their sound part and portal passing.
const ConsoleTable& simpleObjectTemplateCommands();
// The member lists of bundle templates.
const ConsoleTable& bundleTemplateCommands();
// The turning settings of rotational bundle templates.
const ConsoleTable& rotationalBundleTemplateCommands();
// setHasTarget, the seat, id, allowed view modes and view settings of camera templates.
const ConsoleTable& cameraTemplateCommands();
// setEntryRadius of entry-point templates.
const ConsoleTable& entryPointTemplateCommands();
// The spawn rotation, position offset, prevention delay and id of spawn-point templates.
const ConsoleTable& spawnPointTemplateCommands();

// A property read and written straight from a field of the active template of class C (as T).
template <class T, unsigned int C, auto Field>
console::ConsoleRow templateField(const char* name) {
    using Value = std::remove_cvref_t<decltype(std::declval<T&>().*Field)>;
    return onActive<T, C>(console::property(
        name, [] { return activeTemplateOf<T, C>()->*Field; },
        [](const Value& value) { activeTemplateOf<T, C>()->*Field = value; }));
}

}  // namespace quor::tal2::world
