// The render font on the emulated device: a text's quads reach the frame in the font's colour, a gap of the
// glyph spacing between them; a batch drawn from its picture shows the same frame.
#include "fx/font/NewRendFont.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITexture2D.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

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

// The whole frame's bytes, as OpenGL reads them.
std::vector<unsigned char> framePixels(HeadlessRenderer& headless) {
    std::vector<unsigned char> bytes(std::size_t(HeadlessRenderer::kWidth) * HeadlessRenderer::kHeight * 4);
    headless.device()->context().bindForReading();
    headless.device()->gl().ReadPixels(0, 0, GLsizei(HeadlessRenderer::kWidth), GLsizei(HeadlessRenderer::kHeight),
        GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

// A batch of an alpha-tested font is drawn from its picture once it was made: the frame is the one its lines
// give drawn one by one. The glyphs' texels differ in colour and alpha (some under the test's 127, some over),
// the lines overlap in colours whose alpha decides the test too, and the list runs past the screen's bottom.
TEST(FontPixels, ABatchDrawnFromItsPictureLooksAsItsLinesDrawnOneByOne) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    SmartPtr<ITexture2D> glyphs(headless.renderer().createTexture2D(16, 16, 1, TF_ARGB_8888, 0, "", nullptr));
    TEX2DDATA data;
    ASSERT_TRUE(glyphs && glyphs->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const unsigned int alpha = (x + y) % 4 * 70 + 45;  // 45, 115, 185, 255
            const std::uint32_t argb = alpha << 24 | unsigned(x * 16) << 16 | unsigned(y * 16) << 8 | 0x80u;
            std::memcpy(static_cast<unsigned char*>(data.bits) + y * data.pitch + x * 4, &argb, 4);
        }
    glyphs->unlock(0);
    FakeDiskFiles files;
    files.add("font/pattern.font", "Texture = font/pattern\nTextureWidth = 16\nTextureHeight = 16\nBetweenWidth = 0\n"
                                   "SpaceWidth = 4\nHeight = 16\nAlphaTest = 1\nAlphaBlend = 0\n#\nA 0 0 7\nB 8 0 15\n");
    SmartPtr<FakeTextureManager> textures(new FakeTextureManager());
    ScopedSlot<ITextureManager*> texturesSlot(textureManager, textures.get());
    textures->others["font/pattern"] = quor::tal2::addRefed<ITexture>(glyphs.get());
    SmartPtr<quor::tal2::fx::NewRendFont> font(new quor::tal2::fx::NewRendFont());
    ASSERT_TRUE(font->load("font/pattern.font"));

    const unsigned int colours[] = {0xFF00AA00u, 0xCC00FF00u, 0x90FFFFFFu};
    const auto frame = [&](bool batched, unsigned int firstColour) {
        headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
        if (batched)
            font->beginBatch();
        for (int i = 0; i < 40; ++i) {
            font->setColor(Color32::fromArgb(i == 0 ? firstColour : colours[i % 3]));
            font->draw(8.0f + float(i % 5), 40.0f + 12.0f * float(i), "ABBA BA");
        }
        if (batched)
            font->endBatch();
        headless.endFrame();
        return framePixels(headless);
    };
    const std::vector<unsigned char> lines = frame(false, colours[0]);
    const std::vector<unsigned char> background = [&] {
        headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
        headless.endFrame();
        return framePixels(headless);
    }();
    ASSERT_NE(lines, background) << "the lines show";
    for (const char* which : {"the batch seen first", "the batch that makes the picture", "the picture alone"})
        EXPECT_TRUE(frame(true, colours[0]) == lines) << which;
    const std::vector<unsigned char> changed = frame(false, 0xFFFF8000u);
    ASSERT_NE(changed, lines);
    for (const char* which : {"a changed batch", "its picture made", "its picture"})
        EXPECT_TRUE(frame(true, 0xFFFF8000u) == changed) << which;
}

}  // namespace
}  // namespace tarvos::test
