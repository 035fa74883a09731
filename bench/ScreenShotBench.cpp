// A 1024 x 768 screen shot on the headless emulated device (the front buffer read into an image surface, its
// rows turned into opaque ARGB, then written as a TGA in memory) against copying the picture's bytes once.
#include "game/view/FrontBufferShot.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr UINT kWidth = 1024;
constexpr UINT kHeight = 768;

// The read and the TGA writing are timed together. Device, clear and present come before the loop
// and stay out of the time.
void BM_ScreenShotToTga(benchmark::State& state) {
    tarvos::test::HeadlessDevice headless;
    if (headless.create(kWidth, kHeight) != D3D_OK) {
        state.SkipWithError("no device");
        return;
    }
    IDirect3DDevice8& device = headless.device();
    // The clear fills the back buffer, and Present brings it to the front buffer, which is the one
    // the shot reads.
    device.Clear(0, nullptr, D3DCLEAR_TARGET, 0x20406080, 1, 0);
    device.Present(nullptr, nullptr, nullptr, nullptr);
    PSL::PicImage picture;
    std::string bytes;
    for (auto _ : state) {
        // The picture is encoded only if the read succeeded. A failure at either step ends the run
        // with an error, so no time is reported for a shot that was not made.
        if (!quor::gw::readFrontBufferPicture(device, 0, 0, picture) || !quor::gw::encodeTgaPicture(picture, bytes)) {
            state.SkipWithError("no shot");
            return;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    // Each shot counts as 1024 x 768 x 4 = 3,145,728 bytes, as in BM_CopyPictureBytes, so the two
    // rates compare directly. The product is 64 bits wide; 32 bits would overflow at 1,366
    // iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_ScreenShotToTga)->Unit(benchmark::kMillisecond);

// Its two halves: the read alone, and the TGA alone.
void BM_ScreenShotRead(benchmark::State& state) {
    tarvos::test::HeadlessDevice headless;
    if (headless.create(kWidth, kHeight) != D3D_OK) {
        state.SkipWithError("no device");
        return;
    }
    PSL::PicImage picture;
    for (auto _ : state) {
        quor::gw::readFrontBufferPicture(headless.device(), 0, 0, picture);
        benchmark::DoNotOptimize(picture.argb.data());
    }
}
BENCHMARK(BM_ScreenShotRead)->Unit(benchmark::kMillisecond);

void BM_ScreenShotTga(benchmark::State& state) {
    // A ready picture of one opaque colour needs no device, so the encoder alone is timed.
    PSL::PicImage picture{static_cast<int>(kWidth), static_cast<int>(kHeight),
        std::vector<std::uint32_t>(kWidth * kHeight, 0xFF204060u)};
    std::string bytes;
    for (auto _ : state) {
        quor::gw::encodeTgaPicture(picture, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ScreenShotTga)->Unit(benchmark::kMillisecond);

void BM_CopyPictureBytes(benchmark::State& state) {
    std::vector<unsigned char> from(kWidth * kHeight * 4, 0x5A);
    std::vector<unsigned char> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        // The compiler must assume the copied bytes are read here, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_CopyPictureBytes)->Unit(benchmark::kMillisecond);

}  // namespace
