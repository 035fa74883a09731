#pragma once
// The exact clock for tests of timing: install it in io::exactTime for as long as it lives. Each read
// answers the next of the times queued, or else the current time, which then moves on by the step. A clock
// read a million times fails the test and jumps far ahead, so that a wait on it ends.
#include "io/file/System.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <deque>

namespace tarvos::test {

class FakeClock {
public:
    FakeClock() { sInstance = this; }
    ~FakeClock() { sInstance = nullptr; }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    double now = 0.0;
    double step = 0.0;
    std::deque<double> queued;
    int reads = 0;

private:
    static double read() {
        FakeClock& clock = *sInstance;
        if (++clock.reads == kReadLimit) {
            ADD_FAILURE() << "the clock was read " << kReadLimit << " times";
            clock.now += 1e6;
        }
        if (!clock.queued.empty()) {
            clock.now = clock.queued.front();
            clock.queued.pop_front();
            return clock.now;
        }
        const double time = clock.now;
        clock.now += clock.step;
        return time;
    }
    static constexpr int kReadLimit = 1000000;
    static inline FakeClock* sInstance = nullptr;
    ScopedSlot<double (*)()> mSlot{quor::tal2::io::exactTime, &FakeClock::read};
};

}  // namespace tarvos::test
