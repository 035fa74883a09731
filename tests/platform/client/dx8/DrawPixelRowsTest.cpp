// What the states of the stages and of the render show in the pixels of a draw: projective texture
// coordinates, the combiner families, fog, alpha test and blending, stencil and culling.
#include "DrawFixture.h"

#include <array>

namespace {

using namespace tarvos::test;

// Each test sets a few render or stage states, draws quads or triangles into a cleared 32 x 32
// target and compares pixels well inside them with colours worked out from the state's formula.
// SetUp has turned lighting, culling and depth off and made stage 0 hand on the diffuse colour, so
// a test changes only what it is about. Clip-space y runs up and pixel rows run down: quad(-1, 0)
// covers pixel (8, 8). Fog and clear colours read as 0xRRGGBBAA here, while texels are 0xAARRGGBB.
constexpr Pixel kBlack{0, 0, 0, 0};

TEST_F(DrawPixelsTest, PreTransformedCoordinatesAreProjective) {
    // 2 x 2 texels of 16 x 16 pixels each; every vertex's rhw 0.5.
    stageTexture(2, 2, {0xFFF08010, 0xFF10F080, 0xFF8010F0, 0xFF402010});
    stage(D3DTSS_COLORARG1, D3DTA_TEXTURE);
    const float white = bytes(0xFF, 0xFF, 0xFF, 0xFF);
    ASSERT_EQ(device().SetVertexShader(0x144), D3D_OK);
    // Seven floats, 28 bytes, make one vertex: x, y, z, rhw, colour and one coordinate pair. With
    // the same rhw in every corner the coordinates have to run straight from 0 to 1. Were they
    // scaled by rhw and not divided back, pixel 27 would read 27.5 / 64 = 0.43, still the first
    // texel, where 27.5 / 32 = 0.86 is the second.
    auto corner = [white](float x, float y) { return std::array<float, 7>{x, y, 0.5f, 0.5f, white, x / 32, y / 32}; };
    std::vector<float> vertices;
    for (auto [x, y] : {std::pair{0, 0}, {32, 0}, {0, 32}, {32, 0}, {32, 32}, {0, 32}}) {
        const auto v = corner(static_cast<float>(x), static_cast<float>(y));
        vertices.insert(vertices.end(), v.begin(), v.end());
    }
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(6 * 28, 0x144, D3DPOOL_SYSTEMMEM);
    write(buffer, vertices);
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 28), D3D_OK);
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    ASSERT_EQ(device().DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    // Pre-transformed y runs downwards, so texel row 0 is at the top and the four pixels follow
    // the order of the texels above.
    EXPECT_PRED2(nearPixel2, pixel(4, 4), (Pixel{0xF0, 0x80, 0x10, 255}));
    EXPECT_PRED2(nearPixel2, pixel(27, 4), (Pixel{0x10, 0xF0, 0x80, 255}));
    EXPECT_PRED2(nearPixel2, pixel(4, 27), (Pixel{0x80, 0x10, 0xF0, 255}));
    EXPECT_PRED2(nearPixel2, pixel(27, 27), (Pixel{0x40, 0x20, 0x10, 255}));
}

