// Lit and texture-transformed pixels as Direct3D draws them: specular for the infinite viewer, the two cones of
// a spot light and its falloff between them, a light's range vertex by vertex, the default light through a world
// matrix without an inverse, and texture matrices of two coordinates.
#include "DrawFixture.h"

namespace {

using namespace tarvos::test;

class LightPixelsTest : public DrawPixelsTest {
protected:
    void SetUp() override {
        DrawPixelsTest::SetUp();
        set(D3DRS_LIGHTING, TRUE);
        stage(D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        stage(D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    }
    // A grid of cells x cells quads over the target at depth 0.5, facing the viewer, in the vertices' colour: the
    // lighting of its vertices shows across it.
    void grid(int cells, float colour) {
        constexpr DWORD kFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE;
        std::vector<float> vertices;
        auto vertex = [&](int i, int j) {
            const float x = -1 + 2.0f * static_cast<float>(i) / static_cast<float>(cells);
            const float y = -1 + 2.0f * static_cast<float>(j) / static_cast<float>(cells);
            for (float value : {x, y, 0.5f, 0.0f, 0.0f, -1.0f, colour})
                vertices.push_back(value);
        };
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i)
                for (auto [di, dj] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}})
                    vertex(i + di, j + dj);
        ASSERT_EQ(device().SetVertexShader(kFvf), D3D_OK);
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(cells * cells * 2), vertices.data(), 28),
            D3D_OK);
    }
    void material(const D3DCOLORVALUE& diffuse, const D3DCOLORVALUE& specular, float power) {
        D3DMATERIAL8 m{};
        m.Diffuse = diffuse;
        m.Specular = specular;
        m.Power = power;
        ASSERT_EQ(device().SetMaterial(&m), D3D_OK);
        set(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
    }
    // A spot light 1 before z = 0, down +z, cones in degrees.
    static D3DLIGHT8 spotDownZ(const D3DCOLORVALUE& diffuse, float theta, float phi, float falloff) {
        D3DLIGHT8 spot{};
        spot.Type = D3DLIGHT_SPOT;
        spot.Diffuse = diffuse;
        spot.Position = {0, 0, -1};
        spot.Direction = {0, 0, 1};
        spot.Range = 100;
        spot.Attenuation0 = 1;
        spot.Falloff = falloff;
        spot.Theta = theta * 3.14159265f / 180;
        spot.Phi = phi * 3.14159265f / 180;
        return spot;
    }
    // The light alone in light 0 on a white material, the target cleared.
    void lightAlone(const D3DLIGHT8& light) {
        ASSERT_EQ(device().SetLight(0, &light), D3D_OK);
        ASSERT_EQ(device().LightEnable(0, TRUE), D3D_OK);
        material({1, 1, 1, 1}, {0, 0, 0, 1}, 0);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    }
    // The red channel, which the tests light alone.
    int red(int x, int y) { return pixel(x, y)[0]; }
};

TEST_F(LightPixelsTest, TheInfiniteViewerLooksDownZAndSeesTheHighlight) {
    const D3DLIGHT8 light = lightDownZ({0, 0, 0, 1}, {1, 1, 1, 1});
    ASSERT_EQ(device().SetLight(0, &light), D3D_OK);
    ASSERT_EQ(device().LightEnable(0, TRUE), D3D_OK);
    material({0, 0, 0, 1}, {1, 0.5f, 0.25f, 1}, 10);
    set(D3DRS_SPECULARENABLE, TRUE);
    for (DWORD local : {FALSE, TRUE}) {
        SCOPED_TRACE(local);
        set(D3DRS_LOCALVIEWER, local);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        grid(16, bytes(0, 0, 0, 255));
        // Straight on: the highlight's colour near the centre either way (black without it).
        EXPECT_GE(red(16, 16), 240);
        EXPECT_NEAR(pixel(16, 16)[1], 125, 6);
    }
}

TEST_F(LightPixelsTest, ASpotLightIsFullInsideItsInnerConeFallsOffToTheOuterAndStopsThere) {
    lightAlone(spotDownZ({1, 1, 1, 1}, 20, 50, 1));
    grid(32, bytes(255, 255, 255, 255));
    // 1.5 in front of the light: the centre on the axis, x = 0.5 some 18 degrees off it, x = 0.94 past 32.
    EXPECT_GE(red(16, 16), 245);
    EXPECT_GT(red(24, 16), 60);
    EXPECT_LT(red(24, 16), 200);
    EXPECT_EQ(red(31, 16), 0);
}

