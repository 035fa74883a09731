// A video texture on the emulated device: the decoder's 8 x 8 frame drawn point-sampled on a 64 x 64 quad shows
// each texel's colour at its centre.
#include "rend/texture/video/BinkTexture.h"
#include "rend/texture/video/BinkTextureHandler.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/rend/dx8/ScreenQuads.h"
#include "tests/rend/texture/RawFrameDecoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvos::test {
namespace {

using namespace screen;

// Red, green and blue in ranges of their own, each texel's colour unique.
Pixel frameTexel(int x, int y) { return {8 * x + y, 64 + 8 * y + x, 255 - 8 * x - 8 * y, 255}; }

// The frame as the 32-bit surface holds it: bytes blue, green, red, unused.
std::vector<unsigned char> frameBytes() {
    std::vector<unsigned char> bytes;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Pixel texel = frameTexel(x, y);
            bytes.insert(bytes.end(), {static_cast<unsigned char>(texel[2]), static_cast<unsigned char>(texel[1]),
                                          static_cast<unsigned char>(texel[0]), 255});
        }
    return bytes;
}

TEST(VideoPixels, EveryTexelCentreShowsTheFramesColour) {
    FakeDiskFiles disk;
    disk.add("Movies/frame.bik", rawVideoFile(8, 8, 1, 30, frameBytes()));
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    RawFrameDecoder decoder;
    ScopedSlot<IVideoDecoder*> decoderSlot(videoDecoder, &decoder);
    SmartPtr<BinkTextureHandler> handler(new BinkTextureHandler());
    SmartPtr<ITexture> video(handler->create("Movies/frame.bik"));
    ASSERT_NE(video.get(), nullptr);

    headless.beginFrame(Color32(0, 0, 0, 255).deviceValue());
    drawTextured(headless, video.get(), 40, 40, 104, 104);
    headless.endFrame();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_TRUE(nearPixel(headless.pixel(40 + 8 * x + 4, 40 + 8 * y + 4), frameTexel(x, y)))
                << "texel " << x << ", " << y;
}

}  // namespace
}  // namespace tarvos::test
