// The frames both programs run: pacing on the exact clock, the dedicated sleep, the game update with and
// without ticks, the paused game, a pending pause; and the server program's own frame.
#include "tests/game/app/LoopFixture.h"
#include "world/api/WorldPref.h"

namespace tarvos::test {
namespace {

using quor::tal2::WorldPref;

class MainLoop : public LoopFixture {
protected:
    // A frame whose pacing ends at the start and whose work takes that long.
    bool frameWithWork(double start, double work) {
        clock.queued = {start, start + work};
        clock.now = start + work;
        return frames().mainLoop();
    }
};

TEST_F(MainLoop, PacingSleepsToThePeriodsEndOnlyWhenItHasNotPassed) {
    // Limit 100: a frame of 12 ms is longer than the period, the next starts at once.
    ASSERT_TRUE(frameAt(0.012));
    EXPECT_DOUBLE_EQ(frames().getFrameStart(), 0.012);
    EXPECT_FLOAT_EQ(frames().getFrameTime(), 0.012f);
    EXPECT_FLOAT_EQ(WorldPref::mFrameTime, 0.012f);
    EXPECT_TRUE(sleptUntil.empty()) << "a late frame does not sleep";
    // A frame of 4 ms sleeps to 50 us before 10 ms have passed, then reads the clock until then.
    clock.queued = {0.016, 0.018, 0.021, 0.0225};
    clock.now = 0.0225;
    ASSERT_TRUE(frames().mainLoop());
    EXPECT_DOUBLE_EQ(frames().getFrameStart(), 0.0225);
    EXPECT_FLOAT_EQ(frames().getFrameTime(), 0.0105f);
    EXPECT_FLOAT_EQ(WorldPref::mFrameTime, 0.0105f);
    EXPECT_EQ(sleptUntil, std::vector<double>{0.022 - 50e-6});
    EXPECT_TRUE(sleeps.empty()) << "only dedicated mode sleeps whole milliseconds";
    // Woken within the last 50 us, the frame only reads the clock.
    sleptUntil.clear();
    clock.queued = {0.0225 + 0.01 - 40e-6, 0.0325};
    clock.now = 0.0325;
    ASSERT_TRUE(frames().mainLoop());
    EXPECT_TRUE(sleptUntil.empty());
}

TEST_F(MainLoop, DedicatedModeSleepsAfterTheFramesWork) {
    // The game program until 90 % of the period, in whole milliseconds; the server program to 50 us before the
    // period's end, on the exact clock.
    setup().mode().setDedicated(true);
    setup().setLockFps(60.0f);
    const double period = 1.0 / 60.0;
    struct Case {
        double work;
        std::vector<unsigned int> gameSleeps;
        bool serverSleeps;
    } cases[] = {
        {0.0025, {12}, true},  // 1000 x (1/60 - 0.1/60 - 0.0025) = 12.5
        {0.9 / 60.0, {}, true},
        {period - 60e-6, {}, true},
        {period - 40e-6, {}, false},
        {period + 0.001, {}, false},
    };
    double start = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        sleeps.clear();
        sleptUntil.clear();
        start += 1.0;
        ASSERT_TRUE(frameWithWork(start, c.work));
        EXPECT_EQ(sleeps, kServerBuild ? std::vector<unsigned int>{} : c.gameSleeps);
        EXPECT_EQ(sleptUntil,
            kServerBuild && c.serverSleeps ? std::vector<double>{start + period - 50e-6} : std::vector<double>{});
    }
}

TEST_F(MainLoop, AServerGameIsUpdatedEveryFrameAClientOnlyWithTicks) {
    double time = 0.0;
    for (bool server : {true, false}) {
        SCOPED_TRACE(server);
        log.clear();
        useGame(server, 1);
        time += 0.012;
        ASSERT_TRUE(frameAt(time)) << "no tick due yet";
        EXPECT_EQ(logOf({"game.update"}), server ? CallLog{"game.update 0"} : CallLog{});
    }
    // Two and a half ticks later two are due: the objects' states are kept, then the game runs both.
    setup().getLoop().createThreadedInput(30.0f, 1024);
    log.clear();
    ASSERT_TRUE(frameAt(2.5 / 30.0));
    EXPECT_EQ(logOf({"game.update", "render.storeObjectStateOfVisibleObjects"}),
        (CallLog{"render.storeObjectStateOfVisibleObjects", "game.update 2"}));
}

TEST_F(MainLoop, APausedGameIsUpdatedButItsObjectsGetNoFrameUpdates) {
    for (int status : {1, 4}) {
        SCOPED_TRACE(status);
        log.clear();
        useGame(true, status);
        ASSERT_TRUE(frameAt(0.02 * status));
        EXPECT_EQ(logOf({"game.update"}).size(), 1u);
        EXPECT_EQ(logOf({"objects.handleFrameUpdates"}).size(), status == 4 ? 0u : 1u);
    }
}

TEST_F(MainLoop, APendingPauseIsAppliedAtTheEndOfTheFrame) {
    frames().setPauseRequest(true, false);
    ASSERT_TRUE(frameAt(0.02));
    EXPECT_EQ(logOf({"content.toggleGamePause"}), CallLog{"content.toggleGamePause 0"});
}

TEST_F(MainLoop, TheQuitFlagEndsTheLoop) {
    setup().setQuit(true);
    EXPECT_FALSE(frameAt(0.02));
}

TEST_F(MainLoop, TheServerFramePollsTheQuitRequestFirst) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game application polls its quit event";
    setup().mode().setDedicated(true);
    shell.quit = true;
    EXPECT_FALSE(frames().mainLoop());
    EXPECT_TRUE(setup().getQuit());
    EXPECT_EQ(clock.reads, 0) << "no pacing";
}

