#pragma once
// What both debugging tools ask of the world: the transformation of a player's camera and the terrain's
// answer to a line piece (identity transformation, world coordinates).
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw::ai {

// The camera's transformation at time 0; false when the player or its camera is missing.
bool cameraTransformation(quor::tal2::world::IPlayer* player, quor::tal2::Mat4& transformation);
// Where the piece from start along vector meets the terrain; false when it does not, or without terrain.
bool terrainHit(const quor::tal2::Vec3& start, const quor::tal2::Vec3& vector, quor::tal2::Vec3& hit);

}  // namespace quor::gw::ai
