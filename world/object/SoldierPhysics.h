#pragma once
// Taking a soldier out of normal physics while it rides in a vehicle, and back: every part of its tree
// steps with the vehicle's update instead of the physics pass, and collides neither with the landscape
// nor with static objects.
namespace quor::tal2::world {

class ICompositeObject;
class IPlayerObject;

// The soldier and every object of its tree: separate physics update on, collision group 3 joined.
void disablePhysicsOnSoldier(IPlayerObject* soldier);
// The same walk: separate physics update off, collision group 3 left.
void reenablePhysicsOnSoldier(IPlayerObject* soldier);
// True while the object steps with a vehicle instead of the physics pass.
bool isPhysicsDisabled(ICompositeObject* object);
// The object and every object of its tree take the update pass of the tree they join: an item in the hand of
// a soldier that is updated with its player is then not updated by the object manager's own pass too.
void joinUpdatePass(ICompositeObject* object, ICompositeObject* carrier);

}  // namespace quor::tal2::world
