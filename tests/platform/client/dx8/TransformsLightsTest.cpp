// Matrices, 2D rendering, the viewport, the material, lights and texture coordinates, read back from OpenGL.
#include "StateDeviceFixture.h"

#include "platform/mac/D3DXMath.h"

namespace {

using tarvos::test::StateDeviceFixture;

// Sets state through the Direct3D 8 device and checks what OpenGL then holds, along with what the
// device's own getters give back. The helpers build Direct3D's row-vector matrices and multiply
// them in the order the transforms apply, so a test can state the expected GL matrix as a chain
// that ends or starts with the z flip. Lights go through two numberings: the index given to the
// device, and the OpenGL light that enabling assigns to it. Where the absence of GL calls matters,
// a test clears the recorder first and then looks for calls by name.
class TransformsLightsTest : public StateDeviceFixture {
protected:
    // Fills the matrix row by row from at most 16 values; entries not given stay zero. The last
    // four values are the translation row.
    static D3DMATRIX matrix(std::initializer_list<float> values) {
        D3DMATRIX m{};
        auto* out = &m.m[0][0];
        for (float v : values)
            *out++ = v;
        return m;
    }
    // Applies a first, then b, as row vectors do. The sum relies on m starting at zero. For mWorld
    // times mView, the translation row (4, 5, 6, 1) becomes (-5, 4, 19, 1): x is 5 * -1, y is 4 *
    // 1, z is 6 * 2 + 7.
    static D3DMATRIX product(const D3DMATRIX& a, const D3DMATRIX& b) {
        D3DMATRIX m{};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                for (int k = 0; k < 4; ++k)
                    m.m[r][c] += a.m[r][k] * b.m[k][c];
        return m;
    }
    // Compares in memory order without a transpose: rows of a row-vector matrix lie in memory just
    // as OpenGL's columns do for column vectors. A failure prints the flat index, so 12 to 14
    // point to the translation.
    void expectMatrix(GLenum name, const D3DMATRIX& expected) {
        const auto read = floats(name);
        for (int i = 0; i < 16; ++i)
            EXPECT_FLOAT_EQ(read[i], (&expected.m[0][0])[i]) << i;
    }
    // Here n is the OpenGL light, not the index the device was given. The array has room for the
    // four floats of a position or colour; for a single-valued parameter just element 0 is written
    // and the others stay zero.
    std::array<float, 4> light(int n, GLenum name) {
        std::array<float, 4> value{};
        gl().GetLightfv(GL_LIGHT0 + n, name, value.data());
        return value;
    }
    // The varying x tells one light from another after it reaches OpenGL. The attenuation factors
    // all differ, so a mix-up between them shows.
    static D3DLIGHT8 pointLight(float x) {
        D3DLIGHT8 l{};
        l.Type = D3DLIGHT_POINT;
        l.Diffuse = {1, 0.5f, 0.25f, 1};
        l.Position = {x, 2, 3};
        l.Attenuation0 = 1;
        l.Attenuation1 = 0.5f;
        l.Attenuation2 = 0.25f;
        return l;
    }

    // World and view must not commute, or a wrong order would pass: world first puts the origin at
    // (-5, 4, 19), view first at (4, 5, 13).
    const D3DMATRIX mWorld = matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1});
    const D3DMATRIX mView = matrix({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 7, 1});
    const D3DMATRIX mIdentity = matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    // Eye space has z turned round: the modelview ends with it (as row vectors), the projection starts with it.
    const D3DMATRIX mFlip = matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1});
};

