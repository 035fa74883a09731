// A device drawn with as it comes, and after a Reset: Direct3D's initial states, transforms, lighting and
// material sources, as a program that sets nothing sees them.
#include "DrawFixture.h"

namespace {

using namespace tarvos::test;

class InitialStateTest : public DrawsTest {
protected:
    // Two triangles of one colour facing the viewer over the left and the right half of the target in clip
    // space: the left one wound clockwise on the screen, the right one counter-clockwise.
    void halves(float colour) {
        std::vector<float> vertices;
        for (auto [x, y] : {std::pair{-1, -1}, {-1, 1}, {0, -1}, {1, -1}, {1, 1}, {0, -1}}) {
            const std::vector<float> vertex =
                vertexFloats({static_cast<float>(x), static_cast<float>(y), 0.5f, 0, 0, -1, colour});
            vertices.insert(vertices.end(), vertex.begin(), vertex.end());
        }
        constexpr DWORD kFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE;
        IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(6 * 28, kFvf);
        write(buffer, vertices);
        ASSERT_EQ(device().SetVertexShader(kFvf), D3D_OK);
        ASSERT_EQ(device().SetStreamSource(0, &buffer, 28), D3D_OK);
        indices({0, 1, 2, 3, 4, 5});
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x10203040, 1, 0), D3D_OK);
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 6, 0, 2), D3D_OK);
    }
    Pixel pixel(int x, int y) { return mHeadless.pixel(x, y); }
    void light() {
        const D3DLIGHT8 white = lightDownZ({1, 1, 1, 1});
        ASSERT_EQ(device().SetLight(0, &white), D3D_OK);
        ASSERT_EQ(device().LightEnable(0, TRUE), D3D_OK);
    }

    static constexpr Pixel kCleared{0x10, 0x20, 0x30, 0x40};
};

TEST_F(InitialStateTest, UntransformedVerticesAreSeenThroughIdentityTransformsAndCounterClockwiseOnesAreCulled) {
    set(D3DRS_LIGHTING, FALSE);
    halves(bytes(200, 100, 50, 230));
    EXPECT_PRED2(nearPixel2, pixel(4, 20), (Pixel{200, 100, 50, 230}));
    EXPECT_PRED2(nearPixel2, pixel(28, 28), kCleared);
    D3DMATRIX projection{};
    ASSERT_EQ(device().GetTransform(D3DTS_PROJECTION, &projection), D3D_OK);
    EXPECT_EQ(projection.m[0][0], 1.0f);
    EXPECT_EQ(projection.m[3][3], 1.0f);
}

TEST_F(InitialStateTest, LightingStartsOnWithoutAmbientAndLightsTheVerticesOwnColours) {
    // No light: black, with the vertices' alpha.
    halves(bytes(200, 100, 50, 230));
    EXPECT_PRED2(nearPixel2, pixel(4, 20), (Pixel{0, 0, 0, 230}));
    // A light straight along the view lights the diffuse colour of the vertices, not the material's.
    light();
    halves(bytes(200, 100, 50, 230));
    EXPECT_PRED2(nearPixel2, pixel(4, 20), (Pixel{200, 100, 50, 230}));
}

TEST_F(InitialStateTest, TheTextureFactorStartsWhite) {
    set(D3DRS_LIGHTING, FALSE);
    ASSERT_EQ(device().SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR), D3D_OK);
    ASSERT_EQ(device().SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1), D3D_OK);
    halves(bytes(200, 100, 50, 230));
    EXPECT_PRED2(nearPixel2, pixel(4, 20), (Pixel{255, 255, 255, 230}));
}

TEST_F(InitialStateTest, AResetReturnsToTheInitialState) {
    set(D3DRS_LIGHTING, FALSE);
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    set(D3DRS_ZFUNC, D3DCMP_NEVER);
    const D3DMATRIX half{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ASSERT_EQ(device().SetTransform(D3DTS_PROJECTION, &half), D3D_OK);
    ASSERT_EQ(device().SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_DISABLE), D3D_OK);
    D3DPRESENT_PARAMETERS same = HeadlessDevice::parameters(32, 32);
    ASSERT_EQ(device().Reset(&same), D3D_OK);
    DWORD value = 0;
    ASSERT_EQ(device().GetRenderState(D3DRS_LIGHTING, &value), D3D_OK);
    EXPECT_EQ(value, 1u);
    ASSERT_EQ(device().GetRenderState(D3DRS_ZFUNC, &value), D3D_OK);
    EXPECT_EQ(value, DWORD{D3DCMP_LESSEQUAL});
    D3DMATRIX projection{};
    ASSERT_EQ(device().GetTransform(D3DTS_PROJECTION, &projection), D3D_OK);
    EXPECT_EQ(projection.m[0][0], 1.0f);
    light();
    halves(bytes(200, 100, 50, 230));
    EXPECT_PRED2(nearPixel2, pixel(4, 20), (Pixel{200, 100, 50, 230}));
    EXPECT_PRED2(nearPixel2, pixel(28, 28), kCleared);
}

TEST_F(InitialStateTest, ADeviceWithoutADepthBufferStartsWithoutTheDepthTest) {
    D3DPRESENT_PARAMETERS parameters = HeadlessDevice::parameters(32, 32);
    parameters.EnableAutoDepthStencil = FALSE;
    ASSERT_EQ(mHeadless.create(parameters), D3D_OK);
    DWORD value = 7;
    ASSERT_EQ(device().GetRenderState(D3DRS_ZENABLE, &value), D3D_OK);
    EXPECT_EQ(value, 0u);
    EXPECT_FALSE(enabled(GL_DEPTH_TEST));
}

}  // namespace
