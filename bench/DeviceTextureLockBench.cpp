// Writing a 256 x 256 level of a device texture through its lock, on the recording device: in the device
// format (device memory handed out, to compare with writing the same bytes to plain memory) and in RGB 888
// onto an ARGB 8888 texture (a staging buffer converted at unlock, to compare with memcpy of the level's
// bytes). Each case reports the level's bytes per second; the ratios to the plain cases are the figures.
#include <benchmark/benchmark.h>

#include "bench/PatternBytes.h"
#include "core/SmartPtr.h"
#include "rend/dx8/PCDX8TextureManager.h"
#include "rend/texture/TextureConverter.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/fakes/RecordingDirect3D.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace quor::tal2;

namespace {

constexpr unsigned int kSide = 256;
constexpr std::size_t kLevelBytes = std::size_t(kSide) * kSide * 4;

// A manager over the recording device with the converter registered, and one ARGB 8888 texture.
struct Rig {
    Rig() {
        renderer->pcRenderer = true;
        renderer->device = &device;
        device.direct3d = &adapter;
        manager = std::make_unique<rend::PCDX8TextureManager>(renderer.get());
        texture = SmartPtr<rend::ITexture2D>(manager->createTexture2D(kSide, kSide, 1, rend::TF_ARGB_8888, 0, ""));
    }
    ~Rig() { texture = SmartPtr<rend::ITexture2D>(); }

    tarvos::test::RecordingDirect3D adapter;
    tarvos::test::RecordingDevice device;
    SmartPtr<tarvos::test::FakeRenderer> renderer{new tarvos::test::FakeRenderer()};
    SmartPtr<tarvos::test::FakeClasses> classes{new tarvos::test::FakeClasses({{rend::CID_TextureConverter,
        "quor.tal2.rend.TextureConverter.Standard", &standardFactory<rend::TextureConverter>}})};
    std::unique_ptr<rend::PCDX8TextureManager> manager;
    SmartPtr<rend::ITexture2D> texture;
};

// Sources start 64 bytes past a page boundary, so that no copy here reads and writes at the same offsets
// within pages (which slows some processors' string copies several times over).
constexpr std::size_t kSourceOffset = 64;

void BM_PlainMemoryWrite(benchmark::State& state) {
    const std::vector<unsigned char> source = patternBytes(kLevelBytes + kSourceOffset);
    std::vector<unsigned char> destination(kLevelBytes);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data() + kSourceOffset, kLevelBytes);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kLevelBytes));
}

// Writes the level through a lock in the format, source rows of sourcePitch bytes.
void lockedWrite(benchmark::State& state, rend::TextureFormat format, unsigned int sourcePitch) {
    Rig rig;
    const std::size_t bytes = std::size_t(sourcePitch) * kSide;
    const std::vector<unsigned char> source = patternBytes(bytes + kSourceOffset);
    for (auto _ : state) {
        rend::TEX2DDATA data;
        if (!rig.texture->lock(nullptr, format, 0, data, rend::TLM_READWRITE) || data.pitch != int(sourcePitch)) {
            state.SkipWithError("the lock was refused");
            return;
        }
        std::memcpy(data.bits, source.data() + kSourceOffset, bytes);
        rig.texture->unlock(0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kLevelBytes));
}

void BM_DeviceFormatLockWrite(benchmark::State& state) { lockedWrite(state, rend::TF_ARGB_8888, kSide * 4); }

void BM_ConvertingLockWrite(benchmark::State& state) { lockedWrite(state, rend::TF_RGB_888, kSide * 3); }

}  // namespace

BENCHMARK(BM_PlainMemoryWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeviceFormatLockWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvertingLockWrite)->Unit(benchmark::kMicrosecond);
