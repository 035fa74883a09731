// The server program's figures (the frame rate over the frames recorded, the load) and the status screen around
// an error's message box, also one that its own update brings.
#include "game/app/MainLoop.h"
#include "game/app/ServerFigures.h"
#include "game/app/SetupLoop.h"
#include "tests/game/app/SetupFixture.h"

namespace tarvos::test {
namespace {

class ServerFigures : public SetupFixture {
protected:
    quor::gw::MainLoop& frames() { return setup().getLoop().frames(); }
};

TEST_F(ServerFigures, TheFrameRateAveragesOnlyTheFramesRecordedSoFar) {
    EXPECT_EQ(quor::gw::averageFps(frames().getFrameTimes()), 0.0f) << "none yet: no infinite rate";
    frames().recordFrameTime(0.25f);
    EXPECT_EQ(quor::gw::averageFps(frames().getFrameTimes()), 4.5f) << "floor(1 / t) + 0.5, t of one frame";
    frames().recordFrameTime(0.5f);
    frames().recordFrameTime(0.75f);
    // The three times add up to 1.5 over three frames, so t is 0.5 and the result is floor(2) +
    // 0.5.
    EXPECT_EQ(quor::gw::averageFps(frames().getFrameTimes()), 2.5f);
    // Past the ring's 200 the oldest go.
    for (int i = 0; i < 200; ++i)
        frames().recordFrameTime(0.0625f);
    // 1 / 0.0625 is 16, which gives 16.5. Were even one of the three earlier, longer times still
    // counted, the mean would exceed 0.0625 and the result would drop to 15.5 or less.
    EXPECT_EQ(quor::gw::averageFps(frames().getFrameTimes()), 16.5f);
    EXPECT_EQ(frames().getFrameTimes().recorded, 200);
}

TEST_F(ServerFigures, TheLoadIsTheMeanOfItsHundredEntries) {
    EXPECT_EQ(setup().getAverageCPUToSleepRatio(), 0.0f);
    // Unlike the frame rate, the divisor stays 100 with fewer entries recorded: 50 times 0.5 is
    // 25, and 25 / 100 is 0.25.
    for (int i = 0; i < 50; ++i)
        frames().recordFrameLoad(0.5f);
    EXPECT_EQ(setup().getAverageCPUToSleepRatio(), 0.25f);
    for (int i = 0; i < 100; ++i)
        frames().recordFrameLoad(0.75f);
    EXPECT_EQ(setup().getAverageCPUToSleepRatio(), 0.75f);
}

TEST_F(ServerFigures, TheStatusScreenComesBackAfterAnErrorsMessageBox) {
    setup().statusScreen().displayErrorWindow("before the screen");
    EXPECT_EQ(setup().statusScreen().monitor(), nullptr) << "none made before the world is up";
    // The frame returns false so that the loop ends after it; the box for "boom" therefore appears
    // once.
    loop.frame = [this] {
        setup().statusScreen().displayErrorWindow("boom");
        return false;
    };
    ASSERT_TRUE(setup().start("+dedicated 1"));
    // The server program takes its screen down before the box and makes a new one after it; the
    // last delete belongs to the end of the run. The game program shows the boxes alone.
    const CallLog expected = kServerBuild ? CallLog{"shell.messageBox before the screen", "shell.createStatusMonitor",
                                                "statusMonitor.delete", "shell.messageBox boom",
                                                "shell.createStatusMonitor", "statusMonitor.delete"}
                                          : CallLog{"shell.messageBox before the screen", "shell.messageBox boom"};
    EXPECT_EQ(logOf({"shell.messageBox", "shell.createStatusMonitor", "statusMonitor.delete"}), expected);
}

TEST_F(ServerFigures, AnErrorBoxThatTheScreensOwnUpdateBringsLeavesThatScreenInPlace) {
    if (!kServerBuild)
        GTEST_SKIP() << "only the server program has a status screen";
    // A line typed on the screen whose error shows a box, while the screen is being updated.
    shell.statusUpdate = [this] { setup().statusScreen().displayErrorWindow("typed"); };
    // The hook above runs inside the monitor's own update, so taking the monitor down for the box
    // would destroy an object whose call is still running. The second update shows that the same
    // screen goes on working.
    loop.frame = [this] {
        setup().statusScreen().update();
        setup().statusScreen().update();
        return false;
    };
    ASSERT_TRUE(setup().start("+dedicated 1"));
    // The prefix with the dot takes in the updates as well as the delete. No delete or create
    // stands around either box.
    EXPECT_EQ(logOf({"shell.messageBox", "shell.createStatusMonitor", "statusMonitor."}),
        (CallLog{"shell.createStatusMonitor", "statusMonitor.update", "shell.messageBox typed", "statusMonitor.update",
            "shell.messageBox typed", "statusMonitor.delete"}));
}

}  // namespace
}  // namespace tarvos::test
