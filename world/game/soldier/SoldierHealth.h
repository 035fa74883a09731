#pragma once
// SoldierHealth: being hurt and healing: the hit and death animations by pose, side and bone, obstacles,
// own-team hits, the damping of active kit parts, and the medic and repair packs with their progress and
// the records of their use.
#include "core/Vector.h"

namespace quor::gw {
class IGameServer;
}

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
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
    void touchObstacle(IObject* obstacle, gw::IGameServer* server);
    // A projectile of the team hit the soldier: his own team's hits sound now and then.
    void projectileHit(int team);
    // The smallest damping of the active kit parts' templates, 1 without any.
    float getDamageDampingFromActiveKitParts() const;

    // Heal the first wounded comrade of the same template in reach, else oneself; true when healed.
    bool useMedPack();
    // Crouching: disarm the first charge or mine in reach; otherwise repair the nearest friendly vehicle.
    bool useRepairPack();
    // A new weapon message ends the progress shown for either pack.
    void resetPackProgress() { mMedPackProgress = mRepairPackProgress = -1.0f; }
    // A repair progress that stops changing for a second is over.
    void updateRepairProgress(float timeStep);
    // Ends the recorded uses of the packs and counts the soldier's life on.
    void logPackUse(float timeStep);

    // The healed comrade's or own hit points as a share of the maximum; -1 while no pack is in use.
    float getMedPackProgress() const { return mMedPackProgress; }
    void setMedPackProgress(float progress) { mMedPackProgress = progress; }
    float getRepairPackProgress() const { return mRepairPackProgress; }
    void setRepairPackProgress(float progress) { mRepairPackProgress = progress; }
    float getLastRepairPackProgress() const { return mLastRepairPackProgress; }
    float getRepairIdleTimer() const { return mRepairIdleTimer; }
    // When a pack's use began, in seconds of the soldier's life; -1 while none is recorded.
    float getMedPackStartTime() const { return mMedPackStartTime; }
    void setMedPackStartTime(float seconds) { mMedPackStartTime = seconds; }
    float getRepairPackStartTime() const { return mRepairPackStartTime; }
    void setRepairPackStartTime(float seconds) { mRepairPackStartTime = seconds; }
    float getAliveTime() const { return mAliveTime; }
    void setAliveTime(float seconds) { mAliveTime = seconds; }

private:
    // Sets the lower-body state; the upper-body one unless a first-person weapon is still being raised.
    void setDamageStates(int lower, int upper);
    // Ends one pack's use: the event in the log, when one is open.
    void endPackUse(float& startTime, const char* event, const char* status, IObject* item);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierAnimator& mAnimator;
    const SoldierView& mView;
    const SoldierInventory& mInventory;
    const SoldierSeat& mSeat;
    float mMedPackProgress = -1.0f;
    float mLastRepairPackProgress = -1.0f;
    float mRepairPackProgress = -1.0f;
    float mRepairIdleTimer = 0.0f;
    float mMedPackStartTime = -1.0f;
    float mRepairPackStartTime = -1.0f;
    float mAliveTime = 0.0f;
    float mLastProjectileHitTime = 0.0f;
};

}  // namespace quor::tal2::world
