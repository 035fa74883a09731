/*
 * Compares the game time with a stored due time and moves that time forward whenever it fires.
 */
#include "game/ai/plan/BAPConTime.h"

#include "game/ai/world/InformationPlugIn.h"

namespace quor::gw::ai {

constinit MemoryPool BAPConTime::s_pool(sizeof(BAPConTime), 10);

BAPConTime::BAPConTime(float period, bool driftFree, bool startAtConstruction)
    : mNextTime(aiGameTime() + period), mPeriod(period), mStarted(startAtConstruction), mDriftFree(driftFree) {}

bool BAPConTime::evaluate(Bot*) {
    const float now = aiGameTime();
    if (!mStarted) {
        mNextTime = now + mPeriod;
        mStarted = true;
    }
    if (now < mNextTime)
        return false;
    // With a period of 5, due at 10 but evaluated at 12, the drift-free timer is next due at 15
    // and the other at 17.
    mNextTime = (mDriftFree ? mNextTime : now) + mPeriod;
    return true;
}

}  // namespace quor::gw::ai
