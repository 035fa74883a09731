// A viewport smaller than the target: clip space fills exactly its rectangle, and transformed positions stay
// the target's pixels inside it.
#include "DrawFixture.h"

#include <algorithm>
#include <array>

namespace {

using namespace tarvos::test;

constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kRed{0xE0, 0x30, 0x10, 255};

class ViewportPixelsTest : public DrawPixelsTest {
protected:
    void SetUp() override {
        DrawPixelsTest::SetUp();
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    }
    void setViewport(DWORD x, DWORD y, DWORD width, DWORD height) {
        const D3DVIEWPORT8 viewport{x, y, width, height, 0.0f, 1.0f};
        ASSERT_EQ(device().SetViewport(&viewport), D3D_OK);
    }
    // Centres 2 pixels inside each edge of the rectangle show colour; those 2 pixels outside it, the clear colour.
    void expectRectangle(int x, int y, int width, int height) {
        const int right = x + width - 1, bottom = y + height - 1;
        for (auto [px, py] :
            {std::pair{x + 2, y + 2}, {right - 2, y + 2}, {x + 2, bottom - 2}, {right - 2, bottom - 2}})
            EXPECT_PRED2(nearPixel2, pixel(px, py), kRed) << px << ", " << py;
        const int midX = x + width / 2, midY = y + height / 2;
        for (auto [px, py] : {std::pair{x - 2, midY}, {right + 2, midY}, {midX, y - 2}, {midX, bottom + 2}})
            if (px >= 0 && py >= 0 && px < 32 && py < 32)
                EXPECT_PRED2(nearPixel2, pixel(px, py), kClear) << px << ", " << py;
    }
};

TEST_F(ViewportPixelsTest, ClipSpaceFillsExactlyTheViewport) {
    const float red = bytes(kRed[0], kRed[1], kRed[2], 255);
    // Clip space's upper-left quarter as two triangles in 0x142.
    std::vector<float> vertices;
    for (auto [x, y] : {std::pair{-1, 0}, {0, 0}, {-1, 1}, {0, 0}, {0, 1}, {-1, 1}})
        vertices.insert(vertices.end(), {static_cast<float>(x), static_cast<float>(y), -0.5f, red, 0, 0});
    const struct { DWORD x, y, width, height; } cases[] = {{8, 4, 16, 12}, {0, 0, 12, 20}, {20, 16, 12, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.width << " " << c.height);
        setViewport(0, 0, 32, 32);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        setViewport(c.x, c.y, c.width, c.height);
        ASSERT_EQ(device().SetVertexShader(0x142), D3D_OK);
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, vertices.data(), 24), D3D_OK);
        expectRectangle(static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.width / 2),
            static_cast<int>(c.height / 2));
    }
}

TEST_F(ViewportPixelsTest, TransformedPositionsStayTheTargetsPixels) {
    setViewport(8, 4, 16, 16);
    const float red = bytes(kRed[0], kRed[1], kRed[2], 255);
    // A pre-transformed strip (0x1C4) over pixels 12-20 x 8-16, then one across the viewport's edge at x 8.
    auto strip = [&](float left, float top, float right, float bottom) {
        std::vector<float> vertices;
        for (auto [x, y] : {std::pair{left, top}, {left, bottom}, {right, top}, {right, bottom}})
            vertices.insert(vertices.end(), {x, y, 0.5f, 1, red, 0, 0, 0});
        ASSERT_EQ(device().SetVertexShader(0x1C4), D3D_OK);
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices.data(), 32), D3D_OK);
    };
    strip(12, 8, 20, 16);
    expectRectangle(12, 8, 8, 8);
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    strip(0, 8, 16, 16);
    EXPECT_PRED2(nearPixel2, pixel(10, 12), kRed);
    EXPECT_PRED2(nearPixel2, pixel(13, 12), kRed);
    EXPECT_PRED2(nearPixel2, pixel(5, 12), kClear);
}

