// What vertex and pixel programs draw: a constant's colour, a quad placed by the constants, a texture's texels.
#include "ProgramFixture.h"

namespace {

using namespace tarvos::test;

class ProgramPixelsTest : public ProgramFixture {
protected:
    // The whole target as a quad of position and colour, drawn by the current vertex program.
    void programQuad(float colour) {
        IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(4 * 16, 0);
        write(buffer,
            vertexFloats({-1, -1, 0.5f, colour, 1, -1, 0.5f, colour, -1, 1, 0.5f, colour, 1, 1, 0.5f, colour}));
        ASSERT_EQ(device().SetStreamSource(0, &buffer, 16), D3D_OK);
        indices({0, 1, 2, 1, 3, 2});
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2), D3D_OK);
    }
};

TEST_F(ProgramPixelsTest, AFragmentProgramWritesItsEnvironmentConstant) {
    ASSERT_EQ(device().SetPixelShader(pixelProgram(kConstantColour)), D3D_OK);
    const float orange[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    ASSERT_EQ(device().SetPixelShaderConstant(0, orange, 1), D3D_OK);
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    cover(bytes(0, 0, 255, 255));
    EXPECT_PRED2(nearPixel2, pixel(16, 16), (Pixel{255, 128, 0, 255}));
}

TEST_F(ProgramPixelsTest, AVertexProgramPlacesItsQuadByTheConstants) {
    ASSERT_EQ(device().SetVertexShader(vertexProgram()), D3D_OK);
    // Half size, moved a quarter right and up: columns 12 to 28, rows 4 to 20.
    place(0.5f, 0.25f, 0.5f, 0.25f);
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    programQuad(bytes(40, 200, 100, 255));
    for (auto [x, y] : {std::pair{14, 6}, {26, 6}, {14, 18}, {26, 18}})
        EXPECT_PRED2(nearPixel2, pixel(x, y), (Pixel{40, 200, 100, 255})) << x << "," << y;
    for (auto [x, y] : {std::pair{10, 12}, {30, 12}, {20, 2}, {20, 22}})
        EXPECT_PRED2(nearPixel2, pixel(x, y), (Pixel{0, 0, 0, 0})) << x << "," << y;
}

TEST_F(ProgramPixelsTest, AFragmentProgramSamplesItsTexture) {
    stageTexture(2, 2, {0xFFF08010, 0xFF10F080, 0xFF8010F0, 0xFF402010});
    // Both operations off: the program's stage still has its texture.
    stage(D3DTSS_COLOROP, D3DTOP_DISABLE);
    stage(D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    ASSERT_EQ(device().SetPixelShader(pixelProgram(kSampling)), D3D_OK);
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    cover(bytes(0, 0, 255, 255));
    EXPECT_PRED2(nearPixel2, pixel(4, 4), (Pixel{0xF0, 0x80, 0x10, 255}));
    EXPECT_PRED2(nearPixel2, pixel(27, 4), (Pixel{0x10, 0xF0, 0x80, 255}));
    EXPECT_PRED2(nearPixel2, pixel(4, 27), (Pixel{0x80, 0x10, 0xF0, 255}));
    EXPECT_PRED2(nearPixel2, pixel(27, 27), (Pixel{0x40, 0x20, 0x10, 255}));
}

}  // namespace