TEST_F(MainLoop, TheServerFrameFillsTheFrameTimeAndLoadRings) {
    if (!kServerBuild)
        GTEST_SKIP() << "only the server program keeps the rings";
    setup().mode().setDedicated(true);
    setup().setLockFps(50.0f);
    // Frames ending at 0.1 and 0.3 s, each with 4.5 ms of work: 22.5 % of the period.
    for (double start : {0.1, 0.3})
        ASSERT_TRUE(frameWithWork(start, 0.0045));
    EXPECT_EQ(logOf({"frontEnd.updateLobby"}).size(), 2u);
    const auto& times = frames().getFrameTimes();
    EXPECT_EQ(times.next, 2);
    EXPECT_FLOAT_EQ(times.values[0], 0.1f);
    EXPECT_FLOAT_EQ(times.values[1], 0.2f);
    const auto& loads = frames().getFrameLoads();
    EXPECT_EQ(loads.next, 2);
    EXPECT_NEAR(loads.values[0], 0.225f, 1e-4);
    EXPECT_NEAR(loads.values[1], 0.225f, 1e-4);
    EXPECT_EQ(sleptUntil, (std::vector<double>{0.1 + 0.02 - 50e-6, 0.3 + 0.02 - 50e-6}))
        << "to the period's end less the poll";
}

TEST_F(MainLoop, TheServerWokenAtItsDeadlineReadsTheClockForTheLast50MicrosecondsOnly) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game application's dedicated mode sleeps whole milliseconds";
    setup().mode().setDedicated(true);
    setup().setLockFps(60.0f);
    const double period = 1.0 / 60.0;
    ASSERT_TRUE(frameWithWork(1.0, 0.0));
    // A microsecond a read, from the deadline it slept to.
    clock.now = 1.0 + period - 50e-6;
    clock.step = 1e-6;
    clock.reads = 0;
    ASSERT_TRUE(frames().mainLoop());
    EXPECT_LE(clock.reads, 60);
    EXPECT_GE(frames().getFrameStart(), 1.0 + period);
    EXPECT_LT(frames().getFrameStart(), 1.0 + period + 2e-6);
}

TEST_F(MainLoop, TheServerCountsOnlyWholeTickLengths) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game application counts the threaded input's samples";
    const double tick = 1.0 / 30.0;
    struct Step {
        double time;
        int ticks;
    } steps[] = {{0.5 * tick, 0}, {2.5 * tick, 2}, {3.2 * tick, 1}, {3.9 * tick, 0}};
    for (const Step& step : steps) {
        clock.now = step.time;
        input().updateInputs();
        EXPECT_EQ(input().getTicksDue(), step.ticks) << step.time / tick;
    }
}

}  // namespace
}  // namespace tarvos::test
