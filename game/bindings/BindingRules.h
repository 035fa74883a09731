#pragma once
// The rules every game-object console binding follows; a family's command table includes this header.
//
// Targets: each row acts on one of
// - the active template of a template class, or of a class derived from it:
//     onActive<ItemTemplate, CID_ItemTemplate>(property("team", ...))
// - the active object whose template is of exactly that class (a derived class does not count):
//     onActiveObject<ObjectSpawner, CID_ObjectSpawnerTemplate>(method("getOSId", ...))
// - the objective manager, while there is one:
//     method("setDefender", on(&world::objectiveManager, &world::IObjectiveManager::setDefender)).dynamic()
// - nothing (a class-wide value): a function or lambda under the group's static name.
// A command whose target is missing is not found: the console answers "Unknown object or method!". The
// first row of a name whose target exists serves; "get"/"set" and a property's name reach the property
// when no row of that exact name applies.
//
// Arguments and results: numbers, bools and vectors must be the whole argument ("12abc" and "yes" are
// refused, and the command does not run); enumerations are read as their words
// (world/game/GameObjectConsoleTypes.h), random distributions in their text form
// (world/template/RandomDistributionText.h). Type names the C++ type does not give are set on the row:
//     shownAs(property("maxNrOfItems", ...), "U32")      // also "Math::Vec3", "tal2::Vec3"
//     method("setPosition", ...).argType(0, "Math::Vec3")
#include "core/ConsoleBinding.h"
#include "core/VectorConsole.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectiveManager.h"
#include "world/game/GameObjectConsoleTypes.h"
#include "world/template/ActiveTemplate.h"
#include "world/template/RandomDistributionText.h"

namespace quor::gw::bindings {

// The vocabulary of a family's table.
using tal2::ConsoleTable;
using tal2::SetConsoleClassDefaults;
using tal2::console::ConsoleRow;
using tal2::console::method;
using tal2::console::on;
using tal2::console::property;
using tal2::console::readProperty;
using tal2::console::writeProperty;
using tal2::world::activeObjectOf;
using tal2::world::activeTemplateOf;
using tal2::world::onActive;
using tal2::world::onActiveObject;

// A property whose value scripts see under another type name: its result and its argument.
inline ConsoleRow shownAs(const ConsoleRow& row, const char* typeName) {
    return row.returnType(typeName).argType(0, typeName);
}

}  // namespace quor::gw::bindings
