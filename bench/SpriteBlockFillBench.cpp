// Filling 2,000 sprite quads (8,000 vertices of 44 bytes: 352,000 bytes) a frame through dynamic vertex
// blocks on the recording device (lock, write, unlock), against memcpy of the same bytes in the same run.
// The quads go in batches of 100 (20 blocks a frame) and one quad a lock (2,000 locks a frame); each case
// reports its bytes a second, and the ratio to the copy is the figure.
#include <benchmark/benchmark.h>

#include "core/SmartPtr.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/dx8/DX8BlockManager.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/rend/dx8/BlockRenderer.h"

#include <cstdint>
#include <cstring>
#include <vector>

using namespace quor::tal2;

namespace {

constexpr unsigned int kFormat = 0x2451;  // position, normal, diffuse, two sets of two floats
constexpr unsigned int kStride = 44;
constexpr unsigned int kQuads = 2000;
constexpr std::size_t kFrameBytes = std::size_t(kQuads) * 4 * kStride;

std::vector<unsigned char> pattern(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    std::uint32_t state = 777;
    for (unsigned char& byte : data) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<unsigned char>(state >> 16);
    }
    return data;
}

void BM_MemcpyFrame(benchmark::State& state) {
    const std::vector<unsigned char> source = pattern(kFrameBytes);
    std::vector<unsigned char> destination(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), kFrameBytes);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}

// state.range(0) quads a block and a lock.
void BM_DynamicBlocksFrame(benchmark::State& state) {
    const unsigned int quadsPerLock = static_cast<unsigned int>(state.range(0));
    const unsigned int locks = kQuads / quadsPerLock;
    const unsigned int lockBytes = quadsPerLock * 4 * kStride;
    const std::vector<unsigned char> source = pattern(kFrameBytes);
    tarvos::test::RecordingDevice device;
    SmartPtr<tarvos::test::BlockRenderer> renderer{new tarvos::test::BlockRenderer(&device)};
    rend::DX8BlockManager manager(renderer.get());
    manager.beginBlockCluster("Sprites", 0, 0, "");
    std::vector<SmartPtr<rend::IVertexBlock>> blocks;
    for (unsigned int i = 0; i < (quadsPerLock == 1 ? 1u : locks); ++i)
        blocks.emplace_back(manager.createVertexBlock(rend::BF_DYNAMIC, kFormat, quadsPerLock * 4));
    manager.endBlockCluster();
    for (auto _ : state) {
        ++renderer->frame;
        const unsigned char* from = source.data();
        for (unsigned int i = 0; i < locks; ++i) {
            rend::IVertexBlock* block = blocks[i % blocks.size()].get();
            void* data = nullptr;
            if (!block->lock(&data, 0, lockBytes)) {
                state.SkipWithError("lock refused");
                return;
            }
            std::memcpy(data, from, lockBytes);
            block->unlock(false);
            from += lockBytes;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}

BENCHMARK(BM_MemcpyFrame);
BENCHMARK(BM_DynamicBlocksFrame)->Arg(100)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
