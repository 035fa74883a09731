#pragma once
// The pieces of the soldier's tick that its on-foot half shares with the rest.
#include "core/Matrix4.h"

namespace quor::tal2::world {

class GWSoldier;
class IPhysicsNode;

// Slow enough vertically to land a parachute or a fall (below 2).
bool landingSlowly(IPhysicsNode& node);

// Re-orthonormalises m's rows from up (row 1) and forward (row 2) as far as the vectors allow: up, then
// forward, then right = up x forward are normalised, each only when the one before succeeded, and only
// then forward and up are rebuilt from right. m keeps whatever rows were reached.
void rebuildFrame(Mat4& m, Vec3 up, Vec3 forward);

// The blast flight of a soldier thrown faster than 8 with the parachute closed and not yet in a blast
// state: the forward or backward blast states by the flight against the facing. True when it started, with
// direction the normalised velocity (reversed for a backward flight).
bool startBlastAnimation(GWSoldier& soldier, Vec3& direction);

// The part of the tick that runs only on foot: repair progress, then the living or the dead soldier's work.
void updateOnFoot(GWSoldier& soldier, float timeStep);

}  // namespace quor::tal2::world
