#pragma once
// A profiler graph that records what it is told, standing in for the renderer's line graph. Install
// it with installRecordingProfilerGraphs; every graph made is kept in made() until it is destroyed.
#include "core/ProfilerGraph.h"

#include <string>
#include <vector>

namespace tarvos::test {

class RecordingProfilerGraph : public quor::tal2::ProfilerGraph {
public:
    explicit RecordingProfilerGraph(short samples);
    ~RecordingProfilerGraph() override;

    void addSample(float value) override { samples.push_back(value); }
    bool setDimensions(const tagRECT& r) override;
    void setColors(Colour c0, Colour c1, Colour c2) override { colours = {c0, c1, c2}; }
    void setMinMaxY(float minimum, float maximum) override {
        minY = minimum;
        maxY = maximum;
    }
    void setThresholds(float low, float high) override {
        lowThreshold = low;
        highThreshold = high;
    }
    void useThreshold(bool use) override { thresholdsUsed = use; }
    void showMinMax(bool show) override { minMaxShown = show; }
    void renderGraph() override;

    short sampleCount;
    std::vector<float> samples;
    tagRECT rectangle{};
    std::vector<Colour> colours;
    float minY = 0, maxY = 0;
    float lowThreshold = 0, highThreshold = 0;
    bool thresholdsUsed = false;
    bool minMaxShown = false;

    static std::vector<RecordingProfilerGraph*>& made();      // live graphs, in creation order
    static std::vector<RecordingProfilerGraph*>& rendered();  // in render order
};

// Installs (true) or removes (false) the factory that makes recording graphs.
void installRecordingProfilerGraphs(bool on);

}  // namespace tarvos::test
