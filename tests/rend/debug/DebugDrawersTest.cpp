// The debug line, circle and overlay drawers on the recording device: the vertices they write into their
// blocks, the draw calls and the states their pushed level leaves on the device.
#include "tests/rend/states/StatesFixture.h"

#include "rend/api/Color32.h"
#include "rend/debug/CircleRenderer.h"
#include "rend/debug/DebugDraw.h"
#include "rend/debug/DebugRenderers.h"
#include "rend/debug/LineRenderer.h"
#include "rend/debug/OverlayTexture.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;
using Lines = std::vector<std::string>;

// Base of the drawer tests. It reads vertices straight out of the bytes of the recorded blocks,
// which are numbered in the order the drawers created them.
class DebugDrawersTest : public StatesFixture {
protected:
    // Drops what the set-up recorded, so that a test's first look at the calls begins with its own
    // drawer's constructor.
    DebugDrawersTest() { mRenderer->calls.clear(); }
    // at() throws when the drawer made no block, so a missing block ends the test instead of
    // reading past the list.
    FakeVertexBlock& block(std::size_t i = 0) { return *mRenderer->vertexBlocks.at(i); }
    ColourVertex vertex(std::size_t v, std::size_t i = 0) {
        ColourVertex out;
        // Copied out byte by byte, as the block is plain byte storage and v * sizeof(ColourVertex)
        // is an offset into it.
        std::memcpy(&out, block(i).bytes.data() + v * sizeof(ColourVertex), sizeof out);
        return out;
    }
    // Returns the draw calls since the last look and then empties the whole list, other calls
    // included. A second call without drawing in between therefore gives an empty list, and a bare
    // call serves to forget earlier draws.
    Lines draws() {
        Lines out;
        for (const std::string& call : mRenderer->calls)
            if (call.rfind("drawBlock", 0) == 0)
                out.push_back(call);
        mRenderer->calls.clear();
        return out;
    }
};

TEST_F(DebugDrawersTest, ALineRewritesTwoVerticesOfItsBlockAndDrawsOneSegment) {
    LineRenderer lines(100, true);
    // The constructor makes the block, inside a cluster bracket of its own. The last number is the
    // capacity in points; 65 is 0x41, the position bit 0x1 together with the diffuse bit 0x40.
    EXPECT_EQ(mRenderer->calls, (Lines{"beginBlockCluster ", "createVertexBlock 2 65 100", "endBlockCluster"}));
    mRenderer->calls.clear();
    // Marks the whole block, so that a write beyond the first two vertices shows up below.
    std::memset(block().bytes.data(), 0xAB, block().bytes.size());
    lines.draw(Pos3(1, 2, 3), Pos3(4, 5, 6), 0xFF804020u);
    EXPECT_EQ(draws(), Lines{"drawBlock 3 0 1"});
    const ColourVertex from = vertex(0), to = vertex(1);
    EXPECT_EQ((Vec3(from.x, from.y, from.z)), Vec3(1, 2, 3));
    EXPECT_EQ((Vec3(to.x, to.y, to.z)), Vec3(4, 5, 6));
    // The colour number is 0xAARRGGBB; a vertex holds the bytes red, green, blue, alpha.
    const unsigned char expected[4] = {0x80, 0x40, 0x20, 0xFF};
    // The colour follows three floats, at byte 12. A vertex takes 16 bytes, so the second colour
    // is at 28 and the untouched vertices begin at 32.
    EXPECT_EQ(std::memcmp(block().bytes.data() + 12, expected, 4), 0);
    EXPECT_EQ(std::memcmp(block().bytes.data() + 28, expected, 4), 0);
    for (std::size_t b = 32; b < block().bytes.size(); ++b)
        ASSERT_EQ(block().bytes[b], 0xAB) << "vertices 2 to 99 are left as they were";
    EXPECT_EQ(States::stackDepth(), 1u) << "the level it pushed is popped";
    // The device still holds the values of the popped level, so they can be checked after the
    // draw. Depth testing follows the constructor's second argument, true here.
    EXPECT_EQ(mDevice.renderState(D3DRS_ZENABLE), 1u);
    EXPECT_EQ(mDevice.renderState(D3DRS_LIGHTING), 0u);
    // Stage 0 passes the vertex colour through and stage 1 is off, so a texture left bound by
    // earlier drawing does not tint the line.
    EXPECT_EQ(mDevice.stageState(0, D3DTSS_COLOROP), DWORD(D3DTOP_SELECTARG1));
    EXPECT_EQ(mDevice.stageState(0, D3DTSS_COLORARG1), DWORD(D3DTA_DIFFUSE));
    EXPECT_EQ(mDevice.stageState(1, D3DTSS_COLOROP), DWORD(D3DTOP_DISABLE));
}

