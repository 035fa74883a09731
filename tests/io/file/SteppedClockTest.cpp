// The stepped game clock of a scripted run: it stands in the exact clock's slot, stands still within a frame and
// moves on by its step at each frame's start; the real clock goes on for what keeps real time.
#include "io/file/SteppedClock.h"
#include "io/file/System.h"
#include "tests/fakes/FakeClock.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::io::exactTime;
using quor::tal2::io::SteppedClock;

TEST(SteppedClock, StandsStillWithinAFrameAndMovesByItsStepAtEachFrameStart) {
    FakeClock real;
    real.now = 100.0, real.step = 0.5;
    {
        SteppedClock clock(1.0 / 60.0);
        EXPECT_EQ(SteppedClock::step(), 1.0 / 60.0);
        EXPECT_EQ(exactTime(), 0.0);
        EXPECT_EQ(exactTime(), 0.0) << "read twice in a frame";
        for (int frame = 1; frame <= 600; ++frame)
            SteppedClock::advance();
        // A product of the frames and the step, the same however many frames came before.
        EXPECT_EQ(exactTime(), 600 * (1.0 / 60.0));
        // What keeps real time reads the real clock, not the test's.
        EXPECT_GT(SteppedClock::realTime(), 0.0);
        EXPECT_NE(SteppedClock::realTime(), 100.0);
        // A second clock installs nothing while one is there.
        SteppedClock second(0.5);
        SteppedClock::advance();
        EXPECT_EQ(exactTime(), 601 * (1.0 / 60.0));
    }
    // Gone, it puts back the clock it replaced.
    EXPECT_EQ(SteppedClock::step(), 0.0);
    EXPECT_EQ(exactTime(), 100.0);
    EXPECT_EQ(SteppedClock::realTime(), 100.5) << "without a stepped clock, the exact clock (the test's)";
}

TEST(SteppedClock, AStepThatIsNotAboveZeroInstallsNothing) {
    FakeClock real;
    real.now = 7.0;
    for (double step : {0.0, -1.0 / 60.0}) {
        SteppedClock clock(step);
        SteppedClock::advance();
        EXPECT_EQ(SteppedClock::step(), 0.0) << step;
        EXPECT_EQ(exactTime(), 7.0) << step;
    }
}

}  // namespace
}  // namespace tarvos::test
