// The render font on the emulated device: a text's quads reach the frame in the font's colour, a gap of the
// glyph spacing between them.
#include "fx/font/NewRendFont.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITexture2D.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;
using namespace quor::tal2::rend;

// An opaque white texture of the size, written through its lock.
SmartPtr<ITexture2D> whiteTexture(HeadlessRenderer& headless, int width, int height) {
    SmartPtr<ITexture2D> texture(headless.renderer().createTexture2D(width, height, 1, TF_ARGB_8888, 0, "", nullptr));
    TEX2DDATA data;
    if (!texture || !texture->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE))
        return {};
    for (int y = 0; y < height; ++y)
        std::memset(static_cast<unsigned char*>(data.bits) + y * data.pitch, 0xFF, std::size_t(width) * 4);
    texture->unlock(0);
    return texture;
}

// "AA" at (8, 8) with one solid 8 x 16 glyph at scale 2, 1 and a spacing of 3: quads at x 8 to 24 and 30 to 46.
TEST(FontPixels, TheQuadsShowTheColourAndTheSpacingTheClearColour) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    FakeDiskFiles files;
    files.add("font/white.font",
        "Texture = font/white\nTextureWidth = 8\nTextureHeight = 16\nBetweenWidth = 3\n"
        "SpaceWidth = 4\nHeight = 16\nAlphaTest = 0\nAlphaBlend = 0\n#\nA 0 0 7\n");
    SmartPtr<FakeTextureManager> textures(new FakeTextureManager());
    ScopedSlot<ITextureManager*> texturesSlot(textureManager, textures.get());
    SmartPtr<ITexture2D> white = whiteTexture(headless, 8, 16);
    ASSERT_TRUE(white);
    textures->others["font/white"] = quor::tal2::addRefed<ITexture>(white.get());

    SmartPtr<quor::tal2::fx::NewRendFont> font(new quor::tal2::fx::NewRendFont());
    ASSERT_TRUE(font->load("font/white.font"));
    font->setScale(quor::tal2::Vec2(2.0f, 1.0f));
    font->setColor(Color32::fromArgb(0xFFFF8000));
    headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
    font->draw(8.0f, 8.0f, "AA");
    headless.endFrame();

    const Pixel orange{255, 128, 0, 255}, clear{0, 0, 64, 255};
    EXPECT_TRUE(nearPixel(headless.pixel(16, 16), orange)) << "the first quad";
    EXPECT_TRUE(nearPixel(headless.pixel(38, 16), orange)) << "the second quad";
    EXPECT_TRUE(nearPixel(headless.pixel(26, 16), clear)) << "the gap";
    EXPECT_TRUE(nearPixel(headless.pixel(27, 16), clear)) << "the gap";
    EXPECT_TRUE(nearPixel(headless.pixel(16, 30), clear)) << "below the text";
}

}  // namespace
}  // namespace tarvos::test