TEST_F(DebugDrawersTest, APolylineDrawsWhatFitsItsBlockAndNothingBelowTwoPoints) {
    LineRenderer lines(3, false);
    const std::vector<Vec3> five{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    lines.draw(std::vector<Vec3>(five.begin(), five.begin() + 2), 0xFF000000u);
    EXPECT_EQ(draws(), Lines{"drawBlock 3 0 1"});
    // Five points meet room for three: the first three are written and make two segments, the rest
    // is dropped.
    lines.draw(five, 0xFF000000u);
    EXPECT_EQ(draws(), Lines{"drawBlock 3 0 2"}) << "the first three points";
    EXPECT_EQ(vertex(2).x, 2.0f);
    EXPECT_EQ(block().bytes.size(), 3 * sizeof(ColourVertex));
    EXPECT_EQ(mDevice.renderState(D3DRS_ZENABLE), 0u);
    // Remembered to show that lists of one or no point return before the block is locked, not
    // merely before the draw.
    const int locks = block().locks;
    lines.draw(std::vector<Vec3>{{9, 9, 9}}, 0xFF000000u);
    lines.draw(std::vector<Vec3>{}, 0xFF000000u);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(block().locks, locks);
}

TEST_F(DebugDrawersTest, ACircleLiesAroundItsNormalisedAxis) {
    CircleRenderer circle(16, false);
    // The axis has length 3 on purpose. If it were used without normalising, the points would not
    // lie at distance 2 from the centre.
    circle.draw(Vec3(0, 0, 3), Vec3(0, 0, 0), 2.0f, 0xFF0080FFu);
    EXPECT_EQ(draws(), Lines{"drawBlock 3 0 15"}) << "16 points, 15 segments";
    for (std::size_t i = 0; i < 16; ++i) {
        const ColourVertex v = vertex(i);
        EXPECT_FLOAT_EQ(v.z, 0.0f) << i;
        EXPECT_NEAR(std::hypot(v.x, v.y), 2.0f, 1e-5f) << i;
        EXPECT_EQ(v.colour, Color32(0, 0x80, 0xFF, 0xFF)) << i;
    }
    EXPECT_EQ(vertex(0).x, 2.0f) << "the first point lies along u, here x";
    EXPECT_EQ(vertex(0).y, 0.0f);
    // The last angle is 6.283184, a hair short of a full turn.
    EXPECT_LT(vertex(15).y, 0.0f);
    // The sine of 6.283184 is about -0.0000013, so with radius 2 the last point ends about
    // 0.0000026 below the first one. That closes the circle as far as the eye can tell without an
    // extra segment.
    EXPECT_GT(vertex(15).y, -1e-5f);
    EXPECT_EQ(mDevice.renderState(D3DRS_ZFUNC), DWORD(D3DCMP_ALWAYS));
}

TEST_F(DebugDrawersTest, DrawersWithoutABlockOrWithTooFewPointsDrawNothing) {
    // One point makes no segment, so this circle stays undrawn although its block could still be
    // made.
    CircleRenderer one(1, true);
    one.draw(Vec3(0, 1, 0), Vec3(0, 0, 0), 1.0f, 0xFFFFFFFFu);
    mRenderer->refuseBlocks = true;
    LineRenderer lines(10, true);
    lines.draw(Pos3(0, 0, 0), Pos3(1, 1, 1), 0xFFFFFFFFu);
    EXPECT_TRUE(draws().empty());
    {
        ScopedSlot<IRenderer*> none(renderer, nullptr);
        LineRenderer orphan(10, false);
        CircleRenderer lonely(10, false);
        orphan.draw(Pos3(0, 0, 0), Pos3(1, 1, 1), 0xFFFFFFFFu);
        lonely.draw(Vec3(0, 1, 0), Vec3(0, 0, 0), 1.0f, 0xFFFFFFFFu);
    }
    // One message for each of the two drawers used without a renderer. The refused block and the
    // single-point circle add none.
    EXPECT_EQ(mDebug.errors(), (Lines{"Renderer not initialized", "Renderer not initialized"}));
}

TEST_F(DebugDrawersTest, TheSlotMakesDrawersOnlyWhileARendererRuns) {
    installDebugDrawers(true);
    ASSERT_NE(debugRenderers, nullptr);
    // The caller owns what the factory returns. Both drawers here outlive the factory, since they
    // are destroyed at the end of the test, after the slot has been emptied.
    std::unique_ptr<ILineRenderer> lines(debugRenderers->createLineRenderer(8, true));
    std::unique_ptr<ICircleRenderer> circle(debugRenderers->createCircleRenderer(8, true));
    EXPECT_NE(lines, nullptr);
    EXPECT_NE(circle, nullptr);
    {
        ScopedSlot<IRenderer*> none(renderer, nullptr);
        EXPECT_EQ(std::unique_ptr<ILineRenderer>(debugRenderers->createLineRenderer(8, true)), nullptr);
        EXPECT_EQ(std::unique_ptr<ICircleRenderer>(debugRenderers->createCircleRenderer(8, true)), nullptr);
        EXPECT_TRUE(mDebug.errors().empty()) << "asked again every frame, so silent";
    }
    installDebugDrawers(false);
    EXPECT_EQ(debugRenderers, nullptr);
}

TEST_F(DebugDrawersTest, ABlockThatWillNotLockIsDrawnFromWhatItHeld) {
    LineRenderer lines(4, false);
    lines.draw(Pos3(1, 1, 1), Pos3(2, 2, 2), 0xFFFFFFFFu);
    block().refuseLock = true;
    // Forgets the first segment's draw, so that the list below holds the second one alone.
    draws();
    lines.draw(Pos3(7, 7, 7), Pos3(8, 8, 8), 0xFFFFFFFFu);
    EXPECT_EQ(draws(), Lines{"drawBlock 3 0 1"});
    // Still the first line's 1, not 7: without a lock the new points are lost, yet the segment is
    // drawn. The unlock is skipped too, so locks and unlocks stay paired.
    EXPECT_EQ(vertex(0).x, 1.0f);
    EXPECT_EQ(block().unlocksWithoutLock, 0);
}

// Adds a known viewport and a texture to the drawer tests. Overlay vertices have a layout of their
// own, read through Corner rather than ColourVertex.
class OverlayTest : public DebugDrawersTest {
protected:
    // Elements 2 and 3 are the width and height; element 0 is the left edge, which a test moves
    // later.
    OverlayTest() { mRenderer->viewport[2] = 800, mRenderer->viewport[3] = 600; }
    // Must match the overlay's vertices float for float, as corner() copies the bytes over it.
    // Positions are already in pixels, with rhw 1.
    struct Corner {
        float x, y, z, rhw, u, v;
    };
    Corner corner(int v) {
        Corner out;
        std::memcpy(&out, block().bytes.data() + v * sizeof(Corner), sizeof out);
        return out;
    }
    SmartPtr<FakeTexture> mTexture{new FakeTexture("overlay")};
};

TEST_F(OverlayTest, CoversItsFractionOfTheViewportAndRebuildsOnlyOnChange) {
    OverlayTexture overlay(mTexture.get(), Vec2(0.25f, 0.5f), Vec2(0.5f, 0.25f), OverlayTexture::OBMAdd, 1.0f);
    EXPECT_EQ(mRenderer->calls, (Lines{"beginBlockCluster ", "createVertexBlock 2 1028 6", "endBlockCluster"}));
    // Left is 0.25 * 800 = 200 and top 0.5 * 600 = 300; adding 0.5 * 800 and 0.25 * 600 gives
    // right 600 and bottom 450. The two triangles repeat the corners of their shared diagonal,
    // hence six vertices.
    const float expected[6][4] = {{200, 300, 0, 0}, {600, 300, 1, 0}, {600, 450, 1, 1}, {600, 450, 1, 1},
        {200, 450, 0, 1}, {200, 300, 0, 0}};
    // The corners are read before any draw: the constructor has already filled the block, which
    // accounts for the one lock counted below.
    for (int v = 0; v < 6; ++v) {
        const Corner c = corner(v);
        EXPECT_EQ((std::vector<float>{c.x, c.y, c.u, c.v, c.z, c.rhw}),
            (std::vector<float>{expected[v][0], expected[v][1], expected[v][2], expected[v][3], 0, 1}))
            << v;
    }
    mRenderer->calls.clear();
    overlay.draw();
    EXPECT_EQ(draws(), Lines{"drawBlock 4 0 2"});
    EXPECT_EQ(block().locks, 1) << "nothing changed since it was made";
    overlay.setPosition(Vec2(0.25f, 0.5f));
    overlay.setSize(Vec2(0.5f, 0.25f));
    overlay.draw();
    EXPECT_EQ(block().locks, 1) << "equal values change nothing";
    // No setter is called for this change; draw() itself notices the moved viewport and rebuilds.
    // The left edge becomes 100 + 200 = 300.
    mRenderer->viewport[0] = 100;
    overlay.draw();
    EXPECT_EQ(block().locks, 2);
    EXPECT_EQ(corner(0).x, 300.0f);
    overlay.setSize(Vec2(0.75f, 0.25f));
    overlay.draw();
    EXPECT_EQ(block().locks, 3);
    EXPECT_EQ(corner(1).x, 100.0f + 800.0f);
}

TEST_F(OverlayTest, BlendModesAndAlphaSetTheirStates) {
    struct Case {
        OverlayTexture::BlendMode mode;
        float alpha;
        std::uint8_t factorAlpha;
        DWORD alphaOp0, arg1, arg2, alphaOp1, source, destination;
    };
    // Alpha is clamped to 0 to 1 before scaling: 0.8 gives 204, 1.5 gives 255 and -0.5 gives 0.
    // Adding uses no alpha at all, the constant mode takes it from the factor alone, and the
    // texture mode multiplies the texture's alpha by the factor. A 0 in alphaOp1 means that stage
    // 1 is not checked.
    const Case cases[] = {
        {OverlayTexture::OBMAdd, 0.8f, 204, D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE, 0, D3DBLEND_ONE,
            D3DBLEND_ONE},
        {OverlayTexture::OBMConstantAlpha, 1.0f, 255, D3DTOP_SELECTARG1, D3DTA_TFACTOR, D3DTA_DIFFUSE, D3DTOP_DISABLE,
            D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA},
        {OverlayTexture::OBMTextureAlpha, 1.5f, 255, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_TFACTOR, D3DTOP_DISABLE,
            D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA},
        {OverlayTexture::OBMTextureAlpha, -0.5f, 0, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_TFACTOR, D3DTOP_DISABLE,
            D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA},
    };
    for (const Case& c : cases) {
        // Starts each case from the initial states, so that a value left by the previous blend
        // mode cannot satisfy a check.
        States::init();
        OverlayTexture overlay(mTexture.get(), Vec2(0, 0), Vec2(1, 1), c.mode, c.alpha);
        overlay.draw();
        EXPECT_EQ(mDevice.renderState(D3DRS_TEXTUREFACTOR), Color32(0, 0, 0, c.factorAlpha).deviceValue()) << c.alpha;
        EXPECT_EQ(mDevice.stageState(0, D3DTSS_ALPHAOP), c.alphaOp0) << c.mode;
        EXPECT_EQ(mDevice.stageState(0, D3DTSS_ALPHAARG1), c.arg1) << c.mode;
        EXPECT_EQ(mDevice.stageState(0, D3DTSS_ALPHAARG2), c.arg2) << c.mode;
        if (c.alphaOp1)
            EXPECT_EQ(mDevice.stageState(1, D3DTSS_ALPHAOP), c.alphaOp1) << c.mode;
        EXPECT_EQ(mDevice.renderState(D3DRS_SRCBLEND), c.source) << c.mode;
        EXPECT_EQ(mDevice.renderState(D3DRS_DESTBLEND), c.destination) << c.mode;
        EXPECT_EQ(mDevice.renderState(D3DRS_ALPHABLENDENABLE), 1u);
        EXPECT_EQ(mDevice.renderState(D3DRS_ZENABLE), 0u);
        EXPECT_EQ(mDevice.renderState(D3DRS_FOGENABLE), 0u);
        EXPECT_EQ(mDevice.stageState(0, D3DTSS_MINFILTER), DWORD(D3DTEXF_POINT));
        EXPECT_EQ(mDevice.stageState(0, D3DTSS_MIPFILTER), DWORD(D3DTEXF_POINT));
        EXPECT_EQ(States::stackDepth(), 1u);
    }
}

TEST_F(OverlayTest, WithoutABlockNothingIsDrawn) {
    mRenderer->refuseBlocks = true;
    OverlayTexture overlay(mTexture.get(), Vec2(0, 0), Vec2(1, 1), OverlayTexture::OBMAdd, 1.0f);
    // The constructor has already met the refusal; asking again fails the same way, and draw()
    // then has to do without a block.
    EXPECT_FALSE(overlay.initVertexBlocks());
    overlay.draw();
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(overlay.getTexture(), mTexture.get());
}

}  // namespace
}  // namespace tarvos::test
