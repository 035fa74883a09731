/*
 * Checks the profiler's bookkeeping: how names become ids, how nested starts build a tree of
 * nodes, how the stack of running timers and the minimum and maximum windows behave, and how
 * enabling, graphs and thread records work. A call site holds an id that begins as kNoId;
 * startTimer resolves it by name and pushes a node under the timer now running, and stopTimer
 * takes the innermost off again. Tests look into the tree through rootTimer, whose children are
 * indexed by timer id.
 */
#include "core/Profiler.h"

#include "tests/core/ManualProfilerClock.h"
#include "tests/fakes/RecordingProfilerGraph.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::tal2 {
namespace {

using tarvos::test::RecordingProfilerGraph;

// A profiler on a clock the test moves by hand, 1000 ticks per second (ticks are milliseconds).
class ProfilerTest : public ::testing::Test {
protected:
    // The graph factory and the list of rendered graphs are static, so without this they would
    // carry over into the next test.
    void TearDown() override {
        tarvos::test::installRecordingProfilerGraphs(false);
        RecordingProfilerGraph::rendered().clear();
    }
    static void at(std::uint64_t ticks) { test::ManualProfilerClock::at(ticks); }

    test::ManualProfilerClock mClock;
    // Acts as a call site reached for the first time: the id is looked up by name. The timer is
    // left running for the caller to stop; kNoId comes back if the table is full.
    unsigned start(const char* name) {
        unsigned id = Profiler::kNoId;
        p.startTimer(id, name);
        return id;
    }

