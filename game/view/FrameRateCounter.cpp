/*
 * Measures and draws the frame rate from a ring of frame times kept by the application. Both
 * public readings record the current frame time first and then read the ring, so a call to either
 * adds an entry. The figures stay in seconds until they are drawn, where they become rates and
 * milliseconds.
 */
#include "game/view/FrameRateCounter.h"

#include "core/StringHelpers.h"
#include "game/api/IGameViewHost.h"
#include "game/view/RenderSetup.h"
#include "rend/api/IRenderer.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr float kWindowSeconds = 5.0f;
constexpr ProfilerGraph::Colour kRed{255, 0, 0, 255};

// A rate of a frame that took no time is shown as 0, never as infinite.
float rateOf(float seconds) { return seconds > 0.0f ? 1.0f / seconds : 0.0f; }

}  // namespace

FrameTimeFigures frameTimeFigures(const ValueRing<200>& ring) {
    FrameTimeFigures figures;
    float sum = 0.0f;
    float minimum = 999.0f;
    float maximum = 0.0f;
    // The newest entry lies just before the next one to write; adding the size first keeps the
    // index from going negative, so next 0 gives 199.
    int index = (ring.next + ValueRing<200>::kSize - 1) % ValueRing<200>::kSize;
    while (figures.samples < ring.recorded) {
        const float seconds = ring.values[static_cast<std::size_t>(index)];
        sum += seconds;
        minimum = std::min(minimum, seconds);
        maximum = std::max(maximum, seconds);
        ++figures.samples;
        // The frame that passes the limit still counts: with frames of 2 s the walk stops after
        // three, at 6 s.
        if (sum > kWindowSeconds)
            break;
        if (--index < 0)
            index += ValueRing<200>::kSize;
    }
    // Leaves before the division by zero, and keeps the starting minimum of 999 out of the result.
    if (figures.samples == 0)
        return figures;
    figures.average = sum / static_cast<float>(figures.samples);
    figures.minimum = minimum;
    figures.maximum = maximum;
    // How much longer the longest frame took than the shortest: 10 ms and 25 ms give 150 percent.
    figures.spread = minimum > 0.0f ? 100.0f * (maximum / minimum - 1.0f) : 0.0f;
    return figures;
}

FrameRateCounter::FrameRateCounter(IGameViewHost& setup, RenderSetup& render) : mSetup(setup), mRender(render) {}

void FrameRateCounter::record() { mSetup.recordFrameTime(mSetup.getFrameTime()); }

void FrameRateCounter::draw() {
    record();
    const float last = mSetup.getFrameTime();
    const FrameTimeFigures f = frameTimeFigures(mSetup.getFrameTimes());
    mRender.drawText(4, 4, formatString("FPS: %.1f", rateOf(last)));
    mRender.drawText(74, 4, formatString("%.1f", rateOf(f.average)));
    // The longest time gives the lowest rate, so this pair reads lowest, highest, while the times
    // below read longest, shortest.
    mRender.drawText(
        120, 4, formatString("(%.1f, %.1f, %.1f%%)", rateOf(f.maximum), rateOf(f.minimum), f.spread));
    mRender.drawText(4, 24, formatString("MSF: %.1f", 1000.0f * last));
    mRender.drawText(74, 24, formatString("%.1f", 1000.0f * f.average));
    mRender.drawText(
        120, 24, formatString("(%.1f, %.1f, %.1f%%)", 1000.0f * f.maximum, 1000.0f * f.minimum, f.spread));
    if (!mSetup.getDedicatedServer() && mRender.getDrawFpsGraph())
        drawGraph(last);
}

bool FrameRateCounter::makeGraph() {
    // Without a factory, or when it returns nothing, there is no graph and the next draw tries
    // again.
    const ProfilerGraphFactory make = getProfilerGraphFactory();
    mGraph.reset(make ? make(200) : nullptr);
    if (!mGraph)
        return false;
    const rend::VIDEOMODE mode = rend::currentVideoMode();
    mGraph->setDimensions(
        tagRECT{0, 100, static_cast<LONG>(mode.width), static_cast<LONG>(mode.height) - 100});
    mGraph->setColors(kRed, kRed, kRed);
    mGraph->setThresholds(0.0f, 600.0f);
    mGraph->useThreshold(true);
    // The scale ends at twice the locked rate, so a lock of 60 puts 60 at half height.
    mGraph->setMinMaxY(0.0f, 2.0f * mSetup.getLockFps());
    mGraph->showMinMax(true);
    mGraph->addSample(1.0f);
    return true;
}

void FrameRateCounter::drawGraph(float lastFrameTime) {
    if (!mGraph && !makeGraph())
        return;
    mGraph->addSample(rateOf(lastFrameTime));
    mGraph->renderGraph();
}

// Divides the count by the summed times instead of averaging rates: 0.01, 0.01 and 0.02 s give 3 /
// 0.04 = 75. The 5 s limit does not apply here.
float FrameRateCounter::getAverageFps() {
    record();
    const ValueRing<200>& ring = mSetup.getFrameTimes();
    float sum = 0.0f;
    for (int i = 0; i < ring.recorded; ++i)
        sum += ring.values[static_cast<std::size_t>(i)];
    return sum > 0.0f ? static_cast<float>(ring.recorded) / sum : 0.0f;
}

}  // namespace quor::gw
