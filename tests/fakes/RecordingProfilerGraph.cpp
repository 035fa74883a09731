/*
 * Keeps lists that show which profiler graphs exist and which were drawn. Once
 * installRecordingProfilerGraphs(true) has set the factories, a graph they make enters its class's
 * made() list and leaves it on destruction. A render appends the graph to its class's rendered()
 * list and to the shared renderedGraphs(), which alone keeps the order between line and block
 * graphs. The lists are program-wide, and a graph rendered twice is listed twice.
 */
#include "tests/fakes/RecordingProfilerGraph.h"

#include <algorithm>

namespace tarvos::test {

RecordingProfilerGraph::RecordingProfilerGraph(short samples) : sampleCount(samples) { made().push_back(this); }

RecordingProfilerGraph::~RecordingProfilerGraph() { std::erase(made(), this); }

bool RecordingProfilerGraph::setDimensions(const tagRECT& r) {
    // An empty or inverted rectangle is refused and the previous one stays: left 10 with right 10
    // returns false.
    if (r.top >= r.bottom || r.left >= r.right)
        return false;
    rectangle = r;
    return true;
}

void RecordingProfilerGraph::renderGraph() {
    rendered().push_back(this);
    renderedGraphs().push_back(this);
}

std::vector<RecordingProfilerGraph*>& RecordingProfilerGraph::made() {
    static std::vector<RecordingProfilerGraph*> graphs;
    return graphs;
}

std::vector<RecordingProfilerGraph*>& RecordingProfilerGraph::rendered() {
    static std::vector<RecordingProfilerGraph*> graphs;
    return graphs;
}

// addSamples and setColors read seriesCount entries from a bare pointer, so the arrays given to
// them must hold at least that many.
RecordingBlockGraph::RecordingBlockGraph(short samples, short series) : sampleCount(samples), seriesCount(series) {
    made().push_back(this);
}

RecordingBlockGraph::~RecordingBlockGraph() { std::erase(made(), this); }

bool RecordingBlockGraph::setDimensions(const tagRECT& r) {
    if (r.top >= r.bottom || r.left >= r.right)
        return false;
    rectangle = r;
    return true;
}

void RecordingBlockGraph::renderGraph() {
    rendered().push_back(this);
    renderedGraphs().push_back(this);
}

std::vector<RecordingBlockGraph*>& RecordingBlockGraph::made() {
    static std::vector<RecordingBlockGraph*> graphs;
    return graphs;
}

std::vector<RecordingBlockGraph*>& RecordingBlockGraph::rendered() {
    static std::vector<RecordingBlockGraph*> graphs;
    return graphs;
}

std::vector<const void*>& renderedGraphs() {
    static std::vector<const void*> graphs;
    return graphs;
}

void installRecordingProfilerGraphs(bool on) {
    quor::tal2::ProfilerGraphFactory factory = [](short samples) -> quor::tal2::ProfilerGraph* {
        return new RecordingProfilerGraph(samples);
    };
    quor::tal2::ProfilerBlockGraphFactory blocks = [](short samples,
                                                       short series) -> quor::tal2::ProfilerBlockGraph* {
        return new RecordingBlockGraph(samples, series);
    };
    // Null takes the factory away; graphs already made are left alone.
    quor::tal2::setProfilerGraphFactory(on ? factory : nullptr);
    quor::tal2::setProfilerBlockGraphFactory(on ? blocks : nullptr);
}

}  // namespace tarvos::test
