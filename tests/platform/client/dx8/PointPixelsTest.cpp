// Points as Direct3D draws them, which the caps claim: a size of the render state's or the vertex's own up to the
// maximum, scaled by distance with Direct3D's formula, and sprites whose coordinates run 0 to 1 across them; and
// the caps of table fog beside them.
#include "DrawFixture.h"

#include <bit>

namespace {

using namespace tarvos::test;

constexpr Pixel kCleared{0, 0, 0, 0};
constexpr Pixel kDrawn{0xE0, 0x30, 0x10, 0xFF};

class PointPixelsTest : public DrawPixelsTest {
protected:
    // Untransformed points (position and colour, or with a size of their own) from the caller's memory.
    void points(const std::vector<float>& vertices, bool sized) {
        const DWORD fvf = D3DFVF_XYZ | D3DFVF_DIFFUSE | (sized ? D3DFVF_PSIZE : 0);
        const UINT stride = sized ? 20 : 16;
        ASSERT_EQ(device().SetVertexShader(fvf), D3D_OK);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_POINTLIST, static_cast<UINT>(vertices.size() * 4 / stride),
                      vertices.data(), stride),
            D3D_OK);
    }
    // How many pixels of row y the drawn colour covers.
    int widthAt(int y) {
        int n = 0;
        for (int x = 0; x < 32; ++x)
            n += nearPixel(pixel(x, y), kDrawn);
        return n;
    }
    float colour() { return bytes(0xE0, 0x30, 0x10, 0xFF); }
};

TEST_F(PointPixelsTest, TheCapsClaimTableFogLargePointsAndVertexSizes) {
    D3DCAPS8 caps{};
    ASSERT_EQ(device().GetDeviceCaps(&caps), D3D_OK);
    EXPECT_NE(caps.RasterCaps & D3DPRASTERCAPS_FOGTABLE, 0u);
    EXPECT_GE(caps.MaxPointSize, 64.0f);
    EXPECT_NE(caps.FVFCaps & D3DFVFCAPS_PSIZE, 0u);
}

TEST_F(PointPixelsTest, APointIsTheSizeOfItsStateOrItsVertexUpToTheMaximum) {
    setFloat(D3DRS_POINTSIZE, 8);
    points(vertexFloats({0, 0, 0.5f, colour()}), false);
    EXPECT_EQ(widthAt(16), 8);
    // A vertex's own sizes: 4 and 12 (the two points on rows 8 and 24), then 12 held to a maximum of 6.
    const std::vector<float> sized = vertexFloats({-0.5f, 0.5f, 0.5f, 4, colour(), 0.5f, -0.5f, 0.5f, 12, colour()});
    points(sized, true);
    EXPECT_EQ(widthAt(8), 4);
    EXPECT_EQ(widthAt(24), 12);
    setFloat(D3DRS_POINTSIZE_MAX, 6);
    points(sized, true);
    EXPECT_EQ(widthAt(24), 6);
}

// Viewport height 32 x size 0.25 x sqrt(1 / (C De^2)) at a distance De of 0.5: 16 pixels with C 1, 8 with C 4.
TEST_F(PointPixelsTest, ScaledPointsShrinkWithDistanceAsDirect3DsFormulaSays) {
    set(D3DRS_POINTSCALEENABLE, TRUE);
    setFloat(D3DRS_POINTSIZE, 0.25f);
    setFloat(D3DRS_POINTSCALE_A, 0);
    for (auto [c, width] : {std::pair{1.0f, 16}, {4.0f, 8}}) {
        SCOPED_TRACE(c);
        setFloat(D3DRS_POINTSCALE_C, c);
        points(vertexFloats({0, 0, 0.5f, colour()}), false);
        EXPECT_EQ(widthAt(16), width);
    }
}

TEST_F(PointPixelsTest, ASpritesCoordinatesRunFromItsTopLeftToItsBottomRight) {
    // Four texels whose channels differ: top left, top right, bottom left, bottom right.
    stageTexture(2, 2, {0xFFF01020, 0xFF20F010, 0xFF1020F0, 0xFFF0F020});
    stage(D3DTSS_COLORARG1, D3DTA_TEXTURE);
    set(D3DRS_POINTSPRITEENABLE, TRUE);
    setFloat(D3DRS_POINTSIZE, 16);
    points(vertexFloats({0, 0, 0.5f, colour()}), false);
    // The sprite covers pixels 8 to 23.
    EXPECT_PRED2(nearPixel2, pixel(10, 10), (Pixel{0xF0, 0x10, 0x20, 0xFF}));
    EXPECT_PRED2(nearPixel2, pixel(21, 10), (Pixel{0x20, 0xF0, 0x10, 0xFF}));
    EXPECT_PRED2(nearPixel2, pixel(10, 21), (Pixel{0x10, 0x20, 0xF0, 0xFF}));
    EXPECT_PRED2(nearPixel2, pixel(21, 21), (Pixel{0xF0, 0xF0, 0x20, 0xFF}));
    EXPECT_PRED2(nearPixel2, pixel(5, 16), kCleared);
}

}  // namespace
