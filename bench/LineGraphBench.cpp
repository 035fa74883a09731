// A frame of the 200-sample line graph (one sample added, the graph drawn: its vertices copied into the
// dynamic block with their offsets, its states pushed and popped) against copying the same vertices into the
// same block through one lock, on the recording device. The figure is the frame, less its state work alone
// (the third case), over the copy.
#include <benchmark/benchmark.h>

#include "core/SmartPtr.h"
#include "rend/api/IRenderer.h"
#include "rend/graph/GraphDraw.h"
#include "rend/graph/SimpleLineGraphD3D.h"
#include "rend/states/States.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"

#include <cstring>
#include <vector>

using namespace quor::tal2;

namespace {

constexpr short kSamples = 200;

// The renderer slot and the state stack over a recording device for the run of one case.
class GraphRenderer {
public:
    GraphRenderer() {
        mFake->pcRenderer = true;
        mFake->device = &mDevice;
        // Every call keeps its effect on the device; no log line is written.
        mDevice.logCalls = false;
        rend::renderer = mFake.get();
        rend::g_frameInProgess = true;
        rend::States::init();
    }
    ~GraphRenderer() {
        rend::g_frameInProgess = false;
        rend::renderer = nullptr;
    }
    tarvos::test::FakeRenderer& fake() { return *mFake; }
    tarvos::test::RecordingDevice& device() { return mDevice; }

private:
    tarvos::test::RecordingDevice mDevice;
    SmartPtr<tarvos::test::FakeRenderer> mFake{new tarvos::test::FakeRenderer()};
};

void BM_CopyGraphVertices(benchmark::State& state) {
    GraphRenderer setup;
    SmartPtr<rend::IVertexBlock> block(rend::makeGraphBlock(kSamples + 4));
    const std::vector<rend::MyScreenVertexDif1> vertices(kSamples + 4, rend::kBlankVertex);
    const std::size_t bytes = vertices.size() * sizeof(rend::MyScreenVertexDif1);
    for (auto _ : state) {
        void* data = nullptr;
        block->lock(&data, 0, 0);
        std::memcpy(data, vertices.data(), bytes);
        block->unlock(true);
        benchmark::ClobberMemory();
    }
}

void BM_LineGraphFrame(benchmark::State& state) {
    GraphRenderer setup;
    rend::SimpleLineGraphD3D graph(kSamples);
    graph.setDimensions(tagRECT{0, 100, 800, 500});
    graph.setMinMaxY(0.0f, 0.1f);
    graph.showMinMax(true);
    float value = 0.0f;
    for (auto _ : state) {
        value = value > 0.1f ? 0.0f : value + 0.001f;
        graph.addSample(value);
        graph.renderGraph();
        // The fakes keep a line per call; a frame keeps none.
        setup.fake().calls.clear();
        setup.device().clearLog();
        benchmark::ClobberMemory();
    }
}

// The frame's state work alone (its level pushed, its states set, popped): on the recording device each state
// call is a logged line, so the frame less this is the graph's own cost.
void BM_LineGraphStates(benchmark::State& state) {
    GraphRenderer setup;
    for (auto _ : state) {
        rend::States::push();
        rend::setGraphStates();
        rend::States::setAlphaTestEnable(true);
        rend::States::setAlphaTestFunc(rend::DSFGreaterEqual);
        rend::States::setAlphaTestRef(255);
        rend::States::pop();
        setup.device().clearLog();
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_CopyGraphVertices);
BENCHMARK(BM_LineGraphFrame);
BENCHMARK(BM_LineGraphStates);