TEST_F(TransformsLightsTest, TheModelviewIsViewTimesWorldAsRowVectorsAndWaitsOut2DRendering) {
    ASSERT_EQ(device().SetTransform(D3DTS_WORLD, &mWorld), D3D_OK);
    ASSERT_EQ(device().SetTransform(D3DTS_VIEW, &mView), D3D_OK);
    // A point times world then view: the world matrix first.
    expectMatrix(GL_MODELVIEW_MATRIX, product(product(mWorld, mView), mFlip));
    // The getter returns the matrix as it was set, without the view or the z flip that went into
    // the modelview.
    D3DMATRIX read{};
    device().GetTransform(D3DTS_WORLD, &read);
    EXPECT_EQ(read.m[3][0], 4.0f);

    // XYZRHW vertices are already in pixels, so this format alone switches the device to 2D
    // rendering.
    ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZRHW), D3D_OK);
    EXPECT_TRUE(device().is2DRendering());
    const D3DMATRIX moved = matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -1, -1, 1});
    // Transforms set during 2D rendering must be remembered but not loaded, or they would move
    // vertices that are already placed.
    device().SetTransform(D3DTS_WORLD, &moved);
    expectMatrix(GL_MODELVIEW_MATRIX, mIdentity);
    const D3DMATRIX projection = matrix({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    device().SetTransform(D3DTS_PROJECTION, &projection);
    // Pixel space over the whole 32 x 32 viewport.
    const std::array<float, 16> pixelSpace{2.0f / 32, 0, 0, 0, 0, -2.0f / 32, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    // Pixel x 0 maps to -1 and 32 to 1; y runs the other way, 0 to 1 and 32 to -1, because
    // Direct3D counts rows from the top. The projection set just above must not show here.
    const auto loaded = floats(GL_PROJECTION_MATRIX);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(loaded[i], pixelSpace[i]) << i;

    // Leaving 2D rendering loads the world and projection set in the meantime, not the ones from
    // before it.
    device().SetVertexShader(D3DFVF_XYZ);
    EXPECT_FALSE(device().is2DRendering());
    expectMatrix(GL_MODELVIEW_MATRIX, product(product(moved, mView), mFlip));
    expectMatrix(GL_PROJECTION_MATRIX, product(mFlip, projection));
    // A depth of 1 is an untouched stack: a matrix pushed for 2D rendering and not popped would
    // show here.
    EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(integer(GL_PROJECTION_STACK_DEPTH), 1);
}

// With near 1 and far 1001 the depth scale is 1 / 1000 and the depth offset -1 / 1000; the width
// gives 2 / 800 = 0.0025.
TEST_F(TransformsLightsTest, OrthoLHFeedsTheProjectionUnchanged) {
    D3DMATRIX ortho;
    D3DXMatrixOrthoLH(&ortho, 800, 600, 1, 1001);
    device().SetTransform(D3DTS_PROJECTION, &ortho);
    const auto read = floats(GL_PROJECTION_MATRIX);
    EXPECT_FLOAT_EQ(read[0], 0.0025f);
    EXPECT_FLOAT_EQ(read[5], 2.0f / 600.0f);
    // The flip in front negates the projection's third row alone, so the scale 0.001 changes sign
    // while the offset in element 14 stays as D3DX computed it.
    EXPECT_FLOAT_EQ(read[10], -0.001f);
    EXPECT_FLOAT_EQ(read[14], -0.001f);
}

TEST_F(TransformsLightsTest, AViewportSmallerThanTheTargetScissorsAndAFullOneDoesNot) {
    const D3DVIEWPORT8 part{4, 2, 16, 8, 0.25f, 0.75f};
    ASSERT_EQ(device().SetViewport(&part), D3D_OK);
    // An OpenGL clear ignores the viewport but obeys the scissor box, so a smaller viewport needs
    // the scissor to confine clears as well.
    EXPECT_TRUE(enabled(GL_SCISSOR_TEST));
    std::array<GLint, 4> box{};
    gl().GetIntegerv(GL_SCISSOR_BOX, box.data());
    // Direct3D measures y from the top and OpenGL from the bottom: 32 - 2 - 8 puts the lower edge
    // at 22.
    EXPECT_EQ(box, (std::array<GLint, 4>{4, 32 - 2 - 8, 16, 8}));
    const auto range = floats(GL_DEPTH_RANGE);
    EXPECT_EQ(range[0], 0.25f);
    EXPECT_EQ(range[1], 0.75f);
    // OpenGL's viewport is the same rectangle.
    std::array<GLint, 4> viewport{};
    gl().GetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_EQ(viewport, box);
    D3DVIEWPORT8 read{};
    device().GetViewport(&read);
    EXPECT_EQ(read.X, 4u);

    const D3DVIEWPORT8 full{0, 0, 32, 32, 0, 1};
    device().SetViewport(&full);
    EXPECT_FALSE(enabled(GL_SCISSOR_TEST));
    gl().GetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_EQ(viewport, (std::array<GLint, 4>{0, 0, 32, 32}));
    EXPECT_EQ(device().SetViewport(nullptr), D3DERR_INVALIDCALL);
}

TEST_F(TransformsLightsTest, TheMaterialIsSpecularOnlyWithSpecularEnabledAndAPower) {
    D3DMATERIAL8 material{};
    material.Diffuse = {0.1f, 0.2f, 0.3f, 0.4f};
    material.Specular = {0.5f, 0.6f, 0.7f, 0.8f};
    material.Power = 12;
    // Shininess is a single value, so for it just element 0 is meaningful.
    auto front = [this](GLenum name) {
        std::array<float, 4> value{};
        gl().GetMaterialfv(GL_FRONT, name, value.data());
        return value;
    };
    // The diffuse colour is the material's, not the vertices'.
    set(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
    device().SetMaterial(&material);
    EXPECT_EQ(front(GL_DIFFUSE)[2], 0.3f);
    // With specular off, colour and power are both held at zero although the material carries
    // them.
    EXPECT_EQ(front(GL_SPECULAR)[0], 0.0f);
    EXPECT_EQ(front(GL_SHININESS)[0], 0.0f);
    set(D3DRS_SPECULARENABLE, 1);
    EXPECT_TRUE(enabled(GL_COLOR_SUM));
    // The material is given again after the switch, and the checks below rest on that order.
    device().SetMaterial(&material);
    EXPECT_EQ(front(GL_SPECULAR)[1], 0.6f);
    EXPECT_EQ(front(GL_SHININESS)[0], 12.0f);
    // Anything to the power 0 is 1, so a specular colour kept with no power would act as a
    // highlight without falloff. The colour goes to zero even though specular is still enabled.
    material.Power = 0;
    device().SetMaterial(&material);
    EXPECT_EQ(front(GL_SPECULAR)[1], 0.0f);
    D3DMATERIAL8 read{};
    device().GetMaterial(&read);
    EXPECT_EQ(read.Diffuse.g, 0.2f);
}

TEST_F(TransformsLightsTest, PointSpotAndDirectionalLightsLoadTheirParameters) {
    D3DLIGHT8 point = pointLight(1);
    D3DLIGHT8 spot = pointLight(-1);
    spot.Type = D3DLIGHT_SPOT;
    spot.Direction = {0, -1, 0};
    // Direct3D gives the cone's full angle in radians, OpenGL takes half of it in degrees: 2.0 / 2
    // is 1 radian, or 57.29578 degrees.
    spot.Theta = 2.0f;
    spot.Phi = 2.0f;
    D3DLIGHT8 directional{};
    directional.Type = D3DLIGHT_DIRECTIONAL;
    directional.Direction = {0.5f, -1, 0.25f};
    const D3DLIGHT8* lights[] = {&point, &spot, &directional};
    // No light is enabled beforehand, so indices 0 to 2 land on the OpenGL lights of the same
    // number.
    for (DWORD i = 0; i < 3; ++i) {
        ASSERT_EQ(device().SetLight(i, lights[i]), D3D_OK);
        ASSERT_EQ(device().LightEnable(i, TRUE), D3D_OK);
    }
    // The flip turns z 3 into -3; w 1 marks a light with a place.
    EXPECT_EQ(light(0, GL_POSITION), (std::array<float, 4>{1, 2, -3, 1}));
    EXPECT_EQ(light(0, GL_DIFFUSE)[1], 0.5f);
    // In OpenGL a cutoff of 180 means no cone, which is what makes it a point light.
    EXPECT_EQ(light(0, GL_SPOT_CUTOFF)[0], 180.0f);
    EXPECT_EQ(light(0, GL_LINEAR_ATTENUATION)[0], 0.5f);
    EXPECT_EQ(light(0, GL_QUADRATIC_ATTENUATION)[0], 0.25f);
    // Half the cone's angle, one edge for both cones.
    EXPECT_NEAR(light(1, GL_SPOT_CUTOFF)[0], 57.29578f, 1e-3f);
    EXPECT_EQ(light(1, GL_SPOT_EXPONENT)[0], 0.0f);
    EXPECT_EQ(light(1, GL_SPOT_DIRECTION)[1], -1.0f);
    // OpenGL wants the vector towards the light, so (0.5, -1, 0.25) is negated to (-0.5, 1,
    // -0.25), and the flip then makes z 0.25. With w 0 it is a direction.
    EXPECT_EQ(light(2, GL_POSITION), (std::array<float, 4>{-0.5f, 1, 0.25f, 0}));
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(enabled(GL_LIGHT0 + n)) << n;
}

TEST_F(TransformsLightsTest, LightsAreGivenInWorldSpaceAndReadInEyeSpace) {
    const D3DMATRIX view = matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1});
    // OpenGL transforms a light's position by the modelview in force when it is given, so the view
    // has to take part: z 3 + 5 = 8, flipped to -8.
    device().SetTransform(D3DTS_VIEW, &view);
    const D3DLIGHT8 point = pointLight(1);
    device().SetLight(4, &point);
    device().LightEnable(4, TRUE);
    // Index 4 is the first light enabled, so it gets OpenGL light 0.
    EXPECT_EQ(light(0, GL_POSITION), (std::array<float, 4>{1, 2, -8, 1}));
    // The modelview is left as it was.
    expectMatrix(GL_MODELVIEW_MATRIX, product(view, mFlip));
}

TEST_F(TransformsLightsTest, EightOpenGLLightsServeAnyNumberOfLights) {
    // Nine lights at indices 10 to 18, with x equal to the offset. Setting them takes no OpenGL
    // light; enabling does.
    for (DWORD i = 0; i < 9; ++i) {
        const D3DLIGHT8 l = pointLight(static_cast<float>(i));
        ASSERT_EQ(device().SetLight(10 + i, &l), D3D_OK);
    }
    for (DWORD i = 0; i < 8; ++i)
        ASSERT_EQ(device().LightEnable(10 + i, TRUE), D3D_OK);
    // The first eight hold all the OpenGL lights, so the ninth is refused until one is given up.
    EXPECT_EQ(device().LightEnable(18, TRUE), D3DERR_INVALIDCALL);
    // Light 13 was the fourth enabled and so holds GL_LIGHT3, which light 18 takes over next.
    ASSERT_EQ(device().LightEnable(13, FALSE), D3D_OK);
    EXPECT_FALSE(enabled(GL_LIGHT3));
    ASSERT_EQ(device().LightEnable(18, TRUE), D3D_OK);
    EXPECT_TRUE(enabled(GL_LIGHT3));
    // An x of 8 is light 18's own, so the parameters light 13 left behind were replaced.
    EXPECT_EQ(light(3, GL_POSITION)[0], 8.0f);
    // Starts as TRUE so that the check fails if the getter writes nothing.
    BOOL on = TRUE;
    device().GetLightEnable(13, &on);
    EXPECT_FALSE(on);
    // Light 13 lost its OpenGL light: enabling it again finds none free.
    EXPECT_EQ(device().LightEnable(13, TRUE), D3DERR_INVALIDCALL);
}

TEST_F(TransformsLightsTest, ReEnablingALightSendsNoParametersButSetLightOnAnEnabledOneAppliesAtOnce) {
    D3DLIGHT8 l = pointLight(1);
    device().SetLight(0, &l);
    device().LightEnable(0, TRUE);
    // The first enabling sends the parameters; from here the log covers just the disable and
    // enable. OpenGL keeps a light's parameters while it is disabled.
    mRecorder.clear();
    device().LightEnable(0, FALSE);
    device().LightEnable(0, TRUE);
    EXPECT_TRUE(mRecorder.callsOf("glLightfv").empty());
    EXPECT_TRUE(mRecorder.callsOf("glLightf").empty());
    EXPECT_TRUE(enabled(GL_LIGHT0));
    l.Position.x = 9;
    device().SetLight(0, &l);
    EXPECT_EQ(light(0, GL_POSITION)[0], 9.0f);
}

TEST_F(TransformsLightsTest, LightsOutOfRangeAreRefusedAndOneNeverSetIsEnabledAsTheDefaultLight) {
    D3DLIGHT8 l = pointLight(1);
    D3DLIGHT8 read{};
    BOOL on = FALSE;
    // Before it is set or enabled, a light has nothing to read.
    EXPECT_EQ(device().GetLight(5, &read), D3DERR_INVALIDCALL);
    // White, directional, down +z.
    ASSERT_EQ(device().LightEnable(5, TRUE), D3D_OK);
    ASSERT_EQ(device().GetLight(5, &read), D3D_OK);
    EXPECT_EQ(read.Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_EQ(read.Direction.z, 1.0f);
    EXPECT_EQ(read.Diffuse.g, 1.0f);
    // The direction (0, 0, 1) is negated for OpenGL and then flipped in z, which brings it back to
    // 1. A negative zero in x or y compares equal to 0.
    EXPECT_EQ(light(0, GL_POSITION), (std::array<float, 4>{0, 0, 1, 0}));
    // Index 192 is the first one out of range and 191 the last one accepted.
    EXPECT_EQ(device().SetLight(192, &l), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().LightEnable(192, TRUE), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().GetLightEnable(192, &on), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().SetLight(191, &l), D3D_OK);
    EXPECT_EQ(device().GetLight(191, &read), D3D_OK);
    EXPECT_EQ(read.Position.x, 1.0f);
}

TEST_F(TransformsLightsTest, TransformedVerticesAreNeverLitAndLightingSwitchesOnlyOnAChange) {
    set(D3DRS_LIGHTING, 1);
    device().SetVertexShader(D3DFVF_XYZ);
    device().SyncGLState();
    EXPECT_TRUE(enabled(GL_LIGHTING));
    // A second sync with nothing changed must send neither an enable nor a disable.
    mRecorder.clear();
    device().SyncGLState();
    EXPECT_TRUE(mRecorder.callsOf("glEnable").empty());
    EXPECT_TRUE(mRecorder.callsOf("glDisable").empty());
    // The lighting state is still 1 here; the vertex format alone turns OpenGL's lighting off.
    device().SetVertexShader(D3DFVF_XYZRHW);
    device().SyncGLState();
    EXPECT_FALSE(enabled(GL_LIGHTING));
    device().SetVertexShader(D3DFVF_XYZ);
    set(D3DRS_LIGHTING, 0);
    device().SyncGLState();
    EXPECT_FALSE(enabled(GL_LIGHTING));
}

TEST_F(TransformsLightsTest, GeneratedCoordinatesTakeTheStageAndPassedOnesTheLowWord) {
    const std::pair<DWORD, GLint> modes[] = {{D3DTSS_TCI_CAMERASPACENORMAL, GL_NORMAL_MAP},
        {D3DTSS_TCI_CAMERASPACEPOSITION, GL_EYE_LINEAR}, {D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, GL_REFLECTION_MAP}};
    for (auto [index, mode] : modes) {
        // The high word picks the generated source, the low word a coordinate set. The 3 is there
        // to show that it is ignored while coordinates are generated.
        ASSERT_EQ(device().SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, index | 3), D3D_OK);
        // The copy named mode is needed because lambdas could not capture structured bindings
        // before C++20.
        onUnit(1, [&, mode = mode] {
            for (GLenum c : {GL_S, GL_T, GL_R}) {
                GLint read = 0;
                gl().GetTexGeniv(c, GL_TEXTURE_GEN_MODE, &read);
                EXPECT_EQ(read, mode) << c;
            }
            EXPECT_TRUE(enabled(GL_TEXTURE_GEN_S));
            EXPECT_TRUE(enabled(GL_TEXTURE_GEN_R));
            EXPECT_FALSE(enabled(GL_TEXTURE_GEN_Q));
            // The planes form an identity, so the generated s, t and r are the eye-space position
            // itself.
            if (mode == GL_EYE_LINEAR) {
                std::array<float, 4> plane{};
                gl().GetTexGenfv(GL_Q, GL_EYE_PLANE, plane.data());
                EXPECT_EQ(plane, (std::array<float, 4>{0, 0, 0, 1}));
                gl().GetTexGenfv(GL_T, GL_EYE_PLANE, plane.data());
                EXPECT_EQ(plane, (std::array<float, 4>{0, 1, 0, 0}));
            }
        });
        EXPECT_EQ(device().stages().coordinateSource(1), 1);
    }
    // With no generation mode in the high word, the 3 now selects the coordinate set.
    device().SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 3);
    EXPECT_EQ(device().stages().coordinateSource(1), 3);
    onUnit(1, [&] { EXPECT_FALSE(enabled(GL_TEXTURE_GEN_S)); });
}

