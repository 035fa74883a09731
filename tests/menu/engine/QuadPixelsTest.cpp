// Menu quads on a headless frame of the Direct3D 8 renderer: a 200 x 150 frame shows the 800 x 600 menu space,
// cleared to blue; pixels are read at centres well inside each quad.
#include "menu/PaintData.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/Tal2FontRenderer.h"
#include "menu/engine/Texture.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture2D.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/MenuFrame.h"
#include "tests/support/menu/PaintQuad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace tarvos::test {
namespace {

using quor::vyne::test::FontDescription;
using quor::vyne::test::writeFontText;

using quor::tal2::menu::quadDrawer;
using quor::tal2::rend::Color32;
using namespace quor::tal2::rend;

// Paints menu quads into a real headless frame and compares single pixels with the colours
// expected from blending, clipping and texturing. Each test paints inside frame() and reads pixels
// after it. One pixel covers 4 x 4 menu units, so a quad from 100 to 300 fills pixels 25 to 75.
const Pixel kClear{0, 0, 255, 255};

class QuadPixelsTest : public ::testing::Test {
protected:
    // The drawer is global, so a fresh copy is assigned before and after each test; otherwise
    // quads or settings could pass from one test to the next.
    QuadPixelsTest() {
        static const quor::tal2::menu::QuadDrawer kFresh;
        quadDrawer = kFresh;
    }
    ~QuadPixelsTest() override {
        static const quor::tal2::menu::QuadDrawer kFresh;
        quadDrawer = kFresh;
    }

    // The painters leave their last batch unflushed, so the pixels they expect depend on the frame
    // drawing it before it ends.
    template <class Paint>
    void frame(Paint paint) {
        menuFrame(headless, paint);
    }
    static quor::vyne::PaintData quad(float x, float y, float width, float height, quor::vyne::Color colour) {
        // At the menu's own depth, just inside the near plane (0.5 lies behind it, which Direct3D clips).
        return quor::vyne::test::paintQuad(x, y, width, height, colour, 0.0f);
    }
    void expectPixel(int x, int y, const Pixel& expected, const char* what) {
        const Pixel found = headless.pixel(x, y);
        EXPECT_TRUE(nearPixel(found, expected)) << what << ": " << ::testing::PrintToString(found);
    }

    HeadlessRenderer headless;
};

TEST_F(QuadPixelsTest, UntexturedQuadsShowTheirColourBlendedByAlpha) {
    ASSERT_TRUE(headless.started());
    frame([] {
        // This quad's centre, 200, is pixel 50, and pixel 27 lies two pixels inside its corner at
        // 25. The second quad runs from 400 to 600, which is pixels 100 to 150.
        quor::vyne::PaintData opaque = quad(100, 100, 200, 200, {1, 0.5f, 0, 1});
        quadDrawer.addQuad(nullptr, opaque, 0, 0, 0, 0);
        quor::vyne::PaintData half = quad(400, 100, 200, 200, {1, 0.5f, 0, 0.5f});
        quadDrawer.addQuad(nullptr, half, 0, 0, 0, 0);
    });
    expectPixel(50, 50, Pixel{255, 127, 0, 255}, "opaque");
    expectPixel(27, 27, Pixel{255, 127, 0, 255}, "inside the opaque corner");
    const Pixel half = headless.pixel(125, 50);
    // Half of (255, 127, 0) over half of the blue (0, 0, 255) gives about (127, 63, 128). The
    // frame's own alpha is left out of the comparison by putting 255 in its place.
    EXPECT_TRUE(nearPixel(Pixel{half[0], half[1], half[2], 255}, Pixel{127, 63, 128, 255})) << "half transparent";
    // Pixel 90 is menu x 360, in the gap between 300 and 400.
    expectPixel(90, 50, kClear, "between them");
}

TEST_F(QuadPixelsTest, AnOpaqueBatchOfItsOwnShowsItsColourAndALaterTranslucentOneStillBlends) {
    ASSERT_TRUE(headless.started());
    frame([] {
        quadDrawer.addQuad(nullptr, quad(100, 100, 200, 200, {1, 0.5f, 0, 1}), 0, 0, 0, 0);
        // The flush gives the opaque quad a batch of its own, which is drawn with blending off;
        // the translucent batch after it has to switch blending on again.
        quadDrawer.flush();
        quadDrawer.addQuad(nullptr, quad(400, 100, 200, 200, {1, 0.5f, 0, 0.5f}), 0, 0, 0, 0);
    });
    expectPixel(50, 50, Pixel{255, 127, 0, 255}, "opaque");
    const Pixel half = headless.pixel(125, 50);
    EXPECT_TRUE(nearPixel(Pixel{half[0], half[1], half[2], 255}, Pixel{127, 63, 128, 255})) << "half transparent";
}

TEST_F(QuadPixelsTest, AClippedQuadLeavesTheClearColourBeyondItsClip) {
    ASSERT_TRUE(headless.started());
    quor::vyne::Rectangle clip;
    clip.size = {200, 600};
    frame([&clip] {
        quor::vyne::PaintData data = quad(100, 100, 200, 200, {1, 0.5f, 0, 1});
        // The clip ends at x = 200, in the middle of the quad. Pixel 40 (x = 160) is inside it,
        // while pixel 60 (x = 240) is within the quad but past the clip.
        data.clipRect = &clip;
        quadDrawer.addQuad(nullptr, data, 0, 0, 0, 0);
    });
    expectPixel(40, 50, Pixel{255, 127, 0, 255}, "inside the clip");
    expectPixel(60, 50, kClear, "beyond the clip");
}

TEST_F(QuadPixelsTest, APointSampledGlyphOfAFontTakesThePaintedColour) {
    ASSERT_TRUE(headless.started());
    // A white sheet, opaque everywhere, served by the texture manager as the device texture it is.
    SmartPtr<ITexture2D> sheet = whiteSheet(headless, 16);
    ASSERT_TRUE(sheet);
    SmartPtr<FakeTextureManager> textures(new FakeTextureManager());
    textures->others["Font/glyphs.tga"] = quor::tal2::addRefed<ITexture>(sheet.get());
    textures->images["Font/glyphs.tga"] = FakeImage{TF_ARGB_8888, 16, 16, {}};
    // The slot and the font file must both be in place before the font is loaded, since the load
    // looks for them.
    ScopedSlot<ITextureManager*> texturesSlot(textureManager, textures.get());
    FakeDiskFiles files;
    FontDescription description;
    description.texture = "Font/glyphs.tga";
    // 0x41 is the code of 'A', the character painted below.
    description.characters = {{"0x41", 0, 0, 16}};
    files.add("Font/menu.font", writeFontText(description));
    // The name is given without its folder; the file was added as Font/menu.font.
    std::unique_ptr<quor::tal2::menu::Tal2FontRenderer> font(quor::tal2::menu::Tal2FontRenderer::load("menu.font"));
    ASSERT_TRUE(font);
    frame([&font] {
        // The glyph covers pixels 100 to 120 across and 50 to 70 down, so (110, 60) is its centre
        // and x = 95 lies left of it. The sheet is white, so multiplying by it leaves the painted
        // colour as it is.
        quor::vyne::PaintData glyph = quad(400, 200, 80, 80, {1, 0.5f, 0, 1});
        font->charPaint('A', glyph);
    });
    expectPixel(110, 60, Pixel{255, 127, 0, 255}, "inside the glyph");
    expectPixel(95, 60, kClear, "left of it");
}

}  // namespace
}  // namespace tarvos::test
