// Lock, write and unlock of a 256 x 256 level of the emulated device (A8R8G8B8 and its DXT1 form) against
// writing the same bytes and sending them with a plain glTexSubImage2D (glCompressedTexSubImage2D) through the
// raw call table of the same context: what the emulation adds to a texture upload. The goal: at least 0.8x the
// raw MB/s. Run it on one core (taskset -c N): moving between cores makes either side's figures jump.
#include "platform/mac/dx8/d3d8/TexturesMac.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr UINT kSize = 256;

struct Form {
    D3DFORMAT format;
    GLenum internal;
    std::size_t bytes;
};

Form formOf(int index) {
    return index == 0 ? Form{D3DFMT_A8R8G8B8, GL_RGBA, kSize * kSize * 4}
                      : Form{D3DFMT_DXT1, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, kSize * kSize / 2};
}

void write(void* bits, std::size_t bytes, unsigned char& value) {
    std::memset(bits, value, bytes);
    ++value;
}

void BM_DeviceLockWriteUnlock(benchmark::State& state) {
    tarvos::test::HeadlessDevice headless;
    if (headless.create(64, 64) != D3D_OK) {
        state.SkipWithError("no device");
        return;
    }
    const Form form = formOf(static_cast<int>(state.range(0)));
    IDirect3DTexture8* texture = nullptr;
    headless.device().CreateTexture(kSize, kSize, 1, 0, form.format, D3DPOOL_MANAGED, &texture);
    unsigned char value = 0;
    for (auto _ : state) {
        D3DLOCKED_RECT locked{};
        texture->LockRect(0, &locked, nullptr, 0);
        write(locked.pBits, form.bytes, value);
        texture->UnlockRect(0);
    }
    headless.device().gl().Finish();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * form.bytes));
    texture->Release();
}
BENCHMARK(BM_DeviceLockWriteUnlock)->Arg(0)->Arg(1)->ArgName("dxt1");

void BM_RawTexSubImage(benchmark::State& state) {
    tarvos::test::HeadlessDevice headless;
    if (headless.create(64, 64) != D3D_OK) {
        state.SkipWithError("no device");
        return;
    }
    const Form form = formOf(static_cast<int>(state.range(0)));
    tarvos::host::gl::GlApi& gl = headless.device().gl();
    std::vector<unsigned char> bytes(form.bytes);
    GLuint name = 0;
    gl.GenTextures(1, &name);
    gl.BindTexture(GL_TEXTURE_2D, name);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (state.range(0) == 0)
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bytes.data());
    else
        gl.CompressedTexImage2D(GL_TEXTURE_2D, 0, form.internal, kSize, kSize, 0, static_cast<GLsizei>(form.bytes),
            bytes.data());
    unsigned char value = 0;
    for (auto _ : state) {
        write(bytes.data(), form.bytes, value);
        if (state.range(0) == 0)
            gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bytes.data());
        else
            gl.CompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, form.internal,
                static_cast<GLsizei>(form.bytes), bytes.data());
    }
    gl.Finish();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * form.bytes));
    gl.DeleteTextures(1, &name);
}
BENCHMARK(BM_RawTexSubImage)->Arg(0)->Arg(1)->ArgName("dxt1");

}  // namespace
