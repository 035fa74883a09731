// Texture files loaded by the texture manager onto the emulated device and drawn point-sampled on 64 x 64 quads:
// every texel's centre shows the colour the file holds (a DXT1 file's block end points, a 24-bit TGA's texels in
// either row order).
#include "rend/texture/TextureHandlerDDS.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "rend/texture/TextureManager.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/rend/dx8/ScreenQuads.h"
#include "tools/content/TextureFileWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarvos::test {
namespace {

using namespace screen;
using quor::tal2::content::DdsImage;
using quor::tal2::content::TgaImage;

// 5- and 6-bit channels widened by repeating their high bits.
int widen5(int v) { return v << 3 | v >> 2; }
int widen6(int v) { return v << 2 | v >> 4; }

struct Rgb565 {
    int r, g, b;
    std::uint16_t word() const { return std::uint16_t(r << 11 | g << 5 | b); }
    Pixel pixel() const { return {widen5(r), widen6(g), widen5(b), 255}; }
};

// Colour 0 above colour 1 (four-colour blocks), texels choosing either end point in a checker: no interpolated
// entry, so any decoder gives the same colours.
constexpr Rgb565 kFirst{31, 32, 8}, kSecond{4, 60, 25};
bool firstAt(int x, int y) { return (x + y) % 2 == 0; }

std::string dxt1Checker() {
    std::string blocks;
    for (int by = 0; by < 2; ++by)
        for (int bx = 0; bx < 2; ++bx) {
            for (const std::uint16_t word : {kFirst.word(), kSecond.word()}) {
                blocks += char(word & 0xFF);
                blocks += char(word >> 8);
            }
            for (int row = 0; row < 4; ++row) {
                std::uint8_t bits = 0;
                for (int column = 0; column < 4; ++column)
                    bits |= std::uint8_t((firstAt(4 * bx + column, 4 * by + row) ? 0 : 1) << (2 * column));
                blocks += char(bits);
            }
        }
    return quor::tal2::content::writeDds({8, 8, 0, 1, "DXT1", 0, 0, false, blocks});
}

// Red, green and blue differ in every texel and along both axes.
Pixel rampTexel(int x, int y) { return {10 + 30 * x, 5 + 25 * y, 200 - 10 * x - 5 * y, 255}; }

std::string tgaRamp(bool topFirst) {
    TgaImage image;
    image.width = image.height = 8;
    image.descriptor = topFirst ? 0x20 : 0;
    for (int row = 0; row < 8; ++row) {
        const int y = topFirst ? row : 7 - row;
        for (int x = 0; x < 8; ++x) {
            const Pixel texel = rampTexel(x, y);
            image.texels += {char(texel[2]), char(texel[1]), char(texel[0])};
        }
    }
    return quor::tal2::content::writeTga(image);
}

class TexturePixels : public ::testing::Test {
protected:
    TexturePixels() {
        disk.add("Textures/checker.dds", dxt1Checker());
        disk.add("Textures/ramp.tga", tgaRamp(false));
        disk.add("Textures/rampTop.tga", tgaRamp(true));
        manager->setMipmapFilter(nullptr);
        for (ITextureHandler* handler : {static_cast<ITextureHandler*>(new TextureHandlerTarga()),
                 static_cast<ITextureHandler*>(new TextureHandlerDDS())}) {
            manager->addHandler(handler);
            handler->release();
        }
    }
    ~TexturePixels() override { manager->unloadAll(); }

    // The texture drawn on a 64 x 64 quad at (left, top); the colour at texel (x, y)'s centre.
    void draw(ITexture* texture, float left, float top) {
        drawTextured(headless, texture, left, top, left + 64, top + 64);
    }
    Pixel texelCentre(float left, float top, int x, int y) {
        return headless.pixel(int(left) + 8 * x + 4, int(top) + 8 * y + 4);
    }

    FakeDiskFiles disk;
    HeadlessRenderer headless;
    SmartPtr<TextureManager> manager{new TextureManager()};
    ScopedSlot<ITextureManager*> managerSlot{textureManager, manager.get()};
};

TEST_F(TexturePixels, EveryTexelCentreShowsTheFilesColour) {
    ASSERT_TRUE(headless.started());
    SmartPtr<ITexture> checker(manager->load("Textures/checker"));
    SmartPtr<ITexture> ramp(manager->load("Textures/ramp"));
    SmartPtr<ITexture> rampTop(manager->load("Textures/rampTop"));
    ASSERT_TRUE(checker && ramp && rampTop);
    EXPECT_EQ(checker->getFormat(), TF_S3TC1);
    // One level in the file: the device's full chain, its first level loaded.
    EXPECT_EQ(checker->getNumLods(), 4u);
    headless.beginFrame(Color32(0, 0, 0, 255).deviceValue());
    draw(checker.get(), 20, 20);
    draw(ramp.get(), 120, 20);
    draw(rampTop.get(), 220, 20);
    headless.endFrame();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << "texel " << x << ", " << y);
            const Pixel expected = firstAt(x, y) ? kFirst.pixel() : kSecond.pixel();
            EXPECT_TRUE(nearPixel(texelCentre(20, 20, x, y), expected)) << "DXT1";
            EXPECT_TRUE(nearPixel(texelCentre(120, 20, x, y), rampTexel(x, y))) << "TGA, bottom row first";
            EXPECT_TRUE(nearPixel(texelCentre(220, 20, x, y), rampTexel(x, y))) << "TGA, top row first";
        }
}

}  // namespace
}  // namespace tarvos::test
