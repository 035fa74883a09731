// Depth as Direct3D has it: untransformed vertices clipped to 0 <= z <= 1 and tested in that range, with clip
// control and without it; pre-transformed ones never clipped by depth, their depth clamped to the viewport's.
#include "DrawFixture.h"

namespace {

using namespace tarvos::test;

constexpr Pixel kCleared{0, 0, 0, 0};
constexpr Pixel kFirst{0xE0, 0x30, 0x10, 0xFF};
constexpr Pixel kSecond{0x20, 0xB0, 0x50, 0xFF};

float colourOf(const Pixel& p) {
    return bytes(static_cast<std::uint8_t>(p[0]), static_cast<std::uint8_t>(p[1]), static_cast<std::uint8_t>(p[2]),
        static_cast<std::uint8_t>(p[3]));
}

class DepthPixelsTest : public DrawPixelsTest {
protected:
    // An untransformed strip over the whole target at depth z, from a buffer (whose z no draw turns round).
    void untransformed(const Pixel& colour, float z) {
        IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(4 * 16, D3DFVF_XYZ | D3DFVF_DIFFUSE, D3DPOOL_MANAGED);
        const float c = colourOf(colour);
        write(buffer, vertexFloats({-1, -1, z, c, 1, -1, z, c, -1, 1, z, c, 1, 1, z, c}));
        ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE), D3D_OK);
        ASSERT_EQ(device().SetStreamSource(0, &buffer, 16), D3D_OK);
        ASSERT_EQ(device().DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
    }
    void clear(float z) { ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, z, 0), D3D_OK); }
    // A pre-transformed strip (0x1C4) over the whole target at depth z.
    void transformed(const Pixel& colour, float z) {
        std::vector<float> vertices;
        for (auto [x, y] : {std::pair{0, 0}, {0, 32}, {32, 0}, {32, 32}})
            vertices.insert(vertices.end(),
                {static_cast<float>(x), static_cast<float>(y), z, 1, colourOf(colour), 0, 0, 0});
        ASSERT_EQ(device().SetVertexShader(0x1C4), D3D_OK);
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices.data(), 32), D3D_OK);
    }
};

TEST_F(DepthPixelsTest, UntransformedVerticesAreClippedAndTestedInDirect3DsDepthRange) {
    for (bool clipControl : {true, false}) {
        SCOPED_TRACE(clipControl ? "with clip control" : "without clip control");
        device().useClipControl(clipControl);
        // Depth 0.4 lies before a depth buffer cleared to 0.5, depth 0.6 behind it.
        set(D3DRS_ZENABLE, D3DZB_TRUE);
        clear(0.5f);
        untransformed(kFirst, 0.6f);
        EXPECT_PRED2(nearPixel2, pixel(16, 16), kCleared);
        untransformed(kFirst, 0.4f);
        EXPECT_PRED2(nearPixel2, pixel(16, 16), kFirst);
        // Without the depth test only z from 0 to 1 draws.
        set(D3DRS_ZENABLE, D3DZB_FALSE);
        for (auto [z, expected] : {std::pair{-0.25f, kCleared}, {1.25f, kCleared}, {0.05f, kSecond}}) {
            SCOPED_TRACE(z);
            clear(1);
            untransformed(kSecond, z);
            EXPECT_PRED2(nearPixel2, pixel(16, 16), expected);
        }
    }
}

TEST_F(DepthPixelsTest, PreTransformedVerticesDrawWhateverTheirDepthClampedToTheViewportsRange) {
    for (bool clipControl : {true, false}) {
        SCOPED_TRACE(clipControl ? "with clip control" : "without clip control");
        device().useClipControl(clipControl);
        set(D3DRS_ZENABLE, D3DZB_FALSE);
        for (float z : {-0.5f, 1.5f}) {
            clear(1);
            transformed(kFirst, z);
            EXPECT_PRED2(nearPixel2, pixel(16, 16), kFirst) << z;
        }
        // With clipping off and the depth test on: 1.5 is the range's end, 1, which passes LESSEQUAL against a
        // clear of 1; -0.5 is its start, 0, which a later 0.2 does not pass.
        set(D3DRS_ZENABLE, D3DZB_TRUE);
        set(D3DRS_CLIPPING, FALSE);
        clear(1);
        transformed(kFirst, 1.5f);
        EXPECT_PRED2(nearPixel2, pixel(16, 16), kFirst);
        transformed(kSecond, -0.5f);
        transformed(kFirst, 0.2f);
        EXPECT_PRED2(nearPixel2, pixel(16, 16), kSecond);
        set(D3DRS_CLIPPING, TRUE);
    }
}

}  // namespace
