#pragma once
// The on-screen line graph that a profiler timer can feed. The renderer supplies the graphs (it installs
// a factory once it exists); without one the profiler makes no graph and draws nothing.
#include "platform/mac/Win32Types.h"

#include <array>
#include <cstdint>

namespace quor::tal2 {

class ProfilerGraph {
public:
    // Four bytes: red, green, blue, alpha.
    using Colour = std::array<std::uint8_t, 4>;

    virtual ~ProfilerGraph() = default;
    // Appends a sample; the oldest leaves the graph.
    virtual void addSample(float value) = 0;
    // False, changing nothing, unless top is above bottom and left is left of right.
    virtual bool setDimensions(const tagRECT& rectangle) = 0;
    virtual void setColors(Colour c0, Colour c1, Colour c2) = 0;
    virtual void setMinMaxY(float minimum, float maximum) = 0;
    // Samples outside low to high are drawn in the third colour while thresholds are in use.
    virtual void setThresholds(float low, float high) = 0;
    virtual void useThreshold(bool use) = 0;
    virtual void showMinMax(bool show) = 0;
    virtual void renderGraph() = 0;
};

// Makes a graph of the given number of samples; null when none can be made.
using ProfilerGraphFactory = ProfilerGraph* (*)(short samples);
void setProfilerGraphFactory(ProfilerGraphFactory factory);
ProfilerGraphFactory getProfilerGraphFactory();

// A graph of several series stacked in blocks, one block of every series per sample; the renderer supplies
// these too.
class ProfilerBlockGraph {
public:
    using Colour = ProfilerGraph::Colour;

    virtual ~ProfilerBlockGraph() = default;
    // One value per series; the oldest sample leaves the graph.
    virtual void addSamples(const float* values) = 0;
    // False, changing nothing, unless top is above bottom and left is left of right.
    virtual bool setDimensions(const tagRECT& rectangle) = 0;
    // One colour per series.
    virtual void setColors(const Colour* colours) = 0;
    virtual void setMinMaxY(float minimum, float maximum) = 0;
    virtual void renderGraph() = 0;
};

// Makes a block graph of that many samples of that many series; null when none can be made.
using ProfilerBlockGraphFactory = ProfilerBlockGraph* (*)(short samples, short series);
void setProfilerBlockGraphFactory(ProfilerBlockGraphFactory factory);
ProfilerBlockGraphFactory getProfilerBlockGraphFactory();

}  // namespace quor::tal2
