#pragma once
// Where object templates get the physics components of their objects: the physics module makes each
// kind in a block of its class's memory pool and installs its makers here at start-up. Without them
// (or when a pool is missing) a maker gives null and the object goes without that component.
namespace quor::tal2::world {

class IPhysicsNode;
class IResponsePhysics;

// Static: never moves; Point: a point mass without rotation; Full: a rigid body.
enum class PhysicsKind { Static, Point, Full };

struct PhysicsComponentMakers {
    // A new node (StaticPhysicsNode, PointPhysicsNode, PhysicsNode) with one reference.
    IPhysicsNode* (*physicsNode)(PhysicsKind kind) = nullptr;
    // A new response component (StaticResponsePhysics, PointResponsePhysics, ResponsePhysics).
    IResponsePhysics* (*responsePhysics)(PhysicsKind kind) = nullptr;
};

inline PhysicsComponentMakers physicsComponentMakers;

}  // namespace quor::tal2::world
