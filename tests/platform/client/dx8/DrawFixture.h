#pragma once
// Buffers made and set as streams for draws, and the 32 x 32 pixel fixture the draws' pixel rows share.
#include "BufferFixture.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

inline bool nearPixel2(const Pixel& a, const Pixel& b) { return nearPixel(a, b); }

// Vertices of any format as floats; colours are put in as their bytes.
inline std::vector<float> vertexFloats(std::initializer_list<float> values) { return values; }
inline float bytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t colour[4] = {r, g, b, a};
    float value = 0;
    std::memcpy(&value, colour, 4);
    return value;
}

// A directional light down +z, the way the tests' viewer looks.
inline D3DLIGHT8 lightDownZ(const D3DCOLORVALUE& diffuse, const D3DCOLORVALUE& specular = {}) {
    D3DLIGHT8 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = diffuse;
    light.Specular = specular;
    light.Direction = {0, 0, 1};
    return light;
}

class DrawsTest : public tarvos::test::BufferFixture {
protected:
    // A stream-0 buffer of n vertices of fvf, each float its index in the buffer.
    IDirect3DVertexBuffer8_Mac& stream(DWORD fvf, UINT n, D3DPOOL pool = D3DPOOL_MANAGED) {
        const int size = dx8::makeFvfLayout(fvf).size;
        IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(n * size, fvf, pool);
        std::vector<float> values(n * size / 4);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<float>(i);
        write(buffer, values);
        EXPECT_EQ(device().SetVertexShader(fvf), D3D_OK);
        EXPECT_EQ(device().SetStreamSource(0, &buffer, size), D3D_OK);
        return buffer;
    }
    IDirect3DIndexBuffer8_Mac& indices(const std::vector<std::uint16_t>& values, UINT base = 0) {
        IDirect3DIndexBuffer8_Mac& buffer = indexBuffer(static_cast<UINT>(values.size() * 2));
        write(buffer, values);
        EXPECT_EQ(device().SetIndices(&buffer, base), D3D_OK);
        return buffer;
    }
    std::size_t count(const std::string& entry) { return mRecorder.callsOf(entry).size(); }
    std::size_t arrayCalls() {
        std::size_t n = 0;
        for (const std::string& call : mRecorder.calls())
            n += call.find("Pointer") != std::string::npos || call.find("ClientState") != std::string::npos;
        return n;
    }
};

class DrawPixelsTest : public DrawsTest {
protected:
    void SetUp() override {
        DrawsTest::SetUp();
        set(D3DRS_LIGHTING, FALSE);
        set(D3DRS_CULLMODE, D3DCULL_NONE);
        set(D3DRS_ZENABLE, FALSE);
        const D3DMATRIX identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        for (D3DTRANSFORMSTATETYPE matrix : {D3DTS_WORLD, D3DTS_VIEW, D3DTS_PROJECTION})
            ASSERT_EQ(device().SetTransform(matrix, &identity), D3D_OK);
        ASSERT_EQ(device().SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1), D3D_OK);
        ASSERT_EQ(device().SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE), D3D_OK);
        ASSERT_EQ(device().SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1), D3D_OK);
        ASSERT_EQ(device().SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE), D3D_OK);
        ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE), D3D_OK);
    }
    // A quad over one quarter of the target (x, y in clip space from its lower-left corner) in one colour.
    IDirect3DVertexBuffer8_Mac& quad(float x, float y, float colour, D3DPOOL pool) {
        IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(4 * 16, D3DFVF_XYZ | D3DFVF_DIFFUSE, pool);
        write(buffer, vertexFloats({x, y, 0.5f, colour, x + 1, y, 0.5f, colour, x, y + 1, 0.5f, colour, x + 1, y + 1,
                          0.5f, colour}));
        return buffer;
    }
    void draw(IDirect3DVertexBuffer8_Mac& buffer) {
        ASSERT_EQ(device().SetStreamSource(0, &buffer, 16), D3D_OK);
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2), D3D_OK);
    }
    tarvos::test::Pixel pixel(int x, int y) { return mHeadless.pixel(x, y); }
    // A triangle over the whole target through DrawPrimitiveUP (0x142), texture coordinates 0 to 2 across it; the
    // draw negates z, so the default of -0.5 is drawn at depth 0.5.
    void cover(float colour, float z = -0.5f) {
        const std::vector<float> vertices =
            vertexFloats({-1, -1, z, colour, 0, 1, 3, -1, z, colour, 2, 1, -1, 3, z, colour, 0, -1});
        ASSERT_EQ(device().SetVertexShader(0x142), D3D_OK);
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, vertices.data(), 24), D3D_OK);
    }
    // A w x h A8R8G8B8 texture of host-order 0xAARRGGBB words, row 0 first, on stage 0 with point sampling.
    void stageTexture(UINT w, UINT h, const std::vector<std::uint32_t>& texels) {
        IDirect3DTexture8* texture = nullptr;
        ASSERT_EQ(device().CreateTexture(w, h, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
        mTextures.push_back(texture);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (UINT y = 0; y < h; ++y)
            std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, texels.data() + y * w, w * 4);
        ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
        ASSERT_EQ(device().SetTexture(0, texture), D3D_OK);
        for (auto [type, value] : {std::pair{D3DTSS_MINFILTER, DWORD{D3DTEXF_POINT}}, {D3DTSS_MAGFILTER, D3DTEXF_POINT},
                 {D3DTSS_MIPFILTER, D3DTEXF_NONE}})
            ASSERT_EQ(device().SetTextureStageState(0, type, value), D3D_OK);
    }
    void stage(D3DTEXTURESTAGESTATETYPE type, DWORD value) {
        ASSERT_EQ(device().SetTextureStageState(0, type, value), D3D_OK);
    }
    void TearDown() override {
        ASSERT_EQ(device().SetTexture(0, nullptr), D3D_OK);
        for (IDirect3DTexture8* texture : mTextures)
            texture->Release();
        DrawsTest::TearDown();
    }

    std::vector<IDirect3DTexture8*> mTextures;
};

}  // namespace tarvos::test
