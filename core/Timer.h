#pragma once
// High-resolution time: PerformanceCounter reads the platform counter and its frequency; Timer turns
// the ticks into seconds since its last update (delta) and since its reset (total). Nothing is clamped:
// a long pause gives a long delta.
#include <cstdint>

namespace quor {

class PerformanceCounter {
public:
    // Reads the counter frequency into the process-wide value.
    PerformanceCounter();

    std::int64_t getFrequency() const;
    std::int64_t getCount() const;
};

class Timer : public PerformanceCounter {
public:
    Timer();

    // Starts counting again from startTime seconds.
    void reset(double startTime);
    void update();
    double getDeltaTime() const { return mDeltaTime; }
    double getTotalTime() const { return mTotalTime; }

private:
    std::int64_t mLastCount = 0;
    std::int64_t mElapsedTicks = 0;
    double mDeltaTime = 0.0;
    double mTotalTime = 0.0;
    double mSecondsPerTick = 0.0;
};

}  // namespace quor