TEST_F(TransformsLightsTest, ATextureMatrixIsLoadedOnlyWithTransformFlags) {
    // The 0.5 in the fourth row would shift u if it were loaded as it stands.
    const D3DMATRIX scale = matrix({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0.5f, 0, 0, 1});
    device().SetTransform(D3DTS_TEXTURE2, &scale);
    device().SetTextureStageState(2, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    // Two coordinates are (u, v, 1, 0) to Direct3D: the fourth row moves nothing, and q stays 1.
    onUnit(2, [&] { expectMatrix(GL_TEXTURE_MATRIX, matrix({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})); });
    // The matrix is still set on the device; without the flags the unit goes back to identity.
    device().SetTextureStageState(2, D3DTSS_TEXTURETRANSFORMFLAGS, 0);
    onUnit(2, [&] { expectMatrix(GL_TEXTURE_MATRIX, mIdentity); });
}

TEST_F(TransformsLightsTest, TheClipPlaneKeepsItsFirstCoefficient) {
    const float plane[4] = {0.5f, 1, 2, 3};
    ASSERT_EQ(device().SetClipPlane(0, plane), D3D_OK);
    // The 9s show which elements the getter writes: the first changes, the second does not.
    float read[4] = {9, 9, 9, 9};
    ASSERT_EQ(device().GetClipPlane(3, read), D3D_OK);
    EXPECT_EQ(read[0], 0.5f);
    EXPECT_EQ(read[1], 9.0f);
}

}  // namespace
