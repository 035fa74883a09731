#pragma once
// The rules every console command of the game module follows; a table of game/commands includes this
// header.
//
// Rows: each table opens with its group's defaults row (SetConsoleClassDefaults("Game", 2) ...). A row on the
// application object goes through onApplication, which binds it under the object's dynamic name ("game")
// and makes it active while the application object exists; otherwise the console answers "Unknown object
// or method!". Its targets are the application object's parts, found again at every call:
//     onApplication(property("team", on(setupProperties, &SetupProperties::getTeam),
//                                    on(setupProperties, &SetupProperties::setTeam)))
//     onApplication(method("createBillboards", [] { worldLoading()->createBillboards(); }))
//
// Arguments and results: numbers and bools must be the whole argument ("12abc" and "true" are refused,
// and the command does not run); the game's enumerations read as their words, which never refuse
// (game/commands/GameConsoleTypes.h); a text argument arrives whole, blanks included. Type names the C++
// type does not give are set on the row: .returnType("U32").argType(0, "U32"), .argType(1, "KitType").
#include "core/ConsoleBinding.h"
#include "game/commands/GameConsoleTypes.h"

namespace quor::gw {
class Mods;
class ServerSettingsAccess;
class Setup;
class SetupContent;
class SetupMapList;
class SetupProperties;
class SetupRenderSettings;
class WorldLoading;
}  // namespace quor::gw

namespace quor::gw::commands {

using tal2::ConsoleTable;
using tal2::SetConsoleClassDefaults;
using tal2::console::ConsoleRow;
using tal2::console::method;
using tal2::console::on;
using tal2::console::property;
using tal2::console::readProperty;
using tal2::console::writeProperty;

// The application object and its parts; null while there is no application object.
Setup* application();
ServerSettingsAccess* serverSettings();
SetupProperties* setupProperties();
SetupContent* setupContent();
SetupMapList* setupMapList();
SetupRenderSettings* renderSettings();
Mods* mods();
WorldLoading* worldLoading();
bool applicationExists();

// A row of a dynamic object acting on the application object: active while it exists.
inline ConsoleRow onApplication(const ConsoleRow& row) { return row.dynamic().activeWhen(applicationExists); }

// A field of the application object's server settings record through its accessor pair.
template <class G, class S>
ConsoleRow serverSetting(const char* name, G getter, S setter) {
    return onApplication(property(name, on(serverSettings, getter), on(serverSettings, setter)));
}

}  // namespace quor::gw::commands
