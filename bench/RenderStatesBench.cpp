// The render-state stack on the recording device: push, ten recorded setters, pop and applyStack, against
// the same ten device calls and their ten restores made directly. The ratio of the two times is the figure.
#include <benchmark/benchmark.h>

#include "bench/StackOnDevice.h"
#include "rend/states/States.h"

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

// What a drawing routine sets: ten render states of the catalogue, and their values as the device has them
// before.
const std::pair<D3DRENDERSTATETYPE, DWORD> kSets[] = {{D3DRS_CULLMODE, 1}, {D3DRS_FILLMODE, 2},
    {D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_ALPHATESTENABLE, 1}, {D3DRS_ALPHAREF, 128}, {D3DRS_ZWRITEENABLE, 0},
    {D3DRS_ZFUNC, 8}, {D3DRS_FOGENABLE, 1}, {D3DRS_LIGHTING, 1}, {D3DRS_COLORWRITEENABLE, 7}};
const DWORD kBefore[] = {3, 3, 0, 0, 0, 1, 4, 0, 0, 15};

void BM_DirectDeviceCallsAndRestores(benchmark::State& state) {
    bench::StackOnDevice<> on;
    for (auto _ : state) {
        for (const auto& [renderState, value] : kSets)
            on.device.SetRenderState(renderState, value);
        for (std::size_t i = 0; i < std::size(kSets); ++i)
            on.device.SetRenderState(kSets[i].first, kBefore[i]);
    }
}

void BM_StackPushTenSettersPopApply(benchmark::State& state) {
    bench::StackOnDevice<> on;
    for (auto _ : state) {
        States::push();
        States::setCullMode(CMNone);
        States::setFillMode(FMWireframe);
        States::setAlphaBlendEnable(true);
        States::setAlphaTestEnable(true);
        States::setAlphaTestRef(128);
        States::setDepthWriteEnable(false);
        States::setDepthFunc(DSFAlways);
        States::setFogEnable(true);
        States::setLightingEnable(true);
        States::setColorWrite(7);
        States::pop();
        States::applyStack();
    }
}

}  // namespace

BENCHMARK(BM_DirectDeviceCallsAndRestores);
BENCHMARK(BM_StackPushTenSettersPopApply);
