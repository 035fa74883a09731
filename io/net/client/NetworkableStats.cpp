/*
 * Creates the traffic graphs from tables of constants, draws them, and collects the received-bit
 * counters. initGraphs passes the settings to makeLine and makeBlocks, which ask the current
 * profiler factory for a graph and configure it, so the factories must be set before that call.
 * Samples for the drawing come in through the header's getters. getBitsReadLastFrame needs no
 * graph: it works on the global counter table alone.
 */
#include "io/net/client/NetworkableStats.h"

#include <algorithm>

namespace quor::tal2::io {

namespace {

using Colour = ProfilerGraph::Colour;

// What makeLine passes on for one line graph. The lower threshold and the lower end of the range
// are 0 for each graph, so only the upper values are kept.
struct LineSettings {
    short samples;
    tagRECT rectangle;
    Colour colours[3];
    float highThreshold;
    float maxY;
    bool showMinMax;
    bool firstSample;
};

constexpr Colour kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kMagenta{255, 0, 255, 255};
constexpr Colour kSent{255, 100, 100, 255}, kRcvd{100, 255, 100, 255};
constexpr Colour kSentPackets{255, 200, 200, 255}, kRcvdPackets{200, 255, 200, 255};

// This graph and the next share one rectangle, 200 wide and 80 high, so they are drawn over each
// other. The rate pairs below do the same in rectangles of their own.
constexpr LineSettings kInPacket{200, {250, 400, 450, 480}, {kRed, kRed, kRed}, 600.0f, 5120.0f, true, true};
constexpr LineSettings kOutPacket{200, {250, 400, 450, 480}, {kBlue, kBlue, kMagenta}, 600.0f, 5120.0f, false, true};
constexpr LineSettings kSentRate{200, {0, 500, 200, 580}, {kSent, kSent, kSent}, 12.0f, 12.0f, false, true};
constexpr LineSettings kRcvdRate{200, {0, 500, 200, 580}, {kRcvd, kRcvd, kRcvd}, 12.0f, 12.0f, false, true};
constexpr LineSettings kSentPacketRate{
    100, {250, 500, 450, 580}, {kSentPackets, kSentPackets, kSentPackets}, 12.0f, 100.0f, false, false};
constexpr LineSettings kRcvdPacketRate{
    100, {250, 500, 450, 580}, {kRcvdPackets, kRcvdPackets, kRcvdPackets}, 12.0f, 100.0f, false, false};

// One colour per stream (player actions, game events, ghosts, downloads, the fifth slot) and per kind.
constexpr Colour kStreamColours[NetworkableStats::kManagerSeries] = {
    {255, 64, 64, 255}, {64, 255, 64, 255}, {64, 64, 255, 255}, {255, 255, 64, 255}, {255, 64, 255, 255}};
constexpr Colour kKindColours[NetworkableStats::kGhostSeries] = {{255, 0, 0, 255}, {0, 255, 0, 255},
    {0, 0, 255, 255}, {255, 255, 0, 255}, {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 128, 0, 255},
    {128, 0, 255, 255}, {0, 128, 255, 255}, {255, 0, 128, 255}, {128, 255, 0, 255}, {0, 255, 128, 255},
    {255, 255, 255, 255}, {128, 128, 128, 255}, {128, 64, 0, 255}};

// Null when no factory is set or the factory returns none; initGraphs stores that null and render
// skips it.
std::unique_ptr<ProfilerGraph> makeLine(const LineSettings& settings) {
    const ProfilerGraphFactory make = getProfilerGraphFactory();
    std::unique_ptr<ProfilerGraph> graph(make ? make(settings.samples) : nullptr);
    if (!graph)
        return graph;
    graph->setDimensions(settings.rectangle);
    graph->setColors(settings.colours[0], settings.colours[1], settings.colours[2]);
    graph->setThresholds(0.0f, settings.highThreshold);
    graph->useThreshold(true);
    graph->setMinMaxY(0.0f, settings.maxY);
    if (settings.showMinMax)
        graph->showMinMax(true);
    if (settings.firstSample)
        graph->addSample(1.0f);
    return graph;
}

// The colours array must have an entry for each series; both calls pass an array sized by the same
// constant as their series.
std::unique_ptr<ProfilerBlockGraph> makeBlocks(short series, const tagRECT& rectangle, const Colour* colours) {
    const ProfilerBlockGraphFactory make = getProfilerBlockGraphFactory();
    std::unique_ptr<ProfilerBlockGraph> graph(make ? make(400, series) : nullptr);
    if (!graph)
        return graph;
    graph->setDimensions(rectangle);
    graph->setColors(colours);
    graph->setMinMaxY(0.0f, 5120.0f);
    return graph;
}

template <class Graph>
void render(const std::unique_ptr<Graph>& graph) {
    if (graph)
        graph->renderGraph();
}

}  // namespace

NetworkableStats& NetworkableStats::instance() {
    // Never destroyed: the graphs live until the program ends.
    static auto* stats = new NetworkableStats();
    return *stats;
}

// A second call destroys the earlier graphs, so pointers taken from the getters before it must be
// fetched again.
void NetworkableStats::initGraphs() {
    m_rcvdGhostGraph = makeBlocks(kGhostSeries, {500, 500, 700, 580}, kKindColours);
    m_rcvdMngrGraph = makeBlocks(kManagerSeries, {500, 400, 700, 480}, kStreamColours);
    m_rcvdPacketsGraph = makeLine(kRcvdPacketRate);
    m_sentPacketsGraph = makeLine(kSentPacketRate);
    m_rcvdGraph = makeLine(kRcvdRate);
    m_sentGraph = makeLine(kSentRate);
    m_inPacketGraph = makeLine(kInPacket);
    m_outPacketGraph = makeLine(kOutPacket);
}

void NetworkableStats::drawGraphs() {
    // initGraphs makes the out-packet graph last, so it stands for the whole set: while it is null
    // nothing is drawn, even if block graphs exist.
    if (!m_outPacketGraph)
        return;
    render(m_outPacketGraph);
    render(m_inPacketGraph);
    render(m_sentGraph);
    render(m_rcvdGraph);
    render(m_sentPacketsGraph);
    render(m_rcvdPacketsGraph);
    render(m_rcvdMngrGraph);
    render(m_rcvdGhostGraph);
}

bool NetworkableStats::getBitsReadLastFrame(float* out, int count) {
    if (!out)
        return false;
    const int stored = std::clamp(count, 0, static_cast<int>(NCCount));
    // Goes through every counter even if fewer are stored, because reading one also resets it:
    // with count 4, all 15 are read and four are stored. A negative count stores none, and with
    // count 20 the last five places of out stay untouched.
    for (int i = 0; i < NCCount; ++i) {
        const BitCounterReader read = networkableBitCounters[i];
        const unsigned int bits = read ? read() : 0u;
        if (i < stored)
            out[i] = static_cast<float>(bits);
    }
    return true;
}

}  // namespace quor::tal2::io
