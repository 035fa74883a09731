/*
 * Checks how loading progress is turned into a percentage, with and without an expected byte
 * count, and how the load callback is driven until it is removed. Plain counting functions stand
 * in for the callback and the sleep, so nothing really waits. A last test covers the timer's start
 * value and update.
 */
#include "core/LoadStat.h"
#include "core/Timer.h"

#include <gtest/gtest.h>

namespace quor::tal2 {
namespace {

// Global because the hooks are plain functions with no access to the fixture; the fixture sets
// both counters to zero for each test.
int gCallbacks = 0;
int gSleeps = 0;
void countCallback() { ++gCallbacks; }
void countSleep(unsigned int) { ++gSleeps; }

struct LoadStatTest : ::testing::Test {
    LoadStatTest() {
        gCallbacks = gSleeps = 0;
        LoadStat::setSleepFunction(countSleep);
    }
    // The sleep function is shared by all LoadStat objects, so it would stay installed after this
    // test.
    ~LoadStatTest() override { LoadStat::setSleepFunction(nullptr); }
    LoadStat stat;
};

TEST_F(LoadStatTest, PercentOfExpectedBytes) {
    struct Case {
        unsigned int expected, read;
        // 950 of 1000 gives 95, but 960 already counts as full. The case with 1200 has to come
        // last, as it raises the expected count checked below.
        float percent;
    } cases[] = {{1000, 960, 100.0f}, {1000, 500, 50.0f}, {1000, 950, 95.0f}, {1000, 1200, 100.0f}};
    for (const Case& c : cases) {
        stat.mExpectedBytes = c.expected;
        stat.mBytesRead = c.read;
        EXPECT_FLOAT_EQ(stat.getLoadPercent(), c.percent) << c.read;
    }
    EXPECT_EQ(stat.mExpectedBytes, 1200u);  // caught up with the bytes read
}

TEST_F(LoadStatTest, WithoutEstimateCountsInStepsOfFour) {
    // Each call moves the progress on by 4, so asking has a side effect: call 25 gives 100, the
    // next one 0.
    for (int i = 1; i <= 25; ++i)
        EXPECT_FLOAT_EQ(stat.getLoadPercent(), 4.0f * i);
    EXPECT_FLOAT_EQ(stat.getLoadPercent(), 0.0f);
    EXPECT_FLOAT_EQ(stat.getLoadPercent(), 4.0f);
    stat.resetLoadStats();
    EXPECT_FLOAT_EQ(stat.getLoadPercent(), 4.0f);
}

TEST_F(LoadStatTest, CallbackTracksFilesAndFinishesAtFullPercent) {
    // Without a callback the file name is not recorded, and unregistering does not sleep.
    stat.setCurrentFile("a.con");
    EXPECT_EQ(stat.mCurrentFile, "");
    stat.unregisterLoadCallback();
    EXPECT_EQ(gSleeps, 0);

    stat.mLoadCallback = countCallback;
    stat.setCurrentFile("b.con");
    EXPECT_EQ(stat.mCurrentFile, "b.con");
    stat.addBytesRead(300);
    EXPECT_EQ(gCallbacks, 1);
    stat.mExpectedBytes = 1000;
    stat.unregisterLoadCallback();
    // One call came from loading and five from unregistering, each of the five with a sleep.
    EXPECT_EQ(gCallbacks, 6);
    EXPECT_EQ(gSleeps, 5);
    EXPECT_EQ(stat.mLoadCallback, nullptr);
    // The expected count becomes the 300 bytes really read, which makes the percentage 100.
    EXPECT_EQ(stat.mExpectedBytes, 300u);
    EXPECT_FLOAT_EQ(stat.getLoadPercent(), 100.0f);
    stat.resetLoadStats();
    EXPECT_EQ(stat.mBytesRead, 0u);
    EXPECT_FLOAT_EQ(stat.getLoadPercent(), 4.0f);
}

TEST(Timer, ResetStartsTheTotalAtTheGivenTime) {
    quor::Timer timer;
    EXPECT_GT(timer.getFrequency(), 0);
    timer.reset(2.5);
    // The wide tolerance leaves room for the time that passes between the two calls.
    EXPECT_NEAR(timer.getTotalTime(), 2.5, 0.5);
    EXPECT_GE(timer.getDeltaTime(), 0.0);
    EXPECT_LT(timer.getDeltaTime(), 0.5);
    double before = timer.getTotalTime();
    timer.update();
    EXPECT_NEAR(timer.getTotalTime(), before + timer.getDeltaTime(), 1e-9);
}

}  // namespace
}  // namespace quor::tal2
