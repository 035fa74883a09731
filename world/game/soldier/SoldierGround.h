#pragma once
// SoldierGround: what the soldier stands on and how he lies on it: the ground normal and contact of each
// collision, the moving platform stood on, explosion flights turned into blast animations and their landing,
// keeping upright or along the ground, and the dead body settling.
#include "core/Vector.h"

#include <limits>

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IObject;
class IPhysicsNode;
class SoldierAnimator;
class SoldierBody;
class SoldierLadder;
class SoldierParachute;

class SoldierGround {
public:
    SoldierGround(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator);

    // A contact of the physics pass: the steepest-upward ground normal, the contact bit on solid ground, and
    // the moving platform stood on (himself just after a ladder, the ladder's root while climbing).
    void touchGround(IObject* other, const Vec3& normal, int material, const SoldierLadder& ladder);
    // An explosion pushed the soldier: within 0.2 s a fast flight turns into a blast animation.
    void triggerFallingAnimation();
    // Just after an explosion push, a fast flight starts its blast animation.
    void blastIfPushed();
    // A fast flight with the parachute closed, not yet in a blast state: the forward or backward blast states
    // by the flight against the facing. True when it started, with direction the normalised velocity
    // (reversed for a backward flight).
    bool startBlastAnimation(Vec3& direction);
    // Landing from a blast flight: survivors stand up (bots roll), the dead land or bounce off walls.
    void landFromBlast(const Vec3& normal, bool botSurvivor);
    // Standing soldiers straighten up; lying and dead ones follow the ground they lie on.
    void orient(IPhysicsNode& node);
    // The body slides only downwards, stops turning, settles onto the ground, lands slowly under the
    // parachute and flies facing a blast.
    void settleDead(IPhysicsNode& node, SoldierParachute& parachute);

    // The steepest-upward normal of the last contacts, and whether it was the terrain's.
    const Vec3& getGroundNormal() const { return mGroundNormal; }
    bool getGroundIsTerrain() const { return mGroundIsTerrain; }
    // The moving object stood on (the soldier himself just after a ladder), or null.
    IObject* getStandingOn() const { return mStandingOn; }
    // The world time of the last explosion push (minus infinity before the first).
    double getBlastTime() const { return mBlastTime; }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    void findPlatform(IObject* other, const SoldierLadder& ladder);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierAnimator& mAnimator;
    Vec3 mGroundNormal{0, 1, 0};
    bool mGroundIsTerrain = false;
    IObject* mStandingOn = nullptr;
    // Never blasted: no world time is within the window after it.
    double mBlastTime = -std::numeric_limits<double>::infinity();
};

}  // namespace quor::tal2::world
