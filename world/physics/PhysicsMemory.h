#pragma once
// The pools of the six physics component classes, which the physics module makes at its start.
namespace quor::tal2::world {

// Makes the pools that are missing; false when one cannot be made.
bool initPhysicsMemory();

}  // namespace quor::tal2::world
