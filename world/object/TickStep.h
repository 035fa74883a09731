#pragma once
// A frame update whose inputs change only with the simulation's ticks: it runs in the first frame after
// each tick, with the time of every frame since its last run, so the frames between two ticks cost nothing
// and the timers it drives still see all the time that passed.
#include "world/api/WorldPref.h"

#include <limits>

namespace quor::tal2::world {

class TickStep {
public:
    // Adds the frame's time; true when a tick came since the last step, with the time to step by.
    bool due(float frameTime, float& stepTime) {
        mPendingTime += frameTime;
        if (mSteppedTick == WorldPref::mTickCount)
            return false;
        mSteppedTick = WorldPref::mTickCount;
        stepTime = mPendingTime;
        mPendingTime = 0.0f;
        return true;
    }
    // The next frame steps whatever the clock says (the clock restarts with the map).
    void restart() {
        mSteppedTick = kNever;
        mPendingTime = 0.0f;
    }

private:
    static constexpr unsigned int kNever = std::numeric_limits<unsigned int>::max();
    unsigned int mSteppedTick = kNever;
    float mPendingTime = 0.0f;
};

}  // namespace quor::tal2::world
