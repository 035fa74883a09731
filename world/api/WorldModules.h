#pragma once
// The world's modules as a program's module table makes them: the table names them by these functions, so it
// needs none of their headers. Each comes with one reference; both programs have them all.
#include "core/ConsoleObjects.h"
#include "core/IModule.h"

namespace quor::tal2::world {

// The seven world singletons, the world's commands and the console names of the world's pointer types.
IModule* newWorldModule();
// The world object classes, the pools world objects live on while it runs, and the Terrain commands.
IModule* newObjectModule();
// The template manager and the base template classes; at init the base templates' commands and the template
// classes named to the template manager.
IModule* newObjTemplBaseModule();
// The five vehicle-part template classes (engine, floating bundle, spring, wing, landing gear); at init their
// commands, the engine-type constants and the template type names scripts create them by.
IModule* newObjTemplVehicleModule();
// The physics system, the rigid-body node, the node manager and the mobile collision response; at init the
// pools of the six physics component classes (which stay until the program ends) and the grip constants.
IModule* newPhysicsModule();
// The networkable-info manager's class and the networkable kinds; at init the networkable infos' commands and
// the networkables' pools.
IModule* newObjTemplNetworkModule();
// The template classes of the game's object kinds; at init their words named to the template manager, the named
// constants the game's scripts use, and the game-object console bindings, rows of the game layer's tables that
// the program hands in (none when null).
IModule* newObjTemplGWModule(BindingList bindings = nullptr);
// At init the Sound, EnvironmentSound and SoldierSound commands, the sound objects' pool and, in the program that
// plays sound, the sound object manager behind ISoundObject::create; at close no more sound objects are made.
IModule* newObjTemplSoundModuleGW();
// The LOD object template, the four selector template kinds, the selector template manager and its singleton;
// at init the LOD commands, the template kind "LodObject" and the selectors' pool (false when it cannot be
// made), released again at close.
IModule* newObjTemplLodModule();
// The player manager and the engine's player class, which init names "Player" to the manager.
IModule* newPlayerModule();
// The portal manager's class and singleton, and the two portal commands.
IModule* newObjTemplPortalModule();

}  // namespace quor::tal2::world
