#pragma once
// The frame-rate counter of the render setup's overlays: each call records the last frame's time in the
// application's frame-time ring and shows the rate of that frame, of the recent frames (back to 5 s of them)
// and their spread, with the frame-rate graph below unless the program is dedicated. The ring counts only
// the frames recorded so far, so the first frames show no rate of the ring's unused zeros.
#include "core/ProfilerGraph.h"
#include "game/api/ValueRing.h"

#include <memory>

namespace quor::gw {

class RenderSetup;
class IGameViewHost;

// The recent frames' times, walking back from the newest recorded one until the times pass 5 s.
struct FrameTimeFigures {
    int samples = 0;
    float average = 0.0f;
    float minimum = 0.0f;
    float maximum = 0.0f;
    // Percent; 0 when the shortest frame took no time.
    float spread = 0.0f;
};
FrameTimeFigures frameTimeFigures(const ValueRing<200>& ring);

class FrameRateCounter {
public:
    FrameRateCounter(IGameViewHost& setup, RenderSetup& render);

    // The six texts and the graph.
    void draw();
    // Frames per second over every frame recorded; 0 while their times add up to nothing.
    float getAverageFps();
    quor::tal2::ProfilerGraph* getGraph() const { return mGraph.get(); }
    // At renderer shut-down; the next draw makes it again.
    void releaseGraph() { mGraph.reset(); }

private:
    void record();
    void drawGraph(float lastFrameTime);
    bool makeGraph();

    IGameViewHost& mSetup;
    RenderSetup& mRender;
    std::unique_ptr<quor::tal2::ProfilerGraph> mGraph;
};

}  // namespace quor::gw
