#pragma once
// The template class ids of the game's object kinds. Each is also the class registry id the game-object
// module registers the kind under, and what its templates answer in getClassID and queryImplementation;
// code below the game objects tells objects apart by them (the object administration's kind tests).
#include "world/api/IPlayerControlObject.h"

namespace quor::tal2::world {

inline constexpr unsigned int CID_ItemTemplate = 38034;
inline constexpr unsigned int CID_GWSoldierTemplate = 38035;
inline constexpr unsigned int CID_FireArmsTemplate = 38036;
inline constexpr unsigned int CID_ProjectileTemplate = 38037;
inline constexpr unsigned int CID_KitTemplate = 38038;
inline constexpr unsigned int CID_HandFireArmsTemplate = 38039;
inline constexpr unsigned int CID_FireArmsBundleTemplate = 38041;
inline constexpr unsigned int CID_FlagTemplate = 38042;
inline constexpr unsigned int CID_AnimatedBundleTemplate = 38044;
inline constexpr unsigned int CID_ObjectSpawnerTemplate = 38049;
inline constexpr unsigned int CID_FlagBaseTemplate = 38050;
inline constexpr unsigned int CID_KitPartTemplate = 38051;
inline constexpr unsigned int CID_SupplyDepotTemplate = 38052;
inline constexpr unsigned int CID_ControlPointTemplate = 38053;
inline constexpr unsigned int CID_ObstacleTemplate = 38063;
inline constexpr unsigned int CID_AreaObjectTemplate = 38067;
// The base of the objective kinds; not created by itself.
inline constexpr unsigned int CID_ObjectiveTemplate = 38069;
inline constexpr unsigned int CID_DestroyTargetObjectiveTemplate = 38070;
inline constexpr unsigned int CID_ANDCompositeObjectiveTemplate = 38072;
inline constexpr unsigned int CID_TimerObjectiveTemplate = 38075;
inline constexpr unsigned int CID_ActiveKitPartTemplate = 38076;
// CID_PlayerControlObjectTemplate (50370) comes with its interface.
inline constexpr unsigned int CID_SeatObjectTemplate = 50374;
inline constexpr unsigned int CID_SonarObjectTemplate = 50377;

}  // namespace quor::tal2::world
