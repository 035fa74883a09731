// The menu quad drawer: batching by state, pixel snapping, clipping, the device states it sets and the
// colours it packs.
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/Texture.h"
#include "rend/api/VertexFormat.h"
#include "tests/menu/engine/MenuEngineFixture.h"

#include <cmath>
#include <limits>
#include <memory>

namespace tarvos::test {
namespace {

using quor::tal2::menu::QuadDrawer;
using quor::tal2::menu::quadDrawer;
using quor::tal2::menu::Texture;

// Paints quads through the global quadDrawer, directly or by way of Texture, and looks at the
// result in three places: the vertices waiting in the batch, the draws the fake renderer logged
// and the states the recording device holds. Unclipped quads wait for a flush, a change of state
// or a full batch, so the tests read vertices() before flushing and the log after it; clipped
// quads are drawn at once. A logged draw gives the primitive (4 a list, 6 a fan), the triangle
// count and the format.
const std::string kList = "draw 4 ";
const std::string kFan = "draw 6 ";

class QuadDrawerTest : public MenuEngineTest {
protected:
    // Enters a 64 x 32 image under folder plus name before loading, so that the fake texture
    // manager has it to serve. The caller owns the texture.
    std::unique_ptr<Texture> picture(const std::string& name = "a.tga") {
        textures->images["Menu/Texture/" + name] = FakeImage{quor::tal2::rend::TF_ARGB_8888, 64, 32, {}};
        return std::unique_ptr<Texture>(Texture::load(name.c_str(), "Menu/Texture/", false));
    }
};

TEST_F(QuadDrawerTest, QuadsOfOneStateShareADrawAndAChangedAlphaReferenceSplitsThem) {
    auto texture = picture();
    ASSERT_TRUE(texture);
    quor::vyne::PaintData data = quad(0, 0, 10, 10);
    Texture::paint(texture.get(), data);
    Texture::paint(texture.get(), data);
    quadDrawer.flush();
    // Two quads of two triangles each go out as one draw of four.
    EXPECT_EQ(calls("draw "), std::vector<std::string>{"draw 4 4 1089"});

    // The log is emptied so that the draws below are counted alone.
    renderer->calls.clear();
    Texture::paint(texture.get(), data);
    // This is the one value that differs from the quad before, and it is enough to close that
    // quad's batch: two draws of two triangles instead of one of four.
    data.alphaReference = 9;
    Texture::paint(texture.get(), data);
    quadDrawer.flush();
    EXPECT_EQ(calls("draw "), (std::vector<std::string>{"draw 4 2 1089", "draw 4 2 1089"}));
}

TEST_F(QuadDrawerTest, PointSamplingSnapsToWholeUnitsAndBilinearKeepsPositionsWideningTheRightEdge) {
    auto texture = picture();
    quor::vyne::PaintData data = quad(10.5f, 4.5f, 8, 8);
    Texture::paint(texture.get(), data);
    // BL, TL, TR, TR, BR, BL.
    const quor::tal2::menu::QuadVertex* made = quadDrawer.vertices();
    // Both edges are rounded, not only the origin: 10.5 goes to 11 and the right edge, 10.5 + 8 =
    // 18.5, to 19, so the quad stays 8 wide.
    EXPECT_FLOAT_EQ(made[1].x, 11.0f);
    EXPECT_FLOAT_EQ(made[1].y, 5.0f);
    EXPECT_FLOAT_EQ(made[2].x, 19.0f);
    quadDrawer.flush();

    quadDrawer.enableBilinearFiltering(true);
    quadDrawer.resetStates();
    Texture::paint(texture.get(), data);
    EXPECT_EQ(quadDrawer.filter(), 2);
    // The pointer taken before the flush still serves, because the next batch fills the same
    // buffer from its start. The left edge keeps 10.5, while the right one becomes 10.5 + 8 + 0.01
    // = 18.51.
    EXPECT_FLOAT_EQ(made[1].x, 10.5f);
    EXPECT_FLOAT_EQ(made[1].y, 4.5f);
    EXPECT_FLOAT_EQ(made[2].x, 18.51f);
    EXPECT_FLOAT_EQ(made[4].x, 18.51f);
    EXPECT_FLOAT_EQ(made[0].x, 10.5f);
}

TEST_F(QuadDrawerTest, PointSamplingRoundsAsTheStandardRoundDoes) {
    auto texture = picture();
    // Halves away from zero either side, just below a half, the sign of a zero, past the whole floats.
    for (float x : {-10.5f, -0.3f, 2.4999998f, 0.5f, -2.5f, 8388607.5f, 1e8f, -1e8f}) {
        SCOPED_TRACE(x);
        // 8388607.5 is the largest float that has a fraction, and 1e8 is whole already, so it must
        // come through unchanged.
        quor::vyne::PaintData data = quad(x, x, 8, 8);
        // Nothing flushes inside the loop, so the quads pile up at six vertices each; the newest
        // one's second vertex is at count - 6 + 1, which is count - 5.
        Texture::paint(texture.get(), data);
        // TL of the quad is the second vertex.
        const quor::tal2::menu::QuadVertex& corner = quadDrawer.vertices()[quadDrawer.vertexCount() - 5];
        EXPECT_EQ(corner.x, std::round(x));
        // Minus zero compares equal to zero, so the check above cannot tell them apart: -0.3 must
        // round to -0.
        EXPECT_EQ(std::signbit(corner.x), std::signbit(std::round(x)));
        EXPECT_EQ(corner.y, std::round(x));
    }
    quadDrawer.flush();
}

TEST_F(QuadDrawerTest, EachCornerKeepsItsOwnColour) {
    quor::vyne::PaintData data = quad(0, 0, 4, 4);
    // Top-left, top-right, bottom-right, bottom-left; the last two alike.
    data.vertices[0].color = {1, 0, 0, 1};
    data.vertices[1].color = {0, 1, 0, 1};
    data.vertices[2].color = {0, 0, 1, 1};
    data.vertices[3].color = {0, 0, 1, 1};
    quadDrawer.addQuad(nullptr, data, 0, 0, 0, 0);
    // BL, TL, TR, TR, BR, BL.
    const quor::tal2::menu::QuadVertex* made = quadDrawer.vertices();
    const std::vector<unsigned int> red{0xFF, 0, 0, 0xFF}, green{0, 0xFF, 0, 0xFF}, blue{0, 0, 0xFF, 0xFF};
    // In the paint data's corner numbers this is 3, 0, 1, 1, 2, 3: the two triangles share the
    // diagonal from bottom-left to top-right, so those two corners appear twice.
    const std::vector<std::vector<unsigned int>> expected{blue, red, green, green, blue, blue};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(colourBytes(&made[i]), expected[std::size_t(i)]) << i;
    quadDrawer.flush();
}

TEST_F(QuadDrawerTest, AClippedQuadDrawsOnlyItsInsideAsAFan) {
    auto texture = picture();
    quor::vyne::Rectangle clip;
    clip.position = {0, 0};
    clip.size = {100, 100};
    quor::vyne::PaintData data = quad(200, 200, 10, 10);
    // The paint data holds a pointer to the rectangle, so the clip has to outlive the paint.
    data.clipRect = &clip;
    // The quad starts at 200, beyond the clip's edge at 100, so nothing of it is left to draw.
    Texture::paint(texture.get(), data);
    EXPECT_TRUE(calls("draw ").empty());

    // Half inside: the right half is cut at x = 100, halfway along u.
    data = quad(90, 10, 20, 10);
    // Assigning the new quad dropped the clip, so it is set again.
    data.clipRect = &clip;
    texture->paint(data, 0, 0, 1, 1);
    ASSERT_EQ(calls("draw "), std::vector<std::string>{"draw 6 2 1089"});
    // A fan of two triangles has 2 + 2 = 4 vertices.
    ASSERT_EQ(renderer->draws.back().size(), 4u);
    float rightmost = 0, rightU = 0;
    for (const auto& vertex : renderer->draws.back())
        if (vertex.x >= rightmost)
            rightmost = vertex.x, rightU = vertex.u;
    EXPECT_FLOAT_EQ(rightmost, 100.0f);
    // The quad runs from 90 to 110, so the cut at 100 falls at (100 - 90) / 20 = 0.5 of its u
    // range.
    EXPECT_FLOAT_EQ(rightU, 0.5f);
}

TEST_F(QuadDrawerTest, AQuadWithoutAlphaFunctionKeepsTheAlphaTestAnEarlierQuadSet) {
    quor::vyne::PaintData tested = quad(0, 0, 4, 4);
    tested.alphaTest = 6;
    tested.alphaReference = 0x40;
    quadDrawer.addQuad(nullptr, tested, 0, 0, 0, 0);
    quadDrawer.flush();
    // The reset does not switch the alpha test off either. The plain quad names no alpha function,
    // so it is drawn with the comparison and the reference 0x40 that the first quad left on the
    // device.
    quadDrawer.resetStates();
    quor::vyne::PaintData plain = quad(0, 0, 4, 4);
    quadDrawer.addQuad(nullptr, plain, 0, 0, 0, 0);
    quadDrawer.flush();
    EXPECT_EQ(device.renderState(D3DRS_ALPHATESTENABLE), DWORD(TRUE));
    EXPECT_EQ(device.renderState(D3DRS_ALPHAFUNC), DWORD(D3DCMP_GREATER));
    EXPECT_EQ(device.renderState(D3DRS_ALPHAREF), 0x40u);
}

TEST_F(QuadDrawerTest, AFullBatchIsDrawnBeforeTheNextQuad) {
    quor::vyne::PaintData data = quad(0, 0, 1, 1);
    // The loop goes one quad past the capacity. The first draw's 8192 triangles are 4096 quads;
    // the next quad forces that draw and then goes out alone with the flush.
    for (unsigned int i = 0; i <= QuadDrawer::kQuadCapacity; ++i)
        quadDrawer.addQuad(nullptr, data, 0, 0, 0, 0);
    quadDrawer.flush();
    EXPECT_EQ(calls("draw "), (std::vector<std::string>{"draw 4 8192 1089", "draw 4 2 1089"}));
}

TEST_F(QuadDrawerTest, BlendAndComparisonNumbersBecomeDirect3DValues) {
    const unsigned int blends[][2] = {{0, D3DBLEND_ONE}, {1, D3DBLEND_ZERO}, {2, D3DBLEND_ONE}, {3, D3DBLEND_SRCCOLOR},
        {4, D3DBLEND_INVSRCCOLOR}, {5, D3DBLEND_DESTCOLOR}, {6, D3DBLEND_INVDESTCOLOR}, {7, D3DBLEND_SRCALPHA},
        {8, D3DBLEND_INVSRCALPHA}, {9, D3DBLEND_DESTALPHA}, {10, D3DBLEND_INVDESTALPHA}, {11, D3DBLEND_SRCALPHASAT},
        {12, D3DBLEND_ONE}};
    // The numbers 1 to 11 have a meaning of their own; 0, 12 and the negative below fall back to
    // ONE, which leaves the colour unscaled.
    for (const auto& [blend, expected] : blends)
        EXPECT_EQ(QuadDrawer::convertBlend(int(blend)), expected) << blend;
    EXPECT_EQ(QuadDrawer::convertBlend(-3), unsigned(D3DBLEND_ONE));
    const int functions[][2] = {{0, D3DCMP_ALWAYS}, {1, D3DCMP_NEVER}, {2, D3DCMP_LESS}, {3, D3DCMP_EQUAL},
        {4, D3DCMP_LESSEQUAL}, {5, D3DCMP_NOTEQUAL}, {6, D3DCMP_GREATER}, {7, D3DCMP_GREATEREQUAL}, {8, D3DCMP_ALWAYS},
        {-1, D3DCMP_ALWAYS}};
    // Alpha and depth share one numbering, 1 to 7. Numbers outside it, here 0, 8 and -1, become
    // ALWAYS, so an unknown comparison lets the pixels through.
    for (const auto& [function, expected] : functions) {
        EXPECT_EQ(QuadDrawer::convertAlpha(function), unsigned(expected)) << function;
        EXPECT_EQ(QuadDrawer::convertDepth(function), unsigned(expected)) << function;
    }
}

TEST_F(QuadDrawerTest, TextureStagesTakeTheVertexColourForAlphaOnlyTexturesAndModulateOthers) {
    auto texture = picture();
    struct Case {
        bool textured, alphaOnly;
        DWORD colourOp0, arg0b, colourOp1;
    };
    // For an alpha-only texture, stage 0 adds the white texture factor, which saturates the colour
    // to white, and stage 1 then multiplies in the vertex colour. The other two cases finish in
    // stage 0: a texture times the vertex colour, or the vertex colour alone.
    const Case cases[] = {{true, true, D3DTOP_ADD, D3DTA_TFACTOR, D3DTOP_MODULATE},
        {true, false, D3DTOP_MODULATE, D3DTA_DIFFUSE, D3DTOP_DISABLE},
        {false, false, D3DTOP_SELECTARG1, D3DTA_DIFFUSE, D3DTOP_DISABLE}};
    for (const Case& c : cases) {
        quadDrawer.resetStates();
        texture->setAlphaOnly(c.alphaOnly);
        quor::vyne::PaintData data = quad(0, 0, 4, 4);
        // A depth test of 4 is LESSEQUAL in the drawer's numbering and also has to switch the
        // depth buffer on.
        data.depthTest = 4;
        quadDrawer.addQuad(c.textured ? texture.get() : nullptr, data, 0, 0, 1, 1);
        quadDrawer.flush();
        SCOPED_TRACE(c.textured + 2 * c.alphaOnly);
        EXPECT_EQ(device.renderState(D3DRS_ZFUNC), DWORD(D3DCMP_LESSEQUAL));
        EXPECT_EQ(device.renderState(D3DRS_ZENABLE), DWORD(TRUE));
        EXPECT_EQ(device.stageState(0, D3DTSS_COLOROP), c.colourOp0);
        EXPECT_EQ(device.stageState(0, D3DTSS_COLORARG2), c.arg0b);
        EXPECT_EQ(device.stageState(1, D3DTSS_COLOROP), c.colourOp1);
    }
    EXPECT_EQ(device.renderState(D3DRS_TEXTUREFACTOR), 0xFFFFFFFFu);
    // A quad without a depth test writes no depth.
    quadDrawer.addQuad(nullptr, quad(0, 0, 4, 4), 0, 0, 0, 0);
    quadDrawer.flush();
    EXPECT_EQ(device.renderState(D3DRS_ZFUNC), DWORD(D3DCMP_ALWAYS));
    EXPECT_EQ(device.renderState(D3DRS_ZWRITEENABLE), DWORD(FALSE));
}

TEST_F(QuadDrawerTest, AnUntexturedBatchOpaqueInEveryCornerDrawsUnblendedInOneDraw) {
    auto texture = picture();
    struct Case {
        const char* what;
        bool textured;
        int sourceBlend, destinationBlend;
        float lastAlpha;  // of the second quad's bottom-left corner
        DWORD blended;
    };
    // The order matters: the second case needs the blending that the first one left on. Blends 7
    // and 8 are source alpha and its inverse, so at alpha 1 the result is source x 1 + destination
    // x 0 and blending can be off. Blends 2 and 2 add the destination whatever the alpha is, so
    // they have to stay on.
    const Case cases[] = {
        {"one translucent corner", false, 7, 8, 0.5f, TRUE},
        {"opaque after a translucent batch", false, 7, 8, 1.0f, FALSE},
        {"a texture's own alpha", true, 7, 8, 1.0f, TRUE},
        {"adding blend", false, 2, 2, 1.0f, TRUE},
        {"an alpha that is not a number", false, 7, 8, std::numeric_limits<float>::quiet_NaN(), TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->calls.clear();
        quadDrawer.resetStates();
        quor::vyne::PaintData data = quad(0, 0, 4, 4);
        data.sourceBlend = c.sourceBlend;
        data.destinationBlend = c.destinationBlend;
        quadDrawer.addQuad(c.textured ? texture.get() : nullptr, data, 0, 0, 1, 1);
        // The first quad is already in the batch with opaque corners, so this one corner decides
        // for both quads. Its alpha must not split the batch, and a NaN must not count as opaque.
        data.vertices[3].color.alpha = c.lastAlpha;
        quadDrawer.addQuad(c.textured ? texture.get() : nullptr, data, 0, 0, 1, 1);
        quadDrawer.flush();
        EXPECT_EQ(calls("draw "), std::vector<std::string>{"draw 4 4 1089"});
        EXPECT_EQ(device.renderState(D3DRS_ALPHABLENDENABLE), c.blended);
        if (c.blended)
            EXPECT_EQ(device.renderState(D3DRS_SRCBLEND), QuadDrawer::convertBlend(c.sourceBlend));
    }
    // The frame's default state blends.
    quadDrawer.resetStates();
    EXPECT_EQ(device.renderState(D3DRS_ALPHABLENDENABLE), DWORD(TRUE));
}

TEST_F(QuadDrawerTest, ColoursAreClampedAndLieAsRedGreenBlueAlphaBytes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A component is clamped to 0..1, multiplied by 255 and cut, not rounded: 0.5 gives 127.5 and
    // so 127. NaN ends up at 0, as a negative does.
    const struct {
        float component;
        unsigned int byte;
    } cases[] = {{1.5f, 255}, {-0.5f, 0}, {nan, 0}, {1.0f, 255}, {0.5f, 127}};
    for (const auto& c : cases) {
        quor::vyne::PaintData data = quad(0, 0, 1, 1, {c.component, c.component, c.component, c.component});
        quadDrawer.addQuad(nullptr, data, 0, 0, 0, 0);
        EXPECT_EQ(colourBytes(&quadDrawer.vertices()[quadDrawer.vertexCount() - 1]),
            std::vector<unsigned int>(4, c.byte))
            << c.component;
    }
    // The flush empties the batch, so the next quad's vertices lie at the very start of
    // vertices().
    quadDrawer.flush();
    quor::vyne::PaintData data = quad(0, 0, 1, 1, {1, 0.5f, 0.25f, 0.75f});
    quadDrawer.addQuad(nullptr, data, 0, 0, 0, 0);
    // 0.25 x 255 = 63.75 is cut to 0x3F, and 0.75 x 255 = 191.25 to 0xBF.
    EXPECT_EQ(colourBytes(quadDrawer.vertices()), (std::vector<unsigned int>{0xFF, 0x7F, 0x3F, 0xBF}));
}

}  // namespace
}  // namespace tarvos::test
