#pragma once
// SoldierPacks: the medic and repair packs: healing, repairing and disarming, the progress shown while a pack
// is in use, and the records of their use in the event log, timed by the soldier's life.

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IObject;
class SoldierBody;
class SoldierInventory;
class SoldierSeat;

class SoldierPacks {
public:
    SoldierPacks(Bundle& soldier, const SoldierBody& body, const GWSoldierTemplate& t,
        const SoldierInventory& inventory, const SoldierSeat& seat);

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
    float getRepairPackProgress() const { return mRepairPackProgress; }
    float getLastRepairPackProgress() const { return mLastRepairPackProgress; }
    float getRepairIdleTimer() const { return mRepairIdleTimer; }
    // When a pack's use began, in seconds of the soldier's life; -1 while none is recorded.
    float getMedPackStartTime() const { return mMedPackStartTime; }
    float getRepairPackStartTime() const { return mRepairPackStartTime; }
    float getAliveTime() const { return mAliveTime; }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    // Ends one pack's use: the event in the log, when one is open.
    void endPackUse(float& startTime, const char* event, const char* status, IObject* item);

    Bundle& mSoldier;
    const SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    const SoldierInventory& mInventory;
    const SoldierSeat& mSeat;
    float mMedPackProgress = -1.0f;
    float mLastRepairPackProgress = -1.0f;
    float mRepairPackProgress = -1.0f;
    float mRepairIdleTimer = 0.0f;
    float mMedPackStartTime = -1.0f;
    float mRepairPackStartTime = -1.0f;
    float mAliveTime = 0.0f;
};

}  // namespace quor::tal2::world