TEST_F(DrawPixelsTest, EachCombinerFamilyMixesTextureAndDiffuse) {
    // Texture (200, 60, 20, alpha 64), diffuse (40, 100, 180, alpha 192).
    stageTexture(4, 4, std::vector<std::uint32_t>(16, 0x40C83C14));
    // The alpha operation stays as SetUp left it, on the diffuse, so 192 comes out of every case.
    // All 16 texels are alike, so the coordinates cover gives do not matter.
    stage(D3DTSS_COLORARG1, D3DTA_TEXTURE);
    stage(D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    // Red, worked through: modulate 200 x 40 / 255 = 31, add 200 + 40 = 240, blend by the
    // texture's alpha 200 x 64 / 255 + 40 x 191 / 255 = 80, blend by the diffuse's 200 x 192 / 255
    // + 40 x 63 / 255 = 160.
    struct Case {
        D3DTEXTUREOP op;
        Pixel expected;
    } const cases[] = {
        {D3DTOP_MODULATE, {31, 24, 14, 192}},
        {D3DTOP_ADD, {240, 160, 200, 192}},
        {D3DTOP_BLENDTEXTUREALPHA, {80, 90, 140, 192}},
        // Texture x current alpha + diffuse x (1 - current alpha); the current alpha is the diffuse's.
        {D3DTOP_BLENDCURRENTALPHA, {160, 70, 60, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        stage(D3DTSS_COLOROP, c.op);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        cover(bytes(40, 100, 180, 192));
        EXPECT_PRED2(nearPixel2, pixel(16, 16), c.expected);
    }
}

TEST_F(DrawPixelsTest, AStageReadingItsMissingTextureHandsOnTheDiffuseColour) {
    stage(D3DTSS_COLORARG1, D3DTA_TEXTURE);
    stage(D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    stage(D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    stage(D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    // This test sets no texture. Black or white in its place would show under SELECTARG1, and the
    // diffuse in its place would double 40 to 80 under ADD, so only a stage passed over as a whole
    // meets both.
    for (D3DTEXTUREOP op : {D3DTOP_SELECTARG1, D3DTOP_ADD}) {
        SCOPED_TRACE(op);
        stage(D3DTSS_COLOROP, op);
        stage(D3DTSS_ALPHAOP, op);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        cover(bytes(40, 100, 180, 192));
        EXPECT_PRED2(nearPixel2, pixel(16, 16), (Pixel{40, 100, 180, 192}));
    }
}

TEST_F(DrawPixelsTest, ABufferWithoutColoursDrawsWhiteAgainAfterAnImmediateDrawOfAnotherColour) {
    indices({0, 1, 2, 1, 3, 2});
    IDirect3DVertexBuffer8_Mac& plain = vertexBuffer(4 * 12, D3DFVF_XYZ, D3DPOOL_MANAGED);
    write(plain, vertexFloats({-1, 0, 0.5f, 0, 0, 0.5f, -1, 1, 0.5f, 0, 1, 0.5f}));
    // cover changes the vertex format, so each plain draw sets its own format and stream again.
    auto drawPlain = [&] {
        ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZ), D3D_OK);
        ASSERT_EQ(device().SetStreamSource(0, &plain, 12), D3D_OK);
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2), D3D_OK);
    };
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    drawPlain();
    EXPECT_PRED2(nearPixel2, pixel(8, 8), (Pixel{255, 255, 255, 255}));
    cover(bytes(255, 0, 0, 255));
    // No clear comes between: the quad has to paint over the red, and red left behind as GL's
    // current colour would show, since this format brings none.
    drawPlain();
    EXPECT_PRED2(nearPixel2, pixel(8, 8), (Pixel{255, 255, 255, 255})) << "the vertices' missing colour is white";
}

TEST_F(DrawPixelsTest, LinearFogMixesTheFogColourByDepth) {
    set(D3DRS_FOGENABLE, TRUE);
    set(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    // The factor is (end - depth) / (end - start) = (1 - 0.5) / 1 = 0.5, the share the vertex
    // colour keeps: red (240 + 32) / 2 = 136, green (40 + 96) / 2 = 68.
    setFloat(D3DRS_FOGSTART, 0);
    setFloat(D3DRS_FOGEND, 1);
    set(D3DRS_FOGCOLOR, 0x2060A0FF);
    indices({0, 1, 2, 1, 3, 2});
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    // At depth 0.5 halfway from the vertex colour to the fog's.
    draw(quad(-1, 0, bytes(240, 40, 0, 255), D3DPOOL_MANAGED));
    EXPECT_PRED2(nearPixel2, pixel(8, 8), (Pixel{136, 68, 80, 255}));
    set(D3DRS_FOGENABLE, FALSE);
    draw(quad(0, 0, bytes(240, 40, 0, 255), D3DPOOL_MANAGED));
    EXPECT_PRED2(nearPixel2, pixel(24, 8), (Pixel{240, 40, 0, 255}));
}

// Without a fog mode, and for pre-transformed vertices without a table mode, the specular alpha is the fog
// factor; an empty linear table range fogs everything beyond it.
TEST_F(DrawPixelsTest, FogTakesTheSpecularAlphaWhereNoModeAppliesAndAnEmptyRangeFogsBeyondIt) {
    set(D3DRS_FOGENABLE, TRUE);
    set(D3DRS_FOGCOLOR, 0x2060A0FF);
    // The specular alpha is the share of the vertex colour that stays, so more alpha means less
    // fog. For red, 0x40 gives 240 x 64 / 255 + 32 x 191 / 255 = 84 and 0xC0 gives 188.
    const float colour = bytes(240, 40, 0, 255), quarter = bytes(0, 0, 0, 0x40), most = bytes(0, 0, 0, 0xC0);
    const Pixel byQuarter{84, 82, 120, 255}, byMost{188, 54, 40, 255};
    constexpr DWORD kLit = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_SPECULAR;
    // Untransformed, both modes none: from a buffer (lower left) and from the caller's memory (lower right).
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    ASSERT_EQ(device().SetVertexShader(kLit), D3D_OK);
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(4 * 20, kLit, D3DPOOL_MANAGED);
    write(buffer, vertexFloats({-1, -1, 0.5f, colour, quarter, 0, -1, 0.5f, colour, quarter, -1, 0, 0.5f, colour,
                      quarter, 0, 0, 0.5f, colour, quarter}));
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 20), D3D_OK);
    indices({0, 1, 2, 1, 3, 2});
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2), D3D_OK);
    // z is 0.5 and not cover's -0.5, because this format is drawn with the z it is given.
    const std::vector<float> right = vertexFloats(
        {0, -1, 0.5f, colour, most, 1, -1, 0.5f, colour, most, 0, 0, 0.5f, colour, most, 1, 0, 0.5f, colour, most});
    ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, right.data(), 20), D3D_OK);
    EXPECT_PRED2(nearPixel2, pixel(8, 24), byQuarter);
    EXPECT_PRED2(nearPixel2, pixel(24, 24), byMost);
    // Pre-transformed with vertex fog: the specular alpha still, whatever the depth.
    set(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    setFloat(D3DRS_FOGSTART, 0);
    setFloat(D3DRS_FOGEND, 1);
    ASSERT_EQ(device().SetVertexShader(0x1C4), D3D_OK);
    // Fog by depth would give factors of 0.9 on the left and 0.1 on the right; one colour on both
    // sides shows that depth plays no part.
    for (auto [z, x] : {std::pair{0.1f, 0.0f}, {0.9f, 16.0f}}) {
        const std::vector<float> strip = vertexFloats({x, 0, z, 1, colour, most, 0, 0, x + 16, 0, z, 1, colour, most, 0,
            0, x, 16, z, 1, colour, most, 0, 0, x + 16, 16, z, 1, colour, most, 0, 0});
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip.data(), 32), D3D_OK);
    }
    EXPECT_PRED2(nearPixel2, pixel(8, 8), byMost);
    EXPECT_PRED2(nearPixel2, pixel(24, 8), byMost);
    // An empty linear table range at depth 0.5: beyond it all fog, before it none.
    set(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
    indices({0, 1, 2, 1, 3, 2});
    // With start equal to end the linear formula would divide by zero, so the range has to act as
    // a step: depth 0.5 is beyond 0.25 and before 0.75.
    for (auto [edge, expected] : {std::pair{0.25f, Pixel{32, 96, 160, 255}}, {0.75f, Pixel{240, 40, 0, 255}}}) {
        setFloat(D3DRS_FOGSTART, edge);
        setFloat(D3DRS_FOGEND, edge);
        ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE), D3D_OK);
        draw(quad(-1, 0, colour, D3DPOOL_MANAGED));
        EXPECT_PRED2(nearPixel2, pixel(8, 8), expected) << edge;
    }
}