// A draw wholly beyond a point light's range gets none of it; one within reach is lit.
TEST_F(LightPixelsTest, APointLightReachesNoFurtherThanItsRange) {
    D3DLIGHT8 point{};
    point.Type = D3DLIGHT_POINT;
    point.Diffuse = {1, 1, 1, 1};
    point.Position = {0, 0, -1};
    point.Attenuation0 = 1;
    material({1, 1, 1, 1}, {0, 0, 0, 1}, 0);
    // The grid is 1.5 in front of the light at its nearest.
    for (auto [range, lit] : {std::pair{1.0f, false}, {2.0f, true}}) {
        SCOPED_TRACE(range);
        point.Range = range;
        ASSERT_EQ(device().SetLight(0, &point), D3D_OK);
        ASSERT_EQ(device().LightEnable(0, TRUE), D3D_OK);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        grid(4, bytes(255, 255, 255, 255));
        EXPECT_EQ(red(16, 16) > 200, lit) << red(16, 16);
    }
    EXPECT_TRUE(enabled(GL_LIGHT0)) << "the light is on again after the draw";
}

TEST_F(LightPixelsTest, ALightNeverSetIsEnabledAsAWhiteLightDownZ) {
    ASSERT_EQ(device().LightEnable(3, TRUE), D3D_OK);
    set(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    grid(1, bytes(200, 100, 50, 255));
    EXPECT_PRED2(nearPixel2, pixel(16, 16), (Pixel{200, 100, 50, 255}));
}

// A light whose range one part of a draw reaches lights that part alone, vertex by vertex.
TEST_F(LightPixelsTest, APointLightsRangeCountsVertexByVertex) {
    D3DLIGHT8 point{};
    point.Type = D3DLIGHT_POINT;
    point.Diffuse = {1, 0.5f, 0.25f, 1};
    // Half a unit in front of the grid's left edge: its left vertices within reach, those right of x = 0 not.
    point.Position = {-1, 0, 0};
    point.Range = 1;
    point.Attenuation0 = 1;
    lightAlone(point);
    grid(16, bytes(255, 255, 255, 255));
    EXPECT_PRED2(nearPixel2, pixel(1, 16), (Pixel{249, 125, 62, 255}));
    EXPECT_PRED2(nearPixel2, pixel(28, 16), (Pixel{0, 0, 0, 255}));
}

// Theta 20 and Phi 60 degrees, Falloff 2, 1.5 in front of the light: pixel 21 of the middle row lies 13 degrees
// off the axis, where Direct3D's factor ((cos a - cos 30) / (cos 10 - cos 30))^2 with the cosine of the light's
// angle gives 0.81 (OpenGL's one cone, fitted at 20 degrees, 0.66).
TEST_F(LightPixelsTest, ASpotLightFallsOffBetweenItsConesByDirect3DsFormula) {
    lightAlone(spotDownZ({1, 0.5f, 0.25f, 1}, 20, 60, 2));
    grid(32, bytes(255, 255, 255, 255));
    EXPECT_PRED2(nearPixel2, pixel(16, 16), (Pixel{255, 128, 64, 255})) << "inside Theta";
    EXPECT_NEAR(pixel(21, 16)[0], 206, 6);
    EXPECT_NEAR(pixel(21, 16)[1], 103, 4);
    EXPECT_PRED2(nearPixel2, pixel(30, 16), (Pixel{0, 0, 0, 255})) << "outside Phi";
}

// A world matrix that flattens z has no inverse; the normals still light the mesh.
TEST_F(LightPixelsTest, AWorldMatrixWithoutAnInverseStillLightsItsNormals) {
    const D3DMATRIX flat{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 1};
    ASSERT_EQ(device().SetTransform(D3DTS_WORLD, &flat), D3D_OK);
    ASSERT_EQ(device().LightEnable(3, TRUE), D3D_OK);
    set(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    grid(1, bytes(200, 100, 50, 255));
    EXPECT_PRED2(nearPixel2, pixel(16, 16), (Pixel{200, 100, 50, 255}));
}

// The generated program lights as fixed function does what both can light: a point light of no colour with a
// range, which only the program keeps to, leaves a scene of a directional light, ambient, emissive, specular and
// the vertex colour as it was.
TEST_F(LightPixelsTest, TheLightingProgramLightsWhatFixedFunctionLightsAlike) {
    D3DLIGHT8 sun = lightDownZ({0.8f, 0.6f, 0.4f, 1}, {1, 0.5f, 0.25f, 1});
    sun.Direction = {0.3f, -0.2f, 1};
    sun.Ambient = {0.1f, 0.2f, 0.1f, 1};
    ASSERT_EQ(device().SetLight(0, &sun), D3D_OK);
    ASSERT_EQ(device().LightEnable(0, TRUE), D3D_OK);
    D3DMATERIAL8 m{};
    m.Diffuse = {1, 1, 1, 1};
    m.Ambient = {0.5f, 0.5f, 1, 1};
    m.Emissive = {0.1f, 0, 0.05f, 1};
    m.Specular = {0.5f, 0.5f, 0.5f, 1};
    m.Power = 8;
    ASSERT_EQ(device().SetMaterial(&m), D3D_OK);
    set(D3DRS_AMBIENT, 0x20304000);
    set(D3DRS_SPECULARENABLE, TRUE);
    const D3DMATRIX turned{0.8f, 0, 0.6f, 0, 0, 1, 0, 0, -0.6f, 0, 0.8f, 0, 0, 0, 0, 1};
    ASSERT_EQ(device().SetTransform(D3DTS_WORLD, &turned), D3D_OK);
    auto frame = [&](std::vector<Pixel>& pixels) {
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        grid(8, bytes(200, 150, 100, 255));
        for (auto [x, y] : {std::pair{4, 4}, {16, 16}, {27, 9}, {9, 27}})
            pixels.push_back(pixel(x, y));
    };
    for (DWORD local : {FALSE, TRUE}) {
        SCOPED_TRACE(local);
        set(D3DRS_LOCALVIEWER, local);
        ASSERT_EQ(device().LightEnable(1, FALSE), D3D_OK);
        std::vector<Pixel> fixed, programmed;
        frame(fixed);
        D3DLIGHT8 dark{};
        dark.Type = D3DLIGHT_POINT;
        dark.Range = 1;
        dark.Attenuation0 = 1;
        ASSERT_EQ(device().SetLight(1, &dark), D3D_OK);
        ASSERT_EQ(device().LightEnable(1, TRUE), D3D_OK);
        frame(programmed);
        for (std::size_t i = 0; i < fixed.size(); ++i)
            EXPECT_PRED2(nearPixel2, programmed[i], fixed[i]) << i;
    }
}

// Two coordinates are (u, v, 1, 0) to Direct3D: the third row moves them, and only the two outputs counted
// are used, whatever the fourth column holds.
TEST_F(LightPixelsTest, ATextureMatrixOfTwoCoordinatesMovesByItsThirdRowAndCountsTwoOutputs) {
    set(D3DRS_LIGHTING, FALSE);
    stageTexture(2, 1, {0xFFF01010, 0xFF10F010});
    stage(D3DTSS_COLORARG1, D3DTA_TEXTURE);
    const D3DMATRIX shift{1, 0, 0, 0, 0, 1, 0, 0, 0.5f, 0, 1, 0, 0, 0, 0, 0};
    ASSERT_EQ(device().SetTransform(D3DTS_TEXTURE0, &shift), D3D_OK);
    for (auto [flags, expected] : {std::pair{DWORD{D3DTTFF_DISABLE}, Pixel{0xF0, 0x10, 0x10, 0xFF}},
             {DWORD{D3DTTFF_COUNT2}, Pixel{0x10, 0xF0, 0x10, 0xFF}}}) {
        SCOPED_TRACE(flags);
        stage(D3DTSS_TEXTURETRANSFORMFLAGS, flags);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        const std::vector<float> vertices = vertexFloats({-1, -1, -0.5f, bytes(255, 255, 255, 255), 0.25f, 0.5f, 3,
            -1, -0.5f, bytes(255, 255, 255, 255), 0.25f, 0.5f, -1, 3, -0.5f, bytes(255, 255, 255, 255), 0.25f, 0.5f});
        ASSERT_EQ(device().SetVertexShader(0x142), D3D_OK);
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, vertices.data(), 24), D3D_OK);
        EXPECT_PRED2(nearPixel2, pixel(16, 16), expected);
    }
}

}  // namespace
