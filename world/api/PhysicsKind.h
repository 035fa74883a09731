#pragma once
// The three kinds of physics parts a template gives its objects, for nodes and response parts alike.
namespace quor::tal2::world {

// Static: never moves (StaticPhysicsNode, StaticResponsePhysics); Point: a point mass without rotation
// (PointPhysicsNode, PointResponsePhysics); Full: a rigid body (PhysicsNode, ResponsePhysics).
enum class PhysicsKind { Static, Point, Full };

}  // namespace quor::tal2::world
