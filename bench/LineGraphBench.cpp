// A frame of the 200-sample line graph (one sample added, the graph drawn: its vertices copied into the
// dynamic block with their offsets, its states set through the render-state stack, the block drawn) against
// copying the same vertices into the same block through one lock. The renderer and the device keep nothing
// of the calls (the test fakes' call records would be most of the frame), so the frame is the graph's own work
// and the state stack's; the third case is the state work alone, which the frame is held against (a plain copy
// moves with the machine's memory speed more than the graph's own work does).
#include <benchmark/benchmark.h>

#include "bench/StackOnDevice.h"
#include "core/SmartPtr.h"
#include "rend/graph/GraphDraw.h"
#include "rend/graph/SimpleLineGraphD3D.h"
#include "rend/states/States.h"

#include <cstring>
#include <vector>

using namespace quor::tal2;

namespace {

constexpr short kSamples = 200;

// A device whose setters only answer: the state stack's calls reach it and cost the call alone.
class SilentDevice final : public tarvos::test::RecordingDevice {
public:
    HRESULT SetRenderState(D3DRENDERSTATETYPE, DWORD) override { return D3D_OK; }
    HRESULT SetTextureStageState(DWORD, D3DTEXTURESTAGESTATETYPE, DWORD) override { return D3D_OK; }
};

// The renderer slot and the state stack over the silent device for the run of one case.
using GraphRenderer = bench::StackOnDevice<SilentDevice, bench::SilentRenderer>;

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
        benchmark::ClobberMemory();
    }
}

// The frame's state work alone: its level pushed, its states set, popped.
void BM_LineGraphStates(benchmark::State& state) {
    GraphRenderer setup;
    for (auto _ : state) {
        rend::States::push();
        rend::setGraphStates();
        rend::States::setAlphaTestEnable(true);
        rend::States::setAlphaTestFunc(rend::DSFGreaterEqual);
        rend::States::setAlphaTestRef(255);
        rend::States::pop();
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_CopyGraphVertices);
BENCHMARK(BM_LineGraphFrame);
BENCHMARK(BM_LineGraphStates);
