// The debug drawers, the graphs and the overlay through the Direct3D 8 renderer on the emulated device: each
// shows its colour where it lies (lines within a pixel of their path) over the cleared frame, and an overlay
// blends by its mode.
#include "tests/rend/SolidTexture.h"
#include "tests/support/HeadlessRenderer.h"

#include "rend/api/Color32.h"
#include "rend/api/ITexture2D.h"
#include "rend/debug/CircleRenderer.h"
#include "rend/debug/LineRenderer.h"
#include "rend/debug/OverlayTexture.h"
#include "rend/graph/SimpleBlockGraphD3D.h"
#include "rend/graph/SimpleLineGraphD3D.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;

const Pixel kClear{0x20, 0x40, 0x60, 0xFF};

class DebugPixelsTest : public ::testing::Test {
protected:
    // A frame cleared to kClear with the view and projection identity, so world positions are the frame's
    // (-1 to 1 across, 1 at the top); draw runs inside it.
    template <class Draw>
    void frame(Draw draw) {
        mHeadless.beginFrame(0x204060FF);
        IRenderStates& states = *renderStates;
        states.push();
        states.setTransform(D3DTS_VIEW, Mat4::getIdentity());
        states.setTransform(D3DTS_PROJECTION, Mat4::getIdentity());
        draw();
        states.pop();
        mHeadless.endFrame();
    }
    // Whether the pixel within one of (x, y) along the given direction shows the colour.
    bool shownNear(int x, int y, int dx, int dy, const Pixel& colour) {
        for (int d = -1; d <= 1; ++d)
            if (nearPixel(mHeadless.pixel(x + d * dx, y + d * dy), colour))
                return true;
        return false;
    }

    HeadlessRenderer mHeadless;
};

TEST_F(DebugPixelsTest, LinesAndCirclesShowTheirColours) {
    if (!mHeadless.started())
        GTEST_SKIP() << "no emulated device";
    LineRenderer lines(2, false);
    CircleRenderer circle(64, false);
    frame([&] {
        lines.draw(Pos3(-0.5f, 0.5f, 0.5f), Pos3(0.5f, 0.5f, 0.5f), 0xFFFF8000u);
        circle.draw(Vec3(0, 0, 1), Vec3(0, -0.25f, 0.5f), 0.5f, 0xFF0080FFu);
    });
    // The line across y = 0.5 (row 120); the circle's rightmost point at x 0.5, y -0.25 (480, 300).
    EXPECT_TRUE(shownNear(320, 120, 0, 1, Pixel{255, 128, 0, 255}))
        << ::testing::PrintToString(mHeadless.pixel(320, 120));
    EXPECT_TRUE(shownNear(480, 300, 1, 0, Pixel{0, 128, 255, 255}))
        << ::testing::PrintToString(mHeadless.pixel(480, 300));
    EXPECT_EQ(mHeadless.pixel(320, 300), kClear) << "inside the circle";
    EXPECT_EQ(mHeadless.pixel(60, 60), kClear);
}

TEST_F(DebugPixelsTest, GraphsShowTheirColours) {
    if (!mHeadless.started())
        GTEST_SKIP() << "no emulated device";
    SimpleLineGraphD3D line(4);
    line.setDimensions(tagRECT{100, 100, 500, 300});
    line.setMinMaxY(0.0f, 1.0f);
    line.setColor(Color32(255, 128, 0, 255));
    SimpleBlockGraphD3D blocks(4, 1);
    blocks.setDimensions(tagRECT{100, 320, 500, 460});
    blocks.setMinMaxY(0.0f, 1.0f);
    const Color32 series(0, 128, 255, 255);
    blocks.setColors(&series);
    const float half = 0.5f;
    for (int i = 0; i < 4; ++i) {
        line.addSample(0.5f);
        blocks.addSamples(&half);
    }
    frame([&] {
        line.renderGraph();
        blocks.renderGraph();
    });
    // The line graph at row 200 from x 100 to 400; the columns from row 460 up to 390 at x 100, 200, 300, 400.
    EXPECT_TRUE(shownNear(250, 200, 0, 1, Pixel{255, 128, 0, 255}))
        << ::testing::PrintToString(mHeadless.pixel(250, 200));
    EXPECT_TRUE(shownNear(200, 430, 1, 0, Pixel{0, 128, 255, 255}))
        << ::testing::PrintToString(mHeadless.pixel(200, 430));
    EXPECT_EQ(mHeadless.pixel(250, 150), kClear);
    EXPECT_EQ(mHeadless.pixel(250, 430), kClear) << "between the columns";
}

TEST_F(DebugPixelsTest, AnOverlayBlendsByItsMode) {
    if (!mHeadless.started())
        GTEST_SKIP() << "no emulated device";
    SmartPtr<ITexture2D> texture = solidTexture(mHeadless, Color32(0x40, 0x20, 0x10, 0x80));
    ASSERT_NE(texture, nullptr);
    // Over (0x20, 0x40, 0x60): added; half by the constant; by the texture's alpha (0x80) at full constant.
    const struct {
        OverlayTexture::BlendMode mode;
        float alpha;
        Pixel expected;
    } cases[] = {
        {OverlayTexture::OBMAdd, 1.0f, {0x60, 0x60, 0x70, 0xFF}},
        {OverlayTexture::OBMConstantAlpha, 0.5f, {48, 48, 56, 0xFF}},
        {OverlayTexture::OBMTextureAlpha, 1.0f, {48, 48, 56, 0xFF}},
    };
    for (const auto& c : cases) {
        OverlayTexture overlay(texture.get(), Vec2(0.25f, 0.25f), Vec2(0.5f, 0.5f), c.mode, c.alpha);
        frame([&] {
            renderStates->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
            renderStates->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
            overlay.draw();
        });
        const Pixel inside = mHeadless.pixel(320, 240);
        const Pixel expected = c.expected;
        EXPECT_TRUE(nearPixel({inside[0], inside[1], inside[2], 0xFF}, expected))
            << c.mode << ": " << ::testing::PrintToString(inside);
        EXPECT_EQ(mHeadless.pixel(100, 100), kClear) << "outside: x 160 to 480, y 120 to 360";
        EXPECT_TRUE(nearPixel(mHeadless.pixel(162, 122), mHeadless.pixel(320, 240))) << "2 pixels inside its corner";
    }
}

}  // namespace
}  // namespace tarvos::test
