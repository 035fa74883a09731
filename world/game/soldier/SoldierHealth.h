#pragma once
// SoldierHealth: being hurt and healing: the hit and death reactions, obstacles, own-team hits, and the
// medic and repair packs with their progress and the records of their use.

namespace quor::tal2::world {

class GWSoldier;
class IObject;
class IPlayer;

class SoldierHealth {
public:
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

    // A repair progress that stops changing for a second is over.
    void updateRepairProgress(float timeStep);
    // Ends the recorded uses of the packs (item: the one in hand) and counts the soldier's life on.
    void logPackUse(float timeStep, IPlayer* user, IObject* item);

private:
    friend class GWSoldier;

    // Ends one pack's use: the event in the log, when one is open.
    void endPackUse(float& startTime, const char* event, const char* status, IPlayer* user, IObject* item);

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
