// The frame-rate counter: its figures over the frame-time ring, its six texts, its graph, and the average
// frame rate of the matchmaking replies.
#include "tests/game/view/OverlayFixture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;

class FrameRate : public OverlayFixture {
protected:
    // Draws the counter once per frame time; the last call's lines.
    Lines countFrames(const std::vector<float>& times) {
        for (float seconds : times) {
            drawn();
            frameTime(seconds);
            overlays().drawFPS();
        }
        return drawn();
    }
};

TEST(FrameTimeFigures, TheWalkGoesBackFromTheNewestFrameToTheOneThatPassesFiveSeconds) {
    struct Case {
        const char* name;
        std::vector<float> times;
        int samples;
        float average, minimum, maximum, spread;
    };
    const Case cases[] = {
        {"no frame yet", {}, 0, 0, 0, 0, 0},
        {"every frame", {0.01f, 0.02f, 0.04f, 0.02f}, 4, 0.0225f, 0.01f, 0.04f, 300.0f},
        // 2 + 3 is not past 5 s; the 1 s frame before them is the one that passes it.
        {"back to the frame that passes 5 s", {4.0f, 1.0f, 3.0f, 2.0f}, 3, 2.0f, 1.0f, 3.0f, 200.0f},
        {"a frame longer than 5 s alone", {0.02f, 0.02f, 6.0f}, 1, 6.0f, 6.0f, 6.0f, 0.0f},
        {"a frame of no time gives no spread", {0.0f, 0.02f}, 2, 0.01f, 0.0f, 0.02f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quor::gw::ValueRing<200> ring;
        for (float seconds : c.times)
            ring.push(seconds);
        const quor::gw::FrameTimeFigures f = quor::gw::frameTimeFigures(ring);
        EXPECT_EQ(f.samples, c.samples);
        EXPECT_FLOAT_EQ(f.average, c.average);
        EXPECT_FLOAT_EQ(f.minimum, c.minimum);
        EXPECT_FLOAT_EQ(f.maximum, c.maximum);
        EXPECT_FLOAT_EQ(f.spread, c.spread);
    }
}

TEST_F(FrameRate, TheCounterShowsTheLastFrameTheRecentOnesAndTheirSpreadInSixTexts) {
    EXPECT_EQ(countFrames({0.01f, 0.02f, 0.04f, 0.02f}),
        (Lines{"4,4 FPS: 50.0", "74,4 44.4", "120,4 (25.0, 100.0, 300.0%)", "4,24 MSF: 20.0", "74,24 22.5",
            "120,24 (40.0, 10.0, 300.0%)"}));
    EXPECT_EQ(frameTimes().recorded, 4);
    EXPECT_EQ(countFrames({6.0f}),
        (Lines{"4,4 FPS: 0.2", "74,4 0.2", "120,4 (0.2, 0.2, 0.0%)", "4,24 MSF: 6000.0", "74,24 6000.0",
            "120,24 (6000.0, 6000.0, 0.0%)"}));
}

TEST_F(FrameRate, BeforeAnyFrameTookTimeNothingIsInfinite) {
    // The ring's unused entries are no frames, and a frame of no time has no rate.
    EXPECT_EQ(countFrames({0.0f}), (Lines{"4,4 FPS: 0.0", "74,4 0.0", "120,4 (0.0, 0.0, 0.0%)", "4,24 MSF: 0.0",
                                        "74,24 0.0", "120,24 (0.0, 0.0, 0.0%)"}));
    EXPECT_EQ(countFrames({0.05f}), (Lines{"4,4 FPS: 20.0", "74,4 40.0", "120,4 (20.0, 0.0, 0.0%)",
                                         "4,24 MSF: 50.0", "74,24 25.0", "120,24 (50.0, 0.0, 0.0%)"}));
}

TEST_F(FrameRate, TheRingWrapsAndTheWalkGoesBackAcrossItsStart) {
    std::vector<float> times(203, 0.1f);
    times[201] = 0.2f;  // written at index 1
    times[202] = 0.45f;  // at index 2
    countFrames(times);
    EXPECT_EQ(frameTimes().recorded, 200);
    const quor::gw::FrameTimeFigures figures = quor::gw::frameTimeFigures(frameTimes());
    // 0.45 + 0.2 and then 44 frames of 0.1 s (the first at index 0, the rest from index 199 down) pass 5 s.
    EXPECT_EQ(figures.samples, 46);
    EXPECT_FLOAT_EQ(figures.maximum, 0.45f);
    EXPECT_FLOAT_EQ(figures.minimum, 0.1f);
    EXPECT_FLOAT_EQ(figures.spread, 350.0f);
}

TEST_F(FrameRate, TheStatisticsAndTheFrameRateTogetherDrawTheCounterOnce) {
    quor::gw::RenderSetup& render = overlays();
    frameTime(0.02f);
    render.setShowFPS(true);
    render.setShowStats(true);
    render.drawStatsAndFps();
    EXPECT_EQ(frameTimes().recorded, 1);
    EXPECT_EQ(drawnWith("4,4 FPS").size(), 1u);
    render.setShowStats(false);
    render.drawStatsAndFps();
    EXPECT_EQ(frameTimes().recorded, 2);
    EXPECT_EQ(drawnWith("4,4 FPS").size(), 1u);
    render.setShowFPS(false);
    render.drawStatsAndFps();
    EXPECT_EQ(frameTimes().recorded, 2);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(FrameRate, TheMatchmakingAverageCountsOnlyRecordedFramesAndRecordsTheFrameToo) {
    quor::gw::RenderSetup& render = overlays();
    // Before any frame took time there is no rate, and none is infinite.
    EXPECT_EQ(render.getAverageFps(), 0.0f);
    EXPECT_EQ(frameTimes().recorded, 1);
    frameTime(0.02f);
    render.drawFPS();
    // The frame of no time, then this one twice: the counter and the reply each recorded it.
    EXPECT_FLOAT_EQ(render.getAverageFps(), 3.0f / 0.04f);
    EXPECT_EQ(frameTimes().recorded, 3);
    frameTime(0.06f);
    EXPECT_FLOAT_EQ(render.getAverageFps(), 4.0f / 0.1f);
}

TEST_F(FrameRate, TheGraphIsMadeOnceInRedOverTheScreenAndFedTheFrameRate) {
    renderer->videoMode.width = 800;
    renderer->videoMode.height = 600;
    setup().setLockFps(30.0f);
    countFrames({0.02f, 0.04f});
    ASSERT_EQ(RecordingProfilerGraph::made().size(), 1u);
    const RecordingProfilerGraph& graph = *RecordingProfilerGraph::made().front();
    EXPECT_EQ(graph.sampleCount, 200);
    EXPECT_EQ(graph.rectangle.left, 0);
    EXPECT_EQ(graph.rectangle.top, 100);
    EXPECT_EQ(graph.rectangle.right, 800);
    EXPECT_EQ(graph.rectangle.bottom, 500);
    const quor::tal2::ProfilerGraph::Colour red{255, 0, 0, 255};
    EXPECT_EQ(graph.colours, (std::vector<quor::tal2::ProfilerGraph::Colour>{red, red, red}));
    EXPECT_TRUE(graph.thresholdsUsed);
    EXPECT_EQ(graph.lowThreshold, 0.0f);
    EXPECT_EQ(graph.highThreshold, 600.0f);
    EXPECT_EQ(graph.minY, 0.0f);
    EXPECT_EQ(graph.maxY, 60.0f);
    EXPECT_TRUE(graph.minMaxShown);
    EXPECT_EQ(graph.samples, (std::vector<float>{1.0f, 50.0f, 25.0f}));
    EXPECT_EQ(RecordingProfilerGraph::rendered().size(), 2u);
    EXPECT_EQ(overlays().getFpsGraph(), &graph);
    // The renderer's shut-down lets it go.
    overlays().shutdownRenderer();
    EXPECT_TRUE(RecordingProfilerGraph::made().empty());
}

TEST_F(FrameRate, NoGraphInDedicatedModeWithoutItsSwitchOrWithoutAFactory) {
    struct Case {
        const char* name;
        bool dedicated, graphSwitch, factory;
    };
    for (const Case& c : {Case{"dedicated", true, true, true}, Case{"switched off", false, false, true},
             Case{"no factory", false, true, false}}) {
        SCOPED_TRACE(c.name);
        overlays().setDrawFpsGraph(c.graphSwitch);
        setup().mode().setDedicatedServer(c.dedicated);
        installRecordingProfilerGraphs(c.factory);
        countFrames({0.02f, 0.02f});
        EXPECT_TRUE(RecordingProfilerGraph::made().empty());
        EXPECT_TRUE(RecordingProfilerGraph::rendered().empty());
        EXPECT_EQ(overlays().getFpsGraph(), nullptr);
    }
}

}  // namespace
}  // namespace tarvos::test
