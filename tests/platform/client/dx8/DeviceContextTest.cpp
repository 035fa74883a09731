// The device's OpenGL side on a 32 x 32 surfaceless back buffer: clearing and new sizes.
#include "platform/mac/dx8/d3d8/ClearTarget.h"
#include "platform/mac/dx8/d3d8/DeviceContext.h"

#include "tests/support/gl/GlRecorder.h"
#include "tests/support/gl/PixelReader.h"
#include "tests/support/gl/SoftwareGl.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using dx8::ClearRect;
using dx8::ClearRequest;
using tarvos::test::Pixel;

class DeviceContextTest : public testing::Test {
protected:
    // Software OpenGL has to be chosen before the context is created. Clearing the recorder
    // afterwards drops the calls made by the creation, so the tests count only their own.
    void SetUp() override {
        tarvos::test::useSoftwareGl();
        ASSERT_TRUE(mContext.create(0, {32, 32, GL_RGBA8, 24, 8, 0}));
        mRecorder.clear();
    }
    tarvos::host::gl::GlApi& gl() { return mContext.gl(); }
    // Reads with a fixed height of 32, so it fits the back buffer that SetUp makes; after a resize
    // a test has to call readPixel with the new height.
    Pixel at(int x, int y) {
        mContext.bindForReading();
        return tarvos::test::readPixel(gl(), x, y, 32);
    }
    // An empty list of rectangles means the whole target. Depth is not requested, so only colour
    // changes.
    void clear(const std::vector<ClearRect>& rects, std::uint32_t rgba) {
        ClearRequest request;
        request.colour = true;
        request.rgba = rgba;
        dx8::clearTarget(gl(), rects, request, {32, 32});
    }

    // Declared before the context, so it is there when the context is made and is destroyed after
    // it.
    tarvos::test::GlRecorder mRecorder;
    dx8::DeviceContext mContext;
};

TEST_F(DeviceContextTest, ClearingTheWholeTargetGivesTheColoursBytesInOrder) {
    struct Row {
        std::uint32_t rgba;
        Pixel pixel;
    };
    // The colour is read from its top byte down as red, green, blue, alpha: 0x20406080 gives 32,
    // 64, 96, 128.
    for (Row row : {Row{0xFF000080, {255, 0, 0, 128}}, Row{0x20406080, {32, 64, 96, 128}}}) {
        clear({}, row.rgba);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}, std::pair{16, 16}})
            EXPECT_TRUE(tarvos::test::nearPixel(at(x, y), row.pixel)) << std::hex << row.rgba << " " << x << "," << y;
    }
    // One rectangle that is the whole target: no scissoring.
    mRecorder.clear();
    // The rectangle equals the target size, so it must take the same path as an empty list: one
    // glClear and no glEnable.
    clear({{0, 0, 32, 32}}, 0x10203040);
    EXPECT_TRUE(mRecorder.callsOf("glEnable").empty());
    EXPECT_EQ(mRecorder.callsOf("glClear").size(), 1u);
    EXPECT_TRUE(tarvos::test::nearPixel(at(5, 5), {16, 32, 48, 64}));
}

TEST_F(DeviceContextTest, RectanglesColourExactlyThemselvesAndLeaveScissoringOff) {
    // An opaque black ground gives the pixels outside the rectangles a known colour.
    clear({}, 0x000000FF);
    // Neither rectangle lies symmetrically about the middle row, so a clear with top and bottom
    // swapped would miss: rows 2 to 10 would become 22 to 30.
    const std::vector<ClearRect> rects = {{4, 2, 12, 10}, {20, 16, 30, 28}};
    clear(rects, 0xFF8000FF);
    const Pixel inside{255, 128, 0, 255}, outside{0, 0, 0, 255};
    for (const ClearRect& r : rects) {
        const int x1 = static_cast<int>(r.x1), y1 = static_cast<int>(r.y1);
        const int x2 = static_cast<int>(r.x2), y2 = static_cast<int>(r.y2);
        // The right and lower edges are exclusive. For the first rectangle the row samples are x =
        // 6 and 9 inside, 2 and 13 outside, all at y = 6.
        const int midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
        // Two pixels inside and outside each edge.
        for (auto [x, y, in] : {std::tuple{x1 + 2, midY, true}, std::tuple{x1 - 2, midY, false},
                 std::tuple{x2 - 3, midY, true}, std::tuple{x2 + 1, midY, false}, std::tuple{midX, y1 + 2, true},
                 std::tuple{midX, y1 - 2, false}, std::tuple{midX, y2 - 3, true}, std::tuple{midX, y2 + 1, false}})
            EXPECT_TRUE(tarvos::test::nearPixel(at(x, y), in ? inside : outside)) << x << "," << y;
    }
    EXPECT_FALSE(gl().IsEnabled(GL_SCISSOR_TEST));
}

TEST_F(DeviceContextTest, ADepthClearWithWritesOffClearsAndLeavesThemOff) {
    // glClear obeys the depth mask, so clearTarget has to switch writes on for the clear and put
    // the mask back afterwards.
    gl().DepthMask(GL_FALSE);
    ClearRequest request;
    request.depth = true;
    request.z = 0.25f;
    dx8::clearTarget(gl(), {}, request, {32, 32});
    float depth = 0;
    mContext.bindForReading();
    gl().ReadPixels(8, 8, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_NEAR(depth, 0.25f, 1e-3f);
    // Starts as true so that a query that writes nothing cannot pass for "off".
    GLboolean writes = GL_TRUE;
    gl().GetBooleanv(GL_DEPTH_WRITEMASK, &writes);
    EXPECT_FALSE(writes);
}

TEST_F(DeviceContextTest, ANewSizeMovesTheBackBufferAndTheViewport) {
    ASSERT_TRUE(mContext.resize({64, 16, GL_RGBA8, 24, 8, 0}));
    EXPECT_EQ(mContext.backBuffer().width(), 64);
    EXPECT_EQ(mContext.backBuffer().height(), 16);
    GLint viewport[4] = {};
    gl().GetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 64);
    EXPECT_EQ(viewport[3], 16);
    ClearRequest request;
    request.colour = true;
    request.rgba = 0x00FF00FF;
    dx8::clearTarget(gl(), {}, request, {64, 16});
    mContext.bindForReading();
    // The last pixel of the new size. Its x of 63 lies beyond the old width of 32, so the old
    // buffer could not have held it.
    EXPECT_TRUE(tarvos::test::nearPixel(tarvos::test::readPixel(gl(), 63, 15, 16), {0, 255, 0, 255}));
}

TEST_F(DeviceContextTest, PresentingWithoutAWindowFlushes) {
    // The context was created without a window, so there is nothing to copy the picture to.
    mContext.present();
    EXPECT_EQ(mRecorder.callsOf("glFlush").size(), 1u);
    EXPECT_TRUE(mRecorder.callsOf("glBlitFramebuffer").empty());
}

}  // namespace
