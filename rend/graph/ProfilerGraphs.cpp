/*
 * Adapts the renderer's line and block graphs to the profiler's graph interfaces. Each adapter
 * holds its graph by value and forwards calls to it, so samples, ranges and drawing rules live in
 * the wrapped graph; only colours are converted on the way. The two factories hand out the
 * adapters as interface pointers.
 */
#include "rend/graph/ProfilerGraphs.h"

#include "rend/graph/SimpleBlockGraphD3D.h"
#include "rend/graph/SimpleLineGraphD3D.h"

#include <new>
#include <vector>

namespace quor::tal2::rend {

namespace {

Color32 toColor32(const ProfilerGraph::Colour& c) { return Color32(c[0], c[1], c[2], c[3]); }

class ProfilerLineGraph final : public ProfilerGraph {
public:
    explicit ProfilerLineGraph(short samples) : mGraph(samples) {}

    void addSample(float value) override { mGraph.addSample(value); }
    bool setDimensions(const tagRECT& rectangle) override { return mGraph.setDimensions(rectangle); }
    void setColors(Colour c0, Colour c1, Colour c2) override {
        mGraph.setColors(toColor32(c0), toColor32(c1), toColor32(c2));
    }
    void setMinMaxY(float minimum, float maximum) override { mGraph.setMinMaxY(minimum, maximum); }
    void setThresholds(float low, float high) override { mGraph.setThresholds(low, high); }
    void useThreshold(bool use) override { mGraph.useThreshold(use); }
    void showMinMax(bool show) override { mGraph.showMinMax(show); }
    void renderGraph() override { mGraph.renderGraph(); }

private:
    SimpleLineGraphD3D mGraph;
};

class ProfilerStackedGraph final : public ProfilerBlockGraph {
public:
    ProfilerStackedGraph(short samples, short series) : mGraph(samples, series) {}

    void addSamples(const float* values) override { mGraph.addSamples(values); }
    bool setDimensions(const tagRECT& rectangle) override { return mGraph.setDimensions(rectangle); }
    void setColors(const Colour* colours) override {
        std::vector<Color32> converted;
        // Reads one colour per series of the wrapped graph, which has at least one series even
        // when it was asked for none, so colours must hold that many.
        for (short i = 0; i < mGraph.getSeriesCount(); ++i)
            converted.push_back(toColor32(colours[i]));
        // The graph copies the colours into its own array, so the temporary vector may go when
        // this returns.
        mGraph.setColors(converted.data());
    }
    void setMinMaxY(float minimum, float maximum) override { mGraph.setMinMaxY(minimum, maximum); }
    void renderGraph() override { mGraph.renderGraph(); }

private:
    SimpleBlockGraphD3D mGraph;
};

}  // namespace

// Null when the adapter's own memory cannot be had; otherwise the caller takes over the new
// object.
ProfilerGraph* makeProfilerLineGraph(short samples) { return new (std::nothrow) ProfilerLineGraph(samples); }

ProfilerBlockGraph* makeProfilerBlockGraph(short samples, short series) {
    return new (std::nothrow) ProfilerStackedGraph(samples, series);
}

}  // namespace quor::tal2::rend
