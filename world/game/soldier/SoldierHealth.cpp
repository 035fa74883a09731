// The soldier's pack progress and the end of pack use in the event log.
#include "world/game/soldier/SoldierHealth.h"

#include "world/game/soldier/GWSoldierPackEvents.h"

namespace quor::tal2::world {

namespace {

constexpr float kRepairIdleTimeout = 1.0f;

}  // namespace

void SoldierHealth::updateRepairProgress(float timeStep) {
    if (mRepairPackProgress == -1.0f)
        return;
    if (mRepairPackProgress != mLastRepairPackProgress) {
        mLastRepairPackProgress = mRepairPackProgress;
        mRepairIdleTimer = kRepairIdleTimeout;
        return;
    }
    mRepairIdleTimer -= timeStep;
    if (mRepairIdleTimer < 0.0f) {
        mRepairIdleTimer = 0.0f;
        mRepairPackProgress = mLastRepairPackProgress = -1.0f;
    }
}

void SoldierHealth::endPackUse(float& startTime, const char* event, const char* status, IPlayer* user, IObject* item) {
    if (startTime < 0.0f || startTime >= mAliveTime)
        return;
    logPackEvent(user, event, status, item);
    startTime = -1.0f;
}

void SoldierHealth::logPackUse(float timeStep, IPlayer* user, IObject* item) {
    if (packUseRecorded()) {
        endPackUse(mMedPackStartTime, "endMedPack", "medpack_status", user, item);
        endPackUse(mRepairPackStartTime, "endRepair", "repair_status", user, item);
    }
    mAliveTime += timeStep;
}

}  // namespace quor::tal2::world
