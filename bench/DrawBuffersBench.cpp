// An indexed 20,000-triangle mesh drawn 100 times from a buffer with a buffer object against the same from a
// system-memory buffer drawn through client arrays (software OpenGL, no display).
#include "tests/support/gl/HeadlessDevice.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kQuads = 100;  // per side: 2 x 100 x 100 triangles
// 101 x 101 = 10,201 vertices, so the highest index, 10,200, fits in 16 bits; kQuads above 255
// would not.
constexpr UINT kVertices = (kQuads + 1) * (kQuads + 1);
constexpr UINT kTriangles = 2 * kQuads * kQuads;
constexpr UINT kVertexSize = 16;  // XYZ, DIFFUSE

// A lock of offset 0 and size 0 covers the whole buffer, which must hold at least the vector's
// bytes: the copy checks no size.
template <class Buffer, class T>
void fill(Buffer* buffer, const std::vector<T>& values) {
    BYTE* data = nullptr;
    buffer->Lock(0, 0, &data, 0);
    std::memcpy(data, values.data(), values.size() * sizeof(T));
    buffer->Unlock();
}

std::vector<float> gridVertices() {
    std::vector<float> vertices;
    // The colour's four bytes ride in a float's bits, so that a vertex is four floats, kVertexSize
    // bytes; memcpy keeps the bits where a conversion would change them.
    const std::uint8_t grey[4] = {0x80, 0x80, 0x80, 0xFF};
    float colour = 0;
    std::memcpy(&colour, grey, 4);
    for (int y = 0; y <= kQuads; ++y)
        for (int x = 0; x <= kQuads; ++x)
            vertices.insert(vertices.end(), {x * 2.0f / kQuads - 1, y * 2.0f / kQuads - 1, 0.5f, colour});
    return vertices;
}

std::vector<std::uint16_t> gridIndexes() {
    std::vector<std::uint16_t> indexes;
    for (int y = 0; y < kQuads; ++y)
        for (int x = 0; x < kQuads; ++x) {
            // Vertices lie row by row: the quad at x 2, y 1 has at = 103 and up = 204, giving
            // triangles 103, 104, 204 and 104, 205, 204.
            const auto at = static_cast<std::uint16_t>(y * (kQuads + 1) + x);
            const auto up = static_cast<std::uint16_t>(at + kQuads + 1);
            indexes.insert(indexes.end(),
                {at, static_cast<std::uint16_t>(at + 1), up, static_cast<std::uint16_t>(at + 1),
                    static_cast<std::uint16_t>(up + 1), up});
        }
    return indexes;
}

// range(0): the vertex buffer's pool, D3DPOOL_MANAGED (buffer object) or D3DPOOL_SYSTEMMEM (client arrays).
void BM_DrawIndexedMesh(benchmark::State& state) {
    tarvos::test::HeadlessDevice headless;
    if (headless.create(32, 32) != D3D_OK) {
        state.SkipWithError("no device");
        return;
    }
    IDirect3DDevice8& device = headless.device();
    IDirect3DVertexBuffer8* vertices = nullptr;
    IDirect3DIndexBuffer8* indexes = nullptr;
    const DWORD fvf = D3DFVF_XYZ | D3DFVF_DIFFUSE;
    device.CreateVertexBuffer(kVertices * kVertexSize, 0, fvf, static_cast<D3DPOOL>(state.range(0)), &vertices);
    // Three 2-byte indexes a triangle: 120,000 bytes.
    device.CreateIndexBuffer(kTriangles * 6, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indexes);
    fill(vertices, gridVertices());
    fill(indexes, gridIndexes());
    // Lighting is on by default and would replace the vertex colours.
    device.SetRenderState(D3DRS_LIGHTING, FALSE);
    device.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device.SetVertexShader(fvf);
    device.SetStreamSource(0, vertices, kVertexSize);
    device.SetIndices(indexes, 0);
    for (auto _ : state) {
        for (int draw = 0; draw < 100; ++draw)
            device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, kVertices, 0, kTriangles);
        // Waits for the 100 draws to complete, so that an iteration times the drawing and not just
        // its submission.
        headless.device().gl().Finish();
    }
    // Unbinds both buffers before their release, while the device still exists.
    device.SetStreamSource(0, nullptr, 0);
    device.SetIndices(nullptr, 0);
    vertices->Release();
    indexes->Release();
}
BENCHMARK(BM_DrawIndexedMesh)->Arg(D3DPOOL_MANAGED)->Arg(D3DPOOL_SYSTEMMEM)->Unit(benchmark::kMillisecond);

}  // namespace
