/*
 * Turns distance factors into level changes, holding the lowest level proposed until the next
 * decision frame.
 */
#include "rend/dx8/DistanceLod.h"

namespace quor::tal2::rend {

int DistanceLod::decide(float factor, unsigned int levelCount, unsigned int frame) {
    // A negative factor returns to level 0 at once, without waiting for the decision frame.
    if (factor < 0.0f) {
        if (mCurrentLod > 0) {
            mCurrentLod = 0;
            return 0;
        }
        return -1;
    }
    const unsigned int last = levelCount ? levelCount - 1 : 0;
    // Truncation favours detail: with 10 levels, a factor of 0.5 gives 4.5 and so level 4.
    const short candidate = factor > 1.0f ? short(last) : short(factor * float(last));
    if (candidate < mLodCandidate)
        mLodCandidate = candidate;
    if (frame < mNextLodFrame)
        return -1;
    mNextLodFrame = frame + kFramesBetweenDecisions;
    if (mCurrentLod == mLodCandidate) {
        mLodCandidate = kNone;
        return -1;
    }
    // With 10 levels, level 5 passes and level 6 is refused.
    if (levelCount - unsigned(mLodCandidate) < kLevelsToKeep)
        return -1;
    mCurrentLod = mLodCandidate;
    mLodCandidate = kNone;
    return mCurrentLod;
}

}  // namespace quor::tal2::rend
