#pragma once
// Template class ids of game objects that code below the game objects tells apart by class (the object
// administration's kind tests).
namespace quor::tal2::world {

inline constexpr unsigned int CID_ObjectSpawnerTemplate = 38049;
inline constexpr unsigned int CID_ControlPointTemplate = 38053;

}  // namespace quor::tal2::world
