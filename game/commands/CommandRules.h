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
// A row on the root menu and HUD goes through onRootMenu: active while the menu exists (the game
// application's, from world start-up on); its target is the menu found again at every call:
//     onRootMenu(method("setDeaths", on(rootMenu, &IMenuConsole::setDeaths)))
// A row on the current game names the interface the game must answer: onGame<IGameServer>(row), with the
// target on(gameAs<IGameServer>, ...).
//
// Arguments and results: numbers and bools must be the whole argument ("12abc" and "true" are refused,
// and the command does not run); the game's enumerations read as their words, which never refuse
// (game/commands/GameConsoleTypes.h); a text argument arrives whole, blanks included. Type names the C++
// type does not give are set on the row: .returnType("U32").argType(0, "U32"), .argType(1, "KitType").
#include "core/ConsoleBinding.h"
#include "core/IBase.h"
#include "game/commands/GameConsoleTypes.h"

namespace quor::gw {
class IMenuConsole;
class LogFiles;
class MainLoop;
class IMenuMapNode;
class Mods;
class ServerSettingsAccess;
class Game;
class Setup;
class SetupContent;
class SetupMapList;
class SetupMode;
class SetupNametags;
class SetupProperties;
class SetupRenderSettings;
class SetupStartRequests;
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
// The start-up requests, the program's mode and the name tags.
SetupStartRequests* startRequests();
SetupMode* setupMode();
SetupNametags* setupNametags();
SetupRenderSettings* renderSettings();
Mods* mods();
WorldLoading* worldLoading();
bool applicationExists();
// The application's log switches and its frames.
LogFiles* logFiles();
MainLoop* frames();
// The root menu and HUD; null in a program without it and before world start-up.
IMenuConsole* rootMenu();
bool rootMenuExists();
// The root menu's map node (buddy list, marker blinking); null without the menu or its node.
IMenuMapNode* mapNode();
// The current game as the interface, asked for at every call; null without a game or when it does not
// answer that interface.
tal2::IBase* gameAnswering(unsigned int interfaceId);
template <class Interface>
Interface* gameAs() {
    return static_cast<Interface*>(gameAnswering(Interface::IID));
}
template <class Interface>
bool gameHas() {
    return gameAnswering(Interface::IID) != nullptr;
}

// A row of a dynamic object acting on the application object: active while it exists.
inline ConsoleRow onApplication(const ConsoleRow& row) { return row.dynamic().activeWhen(applicationExists); }

inline ConsoleRow onRootMenu(const ConsoleRow& row) { return row.dynamic().activeWhen(rootMenuExists); }

// A row of a dynamic object acting on the current game: active while it answers the interface.
template <class Interface>
ConsoleRow onGame(const ConsoleRow& row) {
    return row.dynamic().activeWhen(gameHas<Interface>);
}

// The current game's common base (every game server and client is one); null without a game.
Game* currentGame();

// A property or method of the current game through the interface it must answer, active while it does.
template <class Interface, class G, class S>
ConsoleRow gameProperty(const char* name, G getter, S setter) {
    return onGame<Interface>(property(name, on(gameAs<Interface>, getter), on(gameAs<Interface>, setter)));
}
template <class Interface, class M, class... D>
ConsoleRow gameMethod(const char* name, M member, D... defaults) {
    return onGame<Interface>(method(name, on(gameAs<Interface>, member), defaults...));
}

// A field of the application object's server settings record through its accessor pair.
template <class G, class S>
ConsoleRow serverSetting(const char* name, G getter, S setter) {
    return onApplication(property(name, on(serverSettings, getter), on(serverSettings, setter)));
}

}  // namespace quor::gw::commands
