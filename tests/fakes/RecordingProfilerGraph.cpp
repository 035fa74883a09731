#include "tests/fakes/RecordingProfilerGraph.h"

#include <algorithm>

namespace tarvos::test {

RecordingProfilerGraph::RecordingProfilerGraph(short samples) : sampleCount(samples) { made().push_back(this); }

RecordingProfilerGraph::~RecordingProfilerGraph() { std::erase(made(), this); }

bool RecordingProfilerGraph::setDimensions(const tagRECT& r) {
    if (r.top >= r.bottom || r.left >= r.right)
        return false;
    rectangle = r;
    return true;
}

void RecordingProfilerGraph::renderGraph() { rendered().push_back(this); }

std::vector<RecordingProfilerGraph*>& RecordingProfilerGraph::made() {
    static std::vector<RecordingProfilerGraph*> graphs;
    return graphs;
}

std::vector<RecordingProfilerGraph*>& RecordingProfilerGraph::rendered() {
    static std::vector<RecordingProfilerGraph*> graphs;
    return graphs;
}

void installRecordingProfilerGraphs(bool on) {
    quor::tal2::ProfilerGraphFactory factory = [](short samples) -> quor::tal2::ProfilerGraph* {
        return new RecordingProfilerGraph(samples);
    };
    quor::tal2::setProfilerGraphFactory(on ? factory : nullptr);
}

}  // namespace tarvos::test
