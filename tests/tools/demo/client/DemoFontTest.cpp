// The demo's screen font as the generator makes it from its glyph source: the render font reads every
// printable character from it and stops before the lines written for the menus' reader.
#include "fx/font/NewRendFont.h"
#include "rend/api/ITexture.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/ScopedSlot.h"
#include "tools/demo/DemoRoot.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

TEST(DemoFont, TheRenderFontReadsEveryPrintableCharacter) {
    quor::tal2::tool::DemoRoot root;
    ASSERT_TRUE(quor::tal2::tool::buildDemoRoot(TARVOS_DEMO_SOURCES, root));
    EXPECT_EQ(root.files.count("font/TARVOS.glyphs"), 0u);
    ASSERT_EQ(root.files.count("font/TARVOS.font"), 1u);
    const std::string& text = root.files.at("font/TARVOS.font");
    EXPECT_NE(text.find("\n\nCharacterHeight = 16\nVersion = 1\n0x20 1 0 7\n0x21 9 0 7\n"), std::string::npos);

    FakeDiskFiles files;
    files.add("Font/TARVOS.font", text);
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    SmartPtr<quor::tal2::fx::NewRendFont> font(new quor::tal2::fx::NewRendFont());
    ASSERT_TRUE(font->load("font/TARVOS.font"));
    EXPECT_EQ(textures->calls, std::vector<std::string>{"load font/TARVOS.tga"});
    EXPECT_EQ(font->getHeight(), 16);
    EXPECT_EQ(font->metrics().textureWidth, 128);
    EXPECT_TRUE(font->metrics().alphaTest);
    // A character steps its three lit columns of two texels and one clear one: the counter's figures keep apart.
    for (int c = 0x20; c < 0x7F; ++c) {
        const auto& glyph = font->glyph(static_cast<unsigned char>(c));
        EXPECT_EQ(glyph.width, 7.0f) << char(c);
        EXPECT_EQ(glyph.u, float((c - 0x20) % 16 * 8 + 1) / 128.0f) << char(c);
        EXPECT_EQ(glyph.v, float((c - 0x20) / 16 * 16) / 128.0f) << char(c);
    }
    EXPECT_EQ(font->glyph(0x7F).width, 0.0f);
    EXPECT_EQ(font->getWidth("Tarvos 1"), 8 * 7);
}

// White where the source sets a pixel (two by two texels, one texel in and three down in the cell), clear
// elsewhere.
TEST(DemoFont, TheTextureHoldsTheSourcesPixels) {
    quor::tal2::tool::DemoRoot root;
    ASSERT_TRUE(quor::tal2::tool::buildDemoRoot(TARVOS_DEMO_SOURCES, root));
    const std::string& tga = root.files.at("font/TARVOS.tga");
    ASSERT_EQ(tga.size(), 18u + 128 * 128 * 4);
    EXPECT_EQ(static_cast<unsigned char>(tga[16]), 32);
    auto texel = [&](int x, int y) { return tga.substr(18 + (std::size_t(y) * 128 + x) * 4, 4); };
    // 'A' (cell 33: x 8, y 32), top row ".#.".
    EXPECT_EQ(texel(8 + 1 + 2, 32 + 3), std::string(4, '\xFF'));
    EXPECT_EQ(texel(8 + 1 + 3, 32 + 4), std::string(4, '\xFF'));
    EXPECT_EQ(texel(8 + 1, 32 + 3), std::string(4, '\0'));
    EXPECT_EQ(texel(8, 32), std::string(4, '\0'));
}

}  // namespace
}  // namespace tarvos::test