TEST_F(DrawPixelsTest, AlphaTestDropsAndBlendingMixes) {
    set(D3DRS_ALPHATESTENABLE, TRUE);
    set(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    set(D3DRS_ALPHAREF, 0x80);
    indices({0, 1, 2, 1, 3, 2});
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    // Alpha 64 is not greater than the reference 128, so the left quad leaves the cleared pixels;
    // 192 is, and is written as it stands.
    draw(quad(-1, 0, bytes(255, 128, 0, 0x40), D3DPOOL_MANAGED));
    draw(quad(0, 0, bytes(255, 128, 0, 0xC0), D3DPOOL_MANAGED));
    EXPECT_PRED2(nearPixel2, pixel(8, 8), kBlack);
    EXPECT_PRED2(nearPixel2, pixel(24, 8), (Pixel{255, 128, 0, 0xC0}));

    set(D3DRS_ALPHATESTENABLE, FALSE);
    set(D3DRS_ALPHABLENDENABLE, TRUE);
    set(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    set(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // The alpha test has to be off by now, or alpha 64 would be dropped before it could blend.
    // Over opaque blue the source's share is 64 / 255: red 64, blue 255 x 191 / 255 = 191, and
    // alpha by the same factors 16 + 191 = 207.
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0x0000FFFF, 1, 0), D3D_OK);
    cover(bytes(255, 128, 0, 0x40));
    EXPECT_PRED2(nearPixel2, pixel(16, 16), (Pixel{64, 32, 191, 207}));
}

TEST_F(DrawPixelsTest, StencilPassesWhereTheFirstDrawMarkedAndFailsElsewhere) {
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_STENCIL, 0, 1, 0), D3D_OK);
    set(D3DRS_STENCILENABLE, TRUE);
    set(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
    set(D3DRS_STENCILREF, 1);
    set(D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE);
    set(D3DRS_STENCILMASK, 0xFF);
    set(D3DRS_STENCILWRITEMASK, 0xFF);
    indices({0, 1, 2, 1, 3, 2});
    draw(quad(-1, 0, bytes(255, 0, 0, 255), D3DPOOL_MANAGED));
    set(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
    set(D3DRS_STENCILPASS, D3DSTENCILOP_KEEP);
    set(D3DRS_STENCILMASK, 0xFF);
    // Only the upper-left quarter holds 1, the rest still the cleared 0. Green at (8, 8) shows
    // that this draw, not just the red one, got through.
    cover(bytes(0, 255, 64, 255));
    EXPECT_PRED2(nearPixel2, pixel(8, 8), (Pixel{0, 255, 64, 255}));
    for (auto [x, y] : {std::pair{24, 8}, {8, 24}, {24, 24}})
        EXPECT_PRED2(nearPixel2, pixel(x, y), kBlack) << x << "," << y;
}

TEST_F(DrawPixelsTest, CullingDropsTheWindingItNames) {
    // Lower-left halves of the target, wound clockwise and counter-clockwise as seen on the screen.
    const float red = bytes(255, 0, 0, 255);
    // This way goes up the left edge and then down to the right; the other swaps the last two
    // corners, so both cover the same pixels. z is -0.5 because the draw negates it.
    const std::vector<float> clockwise =
        vertexFloats({-1, -1, -0.5f, red, 0, 0, -1, 1, -0.5f, red, 0, 0, 1, -1, -0.5f, red, 0, 0});
    const std::vector<float> counterClockwise =
        vertexFloats({-1, -1, -0.5f, red, 0, 0, 1, -1, -0.5f, red, 0, 0, -1, 1, -0.5f, red, 0, 0});
    struct Case {
        D3DCULL mode;
        bool clockwiseDrawn, counterClockwiseDrawn;
    } const cases[] = {{D3DCULL_CCW, true, false}, {D3DCULL_CW, false, true}, {D3DCULL_NONE, true, true}};
    ASSERT_EQ(device().SetVertexShader(0x142), D3D_OK);
    for (const Case& c : cases) {
        set(D3DRS_CULLMODE, c.mode);
        for (auto [vertices, drawn] :
            {std::pair{&clockwise, c.clockwiseDrawn}, {&counterClockwise, c.counterClockwiseDrawn}}) {
            // A clear before each triangle keeps a dropped one from passing as drawn on the red of
            // the one before.
            ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
            ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, vertices->data(), 24), D3D_OK);
            EXPECT_PRED2(nearPixel2, pixel(4, 27), (drawn ? Pixel{255, 0, 0, 255} : kBlack))
                << c.mode << (vertices == &clockwise ? " clockwise" : " counter-clockwise");
        }
    }
}

}  // namespace
