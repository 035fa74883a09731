#pragma once
// The game layer's modules as a program's module table makes them: the table names them by these functions, so
// it needs none of their headers. Each comes with one reference.
#include "core/ConsoleObjects.h"
#include "core/IModule.h"

namespace quor::gw {

// The game server's class, the game client's (the game only) and the game player's; at init connections get
// their streams (the ghost stream too), the player class is named "GWPlayer" to the player manager, the network
// graphs get their bit counters, and the game module's console commands are registered (none when null).
quor::tal2::IModule* newGameModule(quor::tal2::BindingList bindings = nullptr);
// The spawn-point template and manager; at init the spawnPointManager and spawn-point template commands and the
// template type name "SpawnPoint" bound to the game's template. The application installs the manager itself
// (setSpawnPointManager) once the modules have started.
quor::tal2::IModule* newGWSpawnSystemModule();

}  // namespace quor::gw

namespace quor::gw::menu {

// The menu layer's module: no classes or singletons; it registers the level-information commands on the object
// "game", the whole list in both programs.
quor::tal2::IModule* newMenuModule();

}  // namespace quor::gw::menu

namespace quor::gw::ai {

// The bots: the dummy object's template class and the AI's singleton classes, the AI's singletons
// (game/ai/AILifetime.h), the AI's console bindings (none when null) and the template class "DummyObject" named
// at init, and the AI's hooks filled while it runs.
quor::tal2::IModule* newAIModule(quor::tal2::BindingList bindings = nullptr);
// The game's bots' two debugging tools: their classes, one tool of each made into toolDebugPathfinding and
// toolDebugSensing at init (an active one frees its drawing when close destroys it), and the AITools commands.
quor::tal2::IModule* newAIToolsModule();

}  // namespace quor::gw::ai

namespace quor::tal2::world {

// The armour and the material manager; the armour pool from init to close and the materialManager commands. The
// manager itself is made by the application right after the modules start (setMaterialManager).
IModule* newGWMaterialSystemModule();
// The score manager and the scoreManager commands. The manager itself is made by the application right after
// the modules start (setScoreManager).
IModule* newScoreSystemModule();

}  // namespace quor::tal2::world
