// The ray tracer's read-back on the emulated Direct3D device over software OpenGL: a batch of 1,024 shadow cells
// (16 x 16 each) in one 512 x 512 target read with one copy and one lock, against the same 1,024 cells each read
// back on its own (a copy and a lock of a 16 x 16 target per cell); the cells are drawn (cleared to their colours)
// before the timing, and each read counts every cell's dark texels, as the tracer does.
#include <benchmark/benchmark.h>

#include "rend/api/ITexture2D.h"
#include "rend/api/TextureFlags.h"
#include "tests/support/HeadlessRenderer.h"

#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

constexpr unsigned int kCell = 16;
constexpr unsigned int kCells = 32;  // a row of the target

// A target of the edge and its readable copy.
struct Targets {
    Targets(IRenderer& renderer, unsigned int edge) {
        target.reset(renderer.createTexture2D(int(edge), int(edge), 1, TF_ARGB_8888, DTF_TEXEL_ADDRESSED |
            DTF_RENDER_TARGET, "", nullptr));
        memory.reset(renderer.createTexture2D(int(edge), int(edge), 1, TF_ARGB_8888, DTF_CREATE_NOW |
            DTF_SYSTEM_MEMORY, "", nullptr));
    }
    SmartPtr<ITexture2D> target;
    SmartPtr<ITexture2D> memory;
};

unsigned int darkTexels(const TEX2DDATA& data, unsigned int x0, unsigned int y0) {
    unsigned int dark = 0;
    for (unsigned int y = y0; y < y0 + kCell; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(data.bits) +
                                                                 std::ptrdiff_t(y) * data.pitch);
        for (unsigned int x = x0; x < x0 + kCell; ++x)
            dark += (row[x] & 0x00FFFFFFu) == 0 ? 1 : 0;
    }
    return dark;
}

std::uint32_t cellColour(unsigned int cell) { return cell % 3 == 0 ? 0x000000FFu : 0xFFFFFF00u; }

void BM_OneBatchOfCells(benchmark::State& state) {
    tarvos::test::HeadlessRenderer headless;
    if (!headless.started()) {
        state.SkipWithError("no emulated device");
        return;
    }
    IRenderer& renderer = headless.renderer();
    Targets batch(renderer, kCell * kCells);
    renderer.setRenderTarget(batch.target.get(), nullptr);
    renderer.beginFrame();
    for (unsigned int cell = 0; cell < kCells * kCells; ++cell) {
        renderer.setViewport((cell % kCells) * kCell, (cell / kCells) * kCell, kCell, kCell);
        renderer.clearSurface(CLEAR_TARGET, cellColour(cell), 1.0f, 0);
    }
    renderer.endFrame();
    std::uint64_t dark = 0;
    for (auto _ : state) {
        TEX2DDATA data;
        if (!renderer.copy(0, 0, batch.target.get(), batch.memory.get()) ||
            !batch.memory->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READONLY)) {
            state.SkipWithError("no read-back");
            return;
        }
        for (unsigned int cell = 0; cell < kCells * kCells; ++cell)
            dark += darkTexels(data, (cell % kCells) * kCell, (cell / kCells) * kCell);
        batch.memory->unlock(0);
    }
    benchmark::DoNotOptimize(dark);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kCells * kCells);
}
BENCHMARK(BM_OneBatchOfCells)->Unit(benchmark::kMillisecond);

void BM_EachCellReadAlone(benchmark::State& state) {
    tarvos::test::HeadlessRenderer headless;
    if (!headless.started()) {
        state.SkipWithError("no emulated device");
        return;
    }
    IRenderer& renderer = headless.renderer();
    Targets single(renderer, kCell);
    renderer.setRenderTarget(single.target.get(), nullptr);
    renderer.beginFrame();
    renderer.setViewport(0, 0, kCell, kCell);
    renderer.clearSurface(CLEAR_TARGET, cellColour(0), 1.0f, 0);
    renderer.endFrame();
    std::uint64_t dark = 0;
    for (auto _ : state) {
        for (unsigned int cell = 0; cell < kCells * kCells; ++cell) {
            TEX2DDATA data;
            if (!renderer.copy(0, 0, single.target.get(), single.memory.get()) ||
                !single.memory->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READONLY)) {
                state.SkipWithError("no read-back");
                return;
            }
            dark += darkTexels(data, 0, 0);
            single.memory->unlock(0);
        }
    }
    benchmark::DoNotOptimize(dark);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kCells * kCells);
}
BENCHMARK(BM_EachCellReadAlone)->Unit(benchmark::kMillisecond);

}  // namespace
