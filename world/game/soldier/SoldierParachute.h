#pragma once
// SoldierParachute: the locomotion mode of a falling soldier: a fall from high up starts the free-fall
// states, free fall is steered by the camera, the parachute child opens and closes with its state bit and
// glides where the soldier faces, and a slow enough descent lands.

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IObject;
class IPhysicsNode;
class SoldierAnimator;
class SoldierBody;

class SoldierParachute {
public:
    SoldierParachute(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator);

    // Slow enough vertically to land a parachute or a fall (below 2).
    static bool landingSlowly(IPhysicsNode& node);

    // Opens or closes the parachute with its state bit: the drag, the child and the landing states.
    void setIsParachuting(bool open);
    bool isOpen() const;
    // The lower body is in the free-fall state.
    bool isFalling() const;
    // Falling faster than 8 more than 10 above the terrain starts the free-fall states, unless the parachute
    // is open, an active kit part keeps the soldier's control in the air or he already falls.
    void startFalling(IPhysicsNode& node, bool airControlKept);
    // With the parachute closed: a slow fall lands. True while the fall goes on.
    bool landFalling(IPhysicsNode& node);
    // With the parachute open: no ground contact, and a slow descent closes it.
    void landOpen(IPhysicsNode& node);
    // Free fall steers by the camera's facing, never upwards; the open parachute glides where the soldier
    // faces. The free-fall state bit follows.
    void glide(IPhysicsNode& node, IObject* camera);

    // The child named "Parachute", null when the template has none.
    IObject* getParachute() const { return mParachute; }
    void setParachute(IObject* parachute) { mParachute = parachute; }

private:
    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierAnimator& mAnimator;
    IObject* mParachute = nullptr;
};

}  // namespace quor::tal2::world
