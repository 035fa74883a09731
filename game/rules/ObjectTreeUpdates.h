#pragma once
// Walks over a vehicle and the objects below it that the server's tick, the client's own simulation and
// re-simulation, vehicle entry and exit, ghost reading and weapons share. Without includeControlObjects a
// walk does not descend into child vehicles and soldiers (the update walks) or into any player control
// object (the switch walks): those are walked as their own players' vehicles. Children whose object flag
// 0x1 is set are skipped by the update walks. A missing physics node, collision response or networkable is
// nothing to do for that object; its children are still visited.
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

// handleUpdate of the object (when it takes updates) and, for a vehicle, of the soldier riding in it right
// after; then the children, parents first.
void performHandleUpdate(float timeStep, quor::tal2::world::IObject* object, unsigned int pass,
    bool includeControlObjects);
// Steps the physics node of a mobile object after those of its children; an object without a mobile node
// stops the walk.
void performMobilePhysicsUpdate(float timeStep, quor::tal2::world::IObject* object, bool includeControlObjects);
// The collision response of the object (when it collides), then its children.
void performMobileCollisionUpdate(float timeStep, quor::tal2::world::IObject* object, bool includeControlObjects);
// The object's physics back in the general physics step, or out of it (a separate update).
void reenablePhysics(quor::tal2::world::IObject* object, bool includeControlObjects);
void disablePhysics(quor::tal2::world::IObject* object, bool includeControlObjects);
// True while the object itself is out of the general physics step.
bool isPhysicsDisabled(quor::tal2::world::IObject* object);
// The object's networkables leave the scoping.
void disableGhosting(quor::tal2::world::IObject* object, bool includeControlObjects);
// A root or player control object takes part in updates and searches again, or no longer; other objects
// and the children stay as they are (the flag is not used).
void enableObject(quor::tal2::world::IObject* object, bool includeControlObjects);
void disableObject(quor::tal2::world::IObject* object, bool includeControlObjects);
// The physics node and the collision response forget their state.
void resetPhysics(quor::tal2::world::IObject* object, bool includeControlObjects);

}  // namespace quor::gw
