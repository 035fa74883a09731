/*
 * Counts time in whole ticks and converts it to seconds on each update. All counters share one
 * frequency, which the base constructor fills before Timer divides by it.
 */
#include "core/Timer.h"

#include "platform/mac/Kernel.h"

namespace quor {

namespace {

std::int64_t gFrequency = 0;

}  // namespace

PerformanceCounter::PerformanceCounter() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    gFrequency = frequency.QuadPart;
}

std::int64_t PerformanceCounter::getFrequency() const { return gFrequency; }

std::int64_t PerformanceCounter::getCount() const {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

Timer::Timer() {
    mSecondsPerTick = 1.0 / static_cast<double>(getFrequency());
    reset(0.0);
}

void Timer::reset(double startTime) {
    mLastCount = getCount();
    // Needs mSecondsPerTick already set; at 1000 ticks a second, a startTime of 2.5 gives 2500.
    mElapsedTicks = static_cast<std::int64_t>(startTime / mSecondsPerTick);
    update();
}

void Timer::update() {
    std::int64_t now = getCount();
    std::int64_t ticks = now - mLastCount;
    mLastCount = now;
    // Summing integers keeps rounding errors from building up over many updates.
    mElapsedTicks += ticks;
    mDeltaTime = static_cast<double>(ticks) * mSecondsPerTick;
    mTotalTime = static_cast<double>(mElapsedTicks) * mSecondsPerTick;
}

}  // namespace quor
