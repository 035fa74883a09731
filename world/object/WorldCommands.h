#pragma once
// The console command tables of the world module, in registration order.
#include "core/ConsoleBinding.h"
#include "core/ConsoleObjects.h"

namespace quor::tal2::world {

// Object and ObjectTemplate: the active object's template, name, place and flags, template creation
// and the active template's flags.
const ConsoleTable& objectCommands();
// Player: players and the active player of the player manager.
const ConsoleTable& playerCommands();
// Physics: the global settings of the physics system.
const ConsoleTable& physicsCommands();
// ObjectGrid: the extent of the level's objects and the object grid set up from it.
const ConsoleTable& objectGridCommands();
// Terrain: sampling the terrain's light again; the object module registers it.
const ConsoleTable& terrainCommands();

// Object, Player, Physics and ObjectGrid in that order, as the world module registers them.
const ConsoleObjectList& worldCommands();

}  // namespace quor::tal2::world