TEST_F(ViewportPixelsTest, ClearingRectanglesKeepsTheViewportsClipping) {
    setViewport(8, 4, 16, 16);
    const D3DRECT corner{0, 0, 4, 4};
    ASSERT_EQ(device().Clear(1, &corner, D3DCLEAR_TARGET, 0x102030FF, 1, 0), D3D_OK);
    EXPECT_PRED2(nearPixel2, pixel(2, 2), (Pixel{0x10, 0x20, 0x30, 255}));
    // A whole clear after it clears the viewport alone.
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0xE03010FF, 1, 0), D3D_OK);
    expectRectangle(8, 4, 16, 16);
}

TEST_F(ViewportPixelsTest, RectanglesAlongOneEdgeClearAsOne) {
    // Side by side, one above the other, and one apart: the first two pairs join, the last does not.
    const D3DRECT rects[] = {{0, 0, 8, 8}, {8, 0, 16, 8}, {0, 8, 16, 16}, {20, 20, 24, 24}};
    mRecorder.clear();
    ASSERT_EQ(device().Clear(4, rects, D3DCLEAR_TARGET, 0x102030FF, 1, 0), D3D_OK);
    // Each joined region is one clear, drawn or filled in place.
    EXPECT_EQ(count("glClear") + count("glClearTexSubImage"), 2u);
    for (auto [x, y] : {std::pair{2, 2}, {13, 2}, {2, 13}, {13, 13}, {22, 22}})
        EXPECT_PRED2(nearPixel2, pixel(x, y), (Pixel{0x10, 0x20, 0x30, 255})) << x << ", " << y;
    for (auto [x, y] : {std::pair{18, 2}, {2, 18}, {18, 18}})
        EXPECT_PRED2(nearPixel2, pixel(x, y), kClear) << x << ", " << y;
}

// Rectangle clears of colour alone, of colour and depth, past the target's edge and with colour writes masked:
// the same pixels as a drawn clear, and no OpenGL error.
TEST_F(ViewportPixelsTest, ClearingRectanglesKeepsToTheRectanglesAndTheWriteMask) {
    struct Case {
        const char* name;
        D3DRECT rect;
        DWORD flags, writeMask;
    };
    const Case cases[] = {
        {"colour", {4, 6, 12, 14}, D3DCLEAR_TARGET, 0xF},
        {"colour and depth", {4, 6, 12, 14}, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xF},
        {"past the edge", {24, 26, 40, 40}, D3DCLEAR_TARGET, 0xF},
        // Red and alpha written (bits 0 and 3): green and blue keep the earlier clear.
        {"red and alpha written", {4, 6, 12, 14}, D3DCLEAR_TARGET, 0x9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto channel = [&](DWORD bit, int value) { return c.writeMask & bit ? value : 0; };
        const Pixel inside{channel(1, 0x10), channel(2, 0x20), channel(4, 0x30), 255};
        ASSERT_EQ(device().SetRenderState(D3DRS_COLORWRITEENABLE, 0xF), D3D_OK);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0x000000FF, 1, 0), D3D_OK);
        ASSERT_EQ(device().SetRenderState(D3DRS_COLORWRITEENABLE, c.writeMask), D3D_OK);
        ASSERT_EQ(device().Clear(1, &c.rect, c.flags, 0x102030FF, 1, 0), D3D_OK);
        const int right = std::min(31, static_cast<int>(c.rect.x2) - 1);
        const int bottom = std::min(31, static_cast<int>(c.rect.y2) - 1);
        for (auto [x, y] : {std::pair{static_cast<int>(c.rect.x1), static_cast<int>(c.rect.y1)}, {right, bottom}})
            EXPECT_PRED2(nearPixel2, pixel(x, y), inside) << x << ", " << y;
        for (auto [x, y] : {std::pair{static_cast<int>(c.rect.x1) - 1, static_cast<int>(c.rect.y1)},
                 {static_cast<int>(c.rect.x1), static_cast<int>(c.rect.y1) - 1}})
            EXPECT_PRED2(nearPixel2, pixel(x, y), (Pixel{0, 0, 0, 255})) << x << ", " << y;
        EXPECT_EQ(device().gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    ASSERT_EQ(device().SetRenderState(D3DRS_COLORWRITEENABLE, 0xF), D3D_OK);
}

}  // namespace
