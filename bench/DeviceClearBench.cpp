// Clear and Present of a 256 x 256 headless emulated device against glClear and glFlush through the raw call
// table of the same context: what the emulation adds to a frame's clear.
#include "tests/support/gl/HeadlessDevice.h"

#include <benchmark/benchmark.h>

namespace {

constexpr UINT kSize = 256;

void BM_DeviceClearPresent(benchmark::State& state) {
    tarvos::test::HeadlessDevice headless;
    if (headless.create(kSize, kSize) != D3D_OK) {
        state.SkipWithError("no device");
        return;
    }
    IDirect3DDevice8& device = headless.device();
    DWORD colour = 0x20406080;
    for (auto _ : state) {
        device.Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1, 0);
        device.Present(nullptr, nullptr, nullptr, nullptr);
        colour ^= 0x01010100;
    }
}
BENCHMARK(BM_DeviceClearPresent);

void BM_RawClearFlush(benchmark::State& state) {
    tarvos::test::HeadlessDevice headless;
    if (headless.create(kSize, kSize) != D3D_OK) {
        state.SkipWithError("no device");
        return;
    }
    tarvos::host::gl::GlApi& gl = headless.device().gl();
    DWORD colour = 0x20406080;
    for (auto _ : state) {
        gl.ClearColor(static_cast<float>(colour >> 24) / 255.0f, static_cast<float>((colour >> 16) & 0xFF) / 255.0f,
            static_cast<float>((colour >> 8) & 0xFF) / 255.0f, static_cast<float>(colour & 0xFF) / 255.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.Flush();
        colour ^= 0x01010100;
    }
}
BENCHMARK(BM_RawClearFlush);

}  // namespace