    // Starts disabled. That only keeps global frames from counting; single timers are still
    // started and timed.
    Profiler p{false};
};

TEST_F(ProfilerTest, AFreshProfilerHoldsOnlyTheGlobalTimer) {
    EXPECT_EQ(p.timerCount(), 1u);
    EXPECT_EQ(p.listTimers(), "0   GlobalTimer                    enable(true), VTune(false)\n");
    EXPECT_EQ(p.report(0.0f, 16, true), "No profiling data available\n");
}

TEST_F(ProfilerTest, NamesResolveToIdsOnceAndAreShared) {
    unsigned siteA = Profiler::kNoId, siteB = Profiler::kNoId;
    p.startTimer(siteA, "Physics");
    // Id 0 belongs to the global timer, so the first name gets 1. The count of 3 below includes
    // the global one.
    EXPECT_EQ(siteA, 1u);
    p.stopTimer(siteA);
    p.startTimer(siteB, "Physics");  // another call site with the same name
    EXPECT_EQ(siteB, 1u);
    p.stopTimer(siteB);
    EXPECT_EQ(start("Sound"), 2u);
    EXPECT_EQ(p.timerCount(), 3u);
    unsigned unnamed = Profiler::kNoId;
    // A null name is accepted and stored as an empty one, with an id of its own.
    p.startTimer(unnamed, nullptr);
    EXPECT_EQ(unnamed, 3u);
    EXPECT_EQ(p.timerInfo(3).name, "");
}

TEST_F(ProfilerTest, OneIdUnderTwoParentsMakesTwoNodes) {
    unsigned outer = start("Outer");
    unsigned inner = start("Inner");
    p.stopTimer(inner);
    p.stopTimer(outer);
    EXPECT_EQ(start("Inner"), inner);
    p.stopTimer(inner);
    const Profiler::Timer& root = p.rootTimer();
    ASSERT_NE(root.children[outer], nullptr);
    ASSERT_NE(root.children[outer]->children[inner], nullptr);
    ASSERT_NE(root.children[inner], nullptr);
    EXPECT_NE(root.children[inner], root.children[outer]->children[inner]);
    // Two nodes carry this id. The one under Outer is found, ahead of the root's own child.
    EXPECT_EQ(p.findTimer(const_cast<Profiler::Timer*>(&root), inner), root.children[outer]->children[inner]);
    EXPECT_EQ(p.findTimer(const_cast<Profiler::Timer*>(&root), 0), &root);
    EXPECT_EQ(p.findTimer(nullptr, 0), nullptr);
}

TEST_F(ProfilerTest, StopEndsTheInnermostTimerUnlessItsIdIsDisabled) {
    unsigned a = start("A");
    unsigned b = start("B");
    at(7);
    // The id only decides whether the stop is allowed. B is innermost and ends with 7 ms, though
    // A's id was passed.
    p.stopTimer(a);  // any enabled id stops the innermost
    EXPECT_EQ(p.rootTimer().children[a]->children[b]->totalTime, 7u);
    EXPECT_EQ(p.stackDepth(), 1);

    p.disableTimer(b);
    // A is the innermost now and has to go on running.
    p.stopTimer(b);  // a disabled id stops nothing
    EXPECT_EQ(p.stackDepth(), 1);
    p.startTimer(b, "B");  // disabled before its start: neither started nor pushed
    EXPECT_EQ(p.stackDepth(), 1);
    EXPECT_EQ(p.rootTimer().children[a]->children[b]->callCount, 1u);
    p.stopTimer(a);
    EXPECT_EQ(p.stackDepth(), 0);
}

TEST_F(ProfilerTest, EveryThirtyStartsCloseAMinMaxWindow) {
    unsigned id = Profiler::kNoId;
    // Run n lasts n ms, so the thirty runs add up to 30 * 31 / 2 = 465 ms.
    for (std::uint64_t interval = 1; interval <= 30; ++interval) {
        at(100 * interval);
        p.startTimer(id, "Step");
        at(100 * interval + interval);
        p.stopTimer(id);
    }
    const Profiler::Timer& t = *p.rootTimer().children[id];
    // The longest run, the thirtieth, is in the sum, so the window closes once that run has
    // stopped. Its extremes, 1 and 30, are added to the sums, and minTime and maxTime return to
    // their starting values for the next window.
    EXPECT_EQ(t.sumMinTime, 1u);
    EXPECT_EQ(t.sumMaxTime, 30u);
    EXPECT_EQ(t.minTime, 10000000u);
    EXPECT_EQ(t.maxTime, 0u);
    EXPECT_EQ(t.totalTime, 465u);
    EXPECT_EQ(t.callCount, 30u);
}

TEST_F(ProfilerTest, EnablingTakesEffectAtTheNextFrameStartAndDisablingAtOnce) {
    p.setEnable(true);
    EXPECT_FALSE(p.getEnable());
    // The request is still pending, so this stop ends no frame.
    p.stopGlobalTimer();
    EXPECT_EQ(p.frameCount(), 0u);
    p.startGlobalTimer();
    EXPECT_TRUE(p.getEnable());
    at(16);
    p.stopGlobalTimer();
    EXPECT_EQ(p.frameCount(), 1u);
    EXPECT_EQ(p.rootTimer().totalTime, 16u);

    // A timer left open shows that disabling empties the stack at once; a start without its stop
    // would otherwise remain on it.
    start("Open");
    p.setEnable(false);
    EXPECT_FALSE(p.getEnable());
    EXPECT_EQ(p.stackDepth(), 0);
    p.startGlobalTimer();
    p.stopGlobalTimer();
    // The start and stop above ran while disabled and added no frame.
    EXPECT_EQ(p.frameCount(), 1u);
    p.clearTimers();
    EXPECT_EQ(p.frameCount(), 0u);
    EXPECT_EQ(p.rootTimer().totalTime, 0u);
    // The minimum is reset to a large value, not to 0, so that the next frame can lower it.
    EXPECT_EQ(p.rootTimer().minTime, 100000000000u);
}

TEST_F(ProfilerTest, NamesAreFoundByTheirFirstLettersInAnyCase) {
    start("RenderScene");
    start("RenderHud");
    // Both names begin this way; the lowest id wins.
    EXPECT_EQ(p.getIdFromName("render"), 1u);
    EXPECT_EQ(p.getIdFromName("RENDERH"), 2u);
    EXPECT_EQ(p.getIdFromName(""), 0u);
    EXPECT_EQ(p.getIdFromName("Sound"), Profiler::kNoId);
    // A search text longer than the name doesn't match, even if the whole name agrees with its
    // beginning.
    EXPECT_EQ(p.getIdFromName("RenderHudX"), Profiler::kNoId);
    p.disableTimerFromName("rEnDeRh");
    EXPECT_FALSE(p.timerInfo(2).enabled);
    p.disableTimerFromName("Sound");  // nothing begins with it
    p.enableVTuneForTimerFromName("renderS");
    EXPECT_EQ(p.listTimers(),
        "0   GlobalTimer                    enable(true), VTune(false)\n"
        "1   RenderScene                    enable(true), VTune(true)\n"
        "2   RenderHud                      enable(false), VTune(false)\n");
    p.disableAllTimers();
    // All 256 slots are switched, the global timer and those not yet in use included.
    EXPECT_FALSE(p.timerInfo(0).enabled);
    EXPECT_FALSE(p.timerInfo(255).enabled);
    p.enableAllTimers();
    EXPECT_TRUE(p.timerInfo(200).enabled);
    // Neither id belongs to a timer: 512 is past the table and 7 is an unused slot. The calls only
    // have to be harmless.
    p.enableTimer(512);
    p.disableVTuneForTimer(7);
}

TEST_F(ProfilerTest, GraphsAreMadeByTheRendererAndFedAtEachStop) {
    unsigned id = start("Draw");
    p.stopTimer(id);
    p.enableGraphForTimer(id, 2.0f, 1.0f, 0.0f, 0.0f);  // no renderer: no graph
    EXPECT_TRUE(RecordingProfilerGraph::made().empty());

    tarvos::test::installRecordingProfilerGraphs(true);
    p.enableGraphForTimer(id, 2.0f, 0.5f, 1.0f, 2.0f);
    ASSERT_EQ(RecordingProfilerGraph::made().size(), 1u);
    RecordingProfilerGraph& g = *RecordingProfilerGraph::made()[0];
    EXPECT_EQ(g.sampleCount, 200);
    EXPECT_EQ(g.rectangle.left, 0);
    EXPECT_EQ(g.rectangle.top, 200);
    EXPECT_EQ(g.rectangle.right, 600);
    EXPECT_EQ(g.rectangle.bottom, 400);
    // Each component is multiplied by 255 and cut to a byte: 0.5 gives 127, 1 gives 255, and 2
    // gives 510, of which 510 - 256 = 254 remains. All three colours are the same.
    ProfilerGraph::Colour colour{127, 255, 254, 255};
    EXPECT_EQ(g.colours, (std::vector<ProfilerGraph::Colour>{colour, colour, colour}));
    EXPECT_EQ(g.minY, 0.0f);
    EXPECT_EQ(g.maxY, 20.0f);
    EXPECT_TRUE(g.minMaxShown);
    // A second request for the same timer is ignored, so the scale stays 2, as the samples below
    // show.
    p.enableGraphForTimer(id, 5.0f, 0, 0, 0);  // already has one
    EXPECT_EQ(RecordingProfilerGraph::made().size(), 1u);

    at(100);
    p.startTimer(id, "Draw");
    at(103);
    p.stopTimer(id);
    // The leading 1 was there before this run; the stop adds the second sample.
    EXPECT_EQ(g.samples, (std::vector<float>{1.0f, 6.0f}));  // scale 2 x 3 ms

    p.enableGraphForTimer(0, 1.0f, 0, 0, 1);  // the root's graph gets no samples from the frame
    p.setEnable(true);
    p.startGlobalTimer();
    p.stopGlobalTimer();
    ASSERT_EQ(RecordingProfilerGraph::made().size(), 2u);
    // Only the initial sample is present, even though a whole frame has run.
    EXPECT_EQ(RecordingProfilerGraph::made()[1]->samples, std::vector<float>{1.0f});

    Profiler::drawGraph();
    // The graph made second is rendered first.
    EXPECT_EQ(RecordingProfilerGraph::rendered(),
        (std::vector<RecordingProfilerGraph*>{RecordingProfilerGraph::made()[1], &g}));
    // The graph leaves made() here, so g must not be used from this point on.
    p.disableGraphForTimer(id);
    EXPECT_EQ(RecordingProfilerGraph::made().size(), 1u);
    p.enableGraphForTimer(77, 1.0f, 0, 0, 0);  // no such timer
    EXPECT_EQ(RecordingProfilerGraph::made().size(), 1u);
}

TEST_F(ProfilerTest, ThreadsAreRecordedOncePerHandle) {
    p.registerThread(0x10, 5, "Net");
    // The handle is the key: registering it again replaces name and thread id instead of adding a
    // record. Removing an unknown handle does nothing.
    p.registerThread(0x10, 6, "Resolver");
    p.unregisterThread(0x99);
    ASSERT_EQ(p.threadInfos().size(), 1u);
    const Profiler::ThreadInfo& info = p.threadInfos().at(0x10);
    EXPECT_EQ(info.name, "Resolver");
    EXPECT_EQ(info.threadId, 6u);
    EXPECT_EQ(info.minUserTime, 10000000000u);
    EXPECT_EQ(info.minKernelTime, 10000000000u);
    p.clearTimers();
    // Clearing sets other starting minimums than registering does. The kernel value, 10^19, fits
    // only an unsigned 64-bit integer.
    EXPECT_EQ(p.threadInfos().at(0x10).minUserTime, 1000000000000000000u);
    EXPECT_EQ(p.threadInfos().at(0x10).minKernelTime, 10000000000000000000u);
    p.unregisterThread(0x10);
    EXPECT_TRUE(p.threadInfos().empty());
}

TEST_F(ProfilerTest, TheTimerTableAndTheStackStayWithinTheirBounds) {
    tarvos::test::DebugCapture capture;
    // 255 names and the global timer fill the table of 256. Each is stopped at once, so the stack
    // stays empty.
    for (int i = 1; i < 256; ++i) {
        unsigned id = start(("T" + std::to_string(i)).c_str());
        p.stopTimer(id);
    }
    EXPECT_EQ(p.timerCount(), 256u);
    EXPECT_EQ(start("OneTooMany"), Profiler::kNoId);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Profiler: no room for timer \"OneTooMany\", all 256 are in use"});
    // Ids outside the table must be turned away before they are used as an index.
    p.stopTimer(300);
    p.stopTimer(Profiler::kNoId);

    unsigned ids[20];
    // These names already have ids, so the full table doesn't stand in the way; the limit met here
    // is that of the stack.
    for (int depth = 0; depth < 20; ++depth)
        ids[depth] = start(("T" + std::to_string(depth + 1)).c_str());
    EXPECT_EQ(p.stackDepth(), 15);
    // Twenty stops against a depth of 15: the surplus ones must not take the depth below 0.
    for (int depth = 19; depth >= 0; --depth)
        p.stopTimer(ids[depth]);
    EXPECT_EQ(p.stackDepth(), 0);
    // T1 was started once while filling the table and once at the bottom of the deep stack.
    EXPECT_EQ(p.rootTimer().children[ids[0]]->callCount, 2u);
    p.stopTimer(ids[0]);  // unmatched: nothing runs
    EXPECT_EQ(p.stackDepth(), 0);
    EXPECT_EQ(p.rootTimer().children[ids[0]]->callCount, 2u);
}

}  // namespace
}  // namespace quor::tal2
