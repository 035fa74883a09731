// The texture converter on a 1,024 x 1,024 image against memcpy of the destination's bytes in the same run:
// RGB 888 to ARGB 8888 (a texel at a time) and DXT1 to ARGB 8888 (a block at a time). Each case reports its
// bytes written per second; the ratio to the copy is the figure.
#include <benchmark/benchmark.h>

#include "bench/PatternBytes.h"
#include "core/SmartPtr.h"
#include "rend/texture/TextureConverter.h"

#include <cstdint>
#include <cstring>
#include <vector>

using namespace quor::tal2;

namespace {

constexpr int kSide = 1024;
constexpr std::size_t kDestinationBytes = std::size_t(kSide) * kSide * 4;

void BM_MemcpyDestination(benchmark::State& state) {
    const std::vector<unsigned char> source = patternBytes(kDestinationBytes);
    std::vector<unsigned char> destination(kDestinationBytes);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), kDestinationBytes);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kDestinationBytes));
}

void convertCase(benchmark::State& state, rend::TextureFormat format, int sourcePitch) {
    const std::vector<unsigned char> source = patternBytes(std::size_t(sourcePitch) * kSide);
    std::vector<unsigned char> destination(kDestinationBytes);
    SmartPtr<rend::TextureConverter> converter;
    converter.reset(new rend::TextureConverter());
    rend::TextureConversionInfo info;
    info.width = kSide;
    info.height = kSide;
    info.sourceFormat = format;
    info.sourcePitch = sourcePitch;
    info.sourceBits = source.data();
    info.destinationFormat = rend::TF_ARGB_8888;
    info.destinationPitch = kSide * 4;
    info.destinationBits = destination.data();
    for (auto _ : state) {
        if (!converter->convert(info)) {
            state.SkipWithError("the conversion was refused");
            return;
        }
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kDestinationBytes));
}

void BM_Rgb888ToArgb8888(benchmark::State& state) { convertCase(state, rend::TF_RGB_888, kSide * 3); }

// DXT1 rows of blocks: the source pitch is width / 2.
void BM_Dxt1ToArgb8888(benchmark::State& state) { convertCase(state, rend::TF_S3TC1, kSide / 2); }

}  // namespace

BENCHMARK(BM_MemcpyDestination)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rgb888ToArgb8888)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dxt1ToArgb8888)->Unit(benchmark::kMillisecond);
