#pragma once
// SoldierHealth: being hurt and healing: the hit and death animations by pose, side and bone, obstacles,
// own-team hits, the damping of active kit parts, and (in its packs part) the medic and repair packs.
#include "core/Vector.h"
#include "world/game/soldier/SoldierPacks.h"

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IAuthority;
class IObject;
class IPlayer;
class SoldierAnimator;
class SoldierBody;
class SoldierInventory;
class SoldierParachute;
class SoldierSeat;
class SoldierView;

class SoldierHealth {
public:
    // Where the last shot struck: the bone the hit-test mesh reported (-1: none) and whether it came from
    // behind.
    struct Hit {
        int bone = -1;
        bool back = false;
    };

    SoldierHealth(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator,
        const SoldierView& view, const SoldierInventory& inventory, const SoldierSeat& seat);

    // The hit the collision mesh reported, seen against the soldier's facing.
    Hit latestHit(const Vec3& forward) const;
    // The pose's hit animation from the front or the back; none during a blast flight.
    void playHitStates(bool back);
    // The death animation of the place, pose, side and bone; a falling soldier's parachute closes first.
    void playDeathStates(const Hit& hit, SoldierParachute& parachute);
    // The obstacle hears of the touch; on the server its damage is given once per contact.
    void touchObstacle(IObject* obstacle, IAuthority* authority);
    // A projectile of the team hit the soldier: his own team's hits sound now and then.
    void projectileHit(int team);
    // The smallest damping of the active kit parts' templates, 1 without any.
    float getDamageDampingFromActiveKitParts() const;

    // The medic and repair packs.
    SoldierPacks& packs() { return mPacks; }
    const SoldierPacks& packs() const { return mPacks; }

private:
    // Sets the lower-body state; the upper-body one unless a first-person weapon is still being raised.
    void setDamageStates(int lower, int upper);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierAnimator& mAnimator;
    const SoldierView& mView;
    const SoldierInventory& mInventory;
    const SoldierSeat& mSeat;
    SoldierPacks mPacks;
    float mLastProjectileHitTime = 0.0f;
};

}  // namespace quor::tal2::world
