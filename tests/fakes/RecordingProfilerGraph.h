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

// A block graph that records what it is told; made() and rendered() as for the line graphs.
class RecordingBlockGraph : public quor::tal2::ProfilerBlockGraph {
public:
    RecordingBlockGraph(short samples, short series);
    ~RecordingBlockGraph() override;

    void addSamples(const float* values) override { samples.emplace_back(values, values + seriesCount); }
    bool setDimensions(const tagRECT& r) override;
    void setColors(const Colour* c) override { colours.assign(c, c + seriesCount); }
    void setMinMaxY(float minimum, float maximum) override {
        minY = minimum;
        maxY = maximum;
    }
    void renderGraph() override;

    short sampleCount;
    short seriesCount;
    std::vector<std::vector<float>> samples;
    tagRECT rectangle{};
    std::vector<Colour> colours;
    float minY = 0, maxY = 0;

    static std::vector<RecordingBlockGraph*>& made();
    static std::vector<RecordingBlockGraph*>& rendered();
};

// Every graph rendered, line and block graphs alike, in render order.
std::vector<const void*>& renderedGraphs();

// Installs (true) or removes (false) the factories that make recording graphs of both kinds.
void installRecordingProfilerGraphs(bool on);

}  // namespace tarvos::test
