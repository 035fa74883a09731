// The render font: what it reads of a font file, the quads and states it draws a text with, and the vertex
// block all fonts share.
#include "tests/fx/font/FontFixture.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>
#include <functional>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

TEST_F(FontTest, AGlyphLineGivesTheGlyphsBoxAndAdvance) {
    SmartPtr<Font> font = loaded(fontFile(header(), {"A 0 0 7", "B 8 16 10", "A 0 0 7"}));
    const auto& a = font->glyph('A');
    EXPECT_EQ(a.u, 0.0f);
    EXPECT_EQ(a.v, 0.0f);
    EXPECT_EQ(a.width, 8.0f);
    EXPECT_EQ(font->glyph('B').u, 8.0f / 256.0f);
    EXPECT_EQ(font->glyph('B').v, 16.0f / 128.0f);
    EXPECT_EQ(font->getWidth('A'), 9);
    EXPECT_EQ(font->getWidth('C'), 1);  // no line: width 0
    EXPECT_EQ(font->getHeight(), 16);

    font->setScale(quor::tal2::Vec2(2.0f, 1.0f));
    font->draw(10.0f, 20.0f, "AA");
    EXPECT_EQ(block().word(0, 0), 10.0f);
    EXPECT_EQ(block().word(0, 1), 20.0f);
    EXPECT_EQ(block().word(1, 0), 26.0f);  // 16 pixels wide
    EXPECT_EQ(block().word(2, 1), 36.0f);  // 16 high at scale 1
    EXPECT_EQ(block().word(6, 0), 28.0f);  // the pen went on by 18
    EXPECT_EQ(block().word(0, 3), 1.0f);   // rhw
    EXPECT_EQ(block().word(1, 5), 8.0f / 256.0f);
    EXPECT_EQ(block().word(2, 6), 16.0f / 128.0f);
    EXPECT_EQ(renderer->draws.size(), 1u);
    EXPECT_EQ(renderer->draws.back().call, "drawBlock 4 0 4");
}

TEST_F(FontTest, SpacesAdvanceWithoutAQuad) {
    SmartPtr<Font> font = loaded(fontFile(header(), {"a 0 0 3", "b 4 0 7"}));
    EXPECT_EQ(font->getWidth("a  b"), 5 + 8 + 5);
    font->draw(0.0f, 0.0f, "a b");
    EXPECT_EQ(block().lastLockSize, 3u * 6 * 28);
    EXPECT_EQ(block().word(6, 0), 9.0f);   // b after a (4 + 1) and a space (4)
    EXPECT_EQ(block().word(12, 0), 0.0f);  // the locked rest stays zero
    EXPECT_EQ(block().word(17, 2), 0.0f);
    EXPECT_EQ(renderer->draws.back().call, "drawBlock 4 0 4");

    // Only spaces: no quad, and no draw (a count of 0 would draw the whole block).
    font->draw(0.0f, 0.0f, "  ");
    font->draw(0.0f, 0.0f, "");
    EXPECT_EQ(renderer->draws.size(), 1u);
}

TEST_F(FontTest, AGlyphWithoutALineDrawsAnEmptyQuadAndAdvancesByTheGap) {
    SmartPtr<Font> font = loaded(fontFile(header("font/glyphs", 256, 3), {"a 0 0 3"}));
    font->setScale(quor::tal2::Vec2(2.0f, 1.0f));
    font->draw(0.0f, 0.0f, "\na");
    EXPECT_EQ(block().word(0, 0), block().word(1, 0));  // no width
    EXPECT_EQ(block().word(6, 0), 6.0f);
    EXPECT_EQ(renderer->draws.back().call, "drawBlock 4 0 4");
}

TEST_F(FontTest, TheAlphaSwitchesChooseTheStates) {
    struct Case {
        int alphaTest, alphaBlend;
        DWORD blend, test, func, ref, source, dest, alphaOp;
    };
    const Case cases[] = {
        {2, 0, 0, 1, D3DCMP_GREATER, 127, D3DBLEND_ONE, D3DBLEND_ZERO, D3DTOP_MODULATE},
        {0, 0, 0, 0, D3DCMP_ALWAYS, 0, D3DBLEND_ONE, D3DBLEND_ZERO, D3DTOP_DISABLE},
        {1, 5, 1, 1, D3DCMP_ALWAYS, 0, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DTOP_MODULATE},
    };
    for (const Case& c : cases) {
        SmartPtr<Font> font =
            loaded(fontFile(header("font/glyphs", 256, 1, 4, c.alphaTest, c.alphaBlend), {"A 0 0 7"}));
        font->draw(0.0f, 0.0f, "A");
        ASSERT_FALSE(renderer->draws.empty());
        const TextDraw& d = renderer->draws.back();
        const std::string which = std::to_string(c.alphaTest) + " " + std::to_string(c.alphaBlend);
        EXPECT_EQ(d.alphaBlend, c.blend) << which;
        EXPECT_EQ(d.alphaTest, c.test) << which;
        EXPECT_EQ(d.alphaFunc, c.func) << which;
        EXPECT_EQ(d.alphaRef, c.ref) << which;
        EXPECT_EQ(d.sourceBlend, c.source) << which;
        EXPECT_EQ(d.destBlend, c.dest) << which;
        EXPECT_EQ(d.alphaOp, c.alphaOp) << which;
        EXPECT_EQ(d.colourOp, DWORD(D3DTOP_MODULATE)) << which;
        EXPECT_EQ(d.zEnable, 0u) << which;
        EXPECT_EQ(d.texture, "font/glyphs") << which;
        EXPECT_EQ(device.renderState(D3DRS_ALPHATESTENABLE), 0u) << which;  // given back after the text
    }
}

TEST_F(FontTest, VertexColoursAreTheColoursBytesRedFirst) {
    SmartPtr<Font> font = loaded(fontFile(header(), {"A 0 0 7"}));
    EXPECT_EQ(font->getColor(), Color32::fromArgb(0xFF000000));
    struct Case {
        unsigned int argb;
        std::vector<int> bytes;
    };
    for (const Case& c : {Case{0x80FF0000, {255, 0, 0, 128}}, Case{0xFF336699, {0x33, 0x66, 0x99, 0xFF}}}) {
        font->setColor(Color32::fromArgb(c.argb));
        font->draw(0.0f, 0.0f, "A");
        for (unsigned int v = 0; v < 6; ++v)
            EXPECT_EQ(colourBytes(v), c.bytes) << std::hex << c.argb << " vertex " << v;
    }
}

TEST_F(FontTest, TextIsDrawnWhileDrawingIsSwitchedOff) {
    SmartPtr<Font> font = loaded(fontFile(header(), {"A 0 0 7"}));
    renderer->setDrawEnable(false);
    font->draw(0.0f, 0.0f, "A");
    ASSERT_EQ(renderer->draws.size(), 1u);
    EXPECT_TRUE(renderer->draws[0].drawing);
    EXPECT_FALSE(renderer->getDrawEnable());
}

// One lock holds 1,024 characters: a longer text is drawn in parts, the pen going on.
TEST_F(FontTest, ALongTextIsDrawnInPartsOfTheBlocksSize) {
    SmartPtr<Font> font = loaded(fontFile(header(), {"A 0 0 7"}));
    font->draw(5.0f, 0.0f, std::string(2000, 'A'));
    ASSERT_EQ(renderer->draws.size(), 2u);
    EXPECT_EQ(renderer->draws[0].call, "drawBlock 4 0 2048");
    EXPECT_EQ(renderer->draws[1].call, "drawBlock 4 0 1952");
    EXPECT_EQ(block().lastLockSize, 976u * 168);
    EXPECT_EQ(block().word(0, 0), 5.0f + 1024.0f * 9.0f);
}

// A batch's lines follow each other in the block, in their own colours, and reach the screen in one draw at its
// end; a batch that would overflow the block draws what it holds first.
TEST_F(FontTest, ABatchDrawsItsLinesInOneCallAtItsEnd) {
    // Without the alpha test: no picture of the batch is kept.
    SmartPtr<Font> font = loaded(fontFile(header("font/glyphs", 256, 1, 4, 0), {"A 0 0 7"}));
    const int locks = block().locks;
    font->beginBatch();
    font->draw(5.0f, 0.0f, "AA");
    font->setColor(Color32(1, 2, 3, 4));
    font->draw(5.0f, 20.0f, "A A");
    EXPECT_TRUE(renderer->draws.empty()) << "drawn before the batch's end";
    font->endBatch();
    ASSERT_EQ(renderer->draws.size(), 1u);
    EXPECT_EQ(renderer->draws[0].call, "drawBlock 4 0 8");
    // A lock of the shared dynamic block hands out a fresh range: the batch takes one.
    EXPECT_EQ(block().locks, locks + 1);
    EXPECT_EQ(block().word(12, 0), 5.0f) << "the second line's first quad follows the first line's";
    EXPECT_EQ(block().word(12, 1), 20.0f);
    EXPECT_EQ(block().word(18, 0), 5.0f + 9.0f + 4.0f);
    EXPECT_EQ(colourBytes(12), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NE(colourBytes(0), (std::vector<int>{1, 2, 3, 4}));

    // After the batch each line draws at once again.
    font->draw(0.0f, 0.0f, "A");
    EXPECT_EQ(renderer->draws.size(), 2u);
    renderer->draws.clear();
    font->beginBatch();
    font->draw(0.0f, 0.0f, std::string(1000, 'A'));
    font->draw(0.0f, 20.0f, std::string(30, 'A'));
    ASSERT_EQ(renderer->draws.size(), 1u) << "the full block is drawn before the line that does not fit";
    EXPECT_EQ(renderer->draws[0].call, "drawBlock 4 0 2000");
    font->endBatch();
    ASSERT_EQ(renderer->draws.size(), 2u);
    EXPECT_EQ(renderer->draws[1].call, "drawBlock 4 0 60");
    EXPECT_EQ(block().word(0, 1), 20.0f);
    font->endBatch();
    EXPECT_EQ(renderer->draws.size(), 2u) << "an empty batch draws nothing";
}

// An alpha-tested font draws a batch as it is the first time; the same batch in the next frame it draws into a
// picture as large as the glyphs' bounds (sides of powers of two), then the picture as one quad over the bounds;
// the same batch after that draws only the picture. Where no picture can be had (another viewport corner, no
// texture, blended glyphs) every batch is drawn as it is.
TEST_F(FontTest, ABatchOfAnAlphaTestedFontIsDrawnAgainAsItsPicture) {
    SmartPtr<Font> font = loaded(fontFile(header(), {"A 0 0 7"}));
    const auto batch = [&](Font& into, float y) {
        renderer->calls.clear();
        renderer->draws.clear();
        into.beginBatch();
        into.draw(5.0f, y, "AA");
        into.draw(5.0f, y + 12.0f, "A");
        into.endBatch();
    };
    const std::vector<std::string> asItIs{"setVertexBlock 0", "drawBlock 4 0 6"};
    batch(*font, 10.0f);
    EXPECT_EQ(renderer->calls, asItIs);
    std::vector<float> firstX;  // the first vertex's x at each draw
    renderer->onDrawBlock = [&] { firstX.push_back(block().word(0, 0)); };
    batch(*font, 10.0f);
    renderer->onDrawBlock = nullptr;
    EXPECT_EQ(firstX, (std::vector<float>{0.0f, 5.0f})) << "the glyphs moved into the picture's corner";
    const std::vector<std::string> made{"createTexture2D 32 32 1 2 8 ", "setRenderTarget texture8",
        "setViewport 0 0 32 32", "clearSurface 1 0", "setVertexBlock 0", "drawBlock 4 0 6", "setRenderTarget default",
        "setViewport 0 0 640 480", "setVertexBlock 0", "drawBlock 4 0 2"};
    EXPECT_EQ(renderer->calls, made);
    ASSERT_EQ(renderer->draws.size(), 2u);
    EXPECT_EQ(renderer->draws[0].texture, "font/glyphs");
    EXPECT_EQ(renderer->draws[1].texture, "texture8");
    EXPECT_EQ(renderer->draws[1].alphaTest, 1u);
    EXPECT_EQ(renderer->draws[1].alphaRef, 127u);
    EXPECT_EQ(renderer->draws[1].alphaBlend, 0u);
    EXPECT_EQ(renderer->draws[1].colourOp, DWORD(D3DTOP_SELECTARG1));
    // The quad over the glyphs' bounds, 5 to 22 by 10 to 38, its texels the same pixels of the picture.
    EXPECT_EQ(block().word(0, 0), 5.0f);
    EXPECT_EQ(block().word(0, 1), 10.0f);
    EXPECT_EQ(block().word(0, 5), 0.0f);
    EXPECT_EQ(block().word(2, 0), 22.0f);
    EXPECT_EQ(block().word(2, 1), 38.0f);
    EXPECT_EQ(block().word(2, 5), 17.0f / 32.0f);
    EXPECT_EQ(block().word(2, 6), 28.0f / 32.0f);

    batch(*font, 10.0f);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"setVertexBlock 0", "drawBlock 4 0 2"}));
    batch(*font, 11.0f);
    EXPECT_EQ(renderer->calls, asItIs) << "a changed batch";
    batch(*font, 11.0f);
    EXPECT_EQ(renderer->calls.size(), made.size() - 1) << "its picture, in the target made before";

    struct Case {
        const char* what;
        std::function<void()> before;
        int alphaBlend;
    };
    for (const Case& c : {Case{"a viewport away from the corner", [&] { renderer->viewport[0] = 4; }, 0},
             Case{"no texture", [&] { renderer->refuseTextures = true; }, 0}, Case{"blended glyphs", [] {}, 1}}) {
        renderer->viewport[0] = 0;
        renderer->refuseTextures = false;
        files.add("font/other.font", fontFile(header("font/glyphs", 256, 1, 4, 1, c.alphaBlend), {"A 0 0 7"}));
        SmartPtr<Font> other(new Font());
        ASSERT_TRUE(other->load("font/other.font"));
        c.before();
        int asked = 0;
        for (int frame = 0; frame < 4; ++frame) {
            batch(*other, 10.0f);
            asked += int(std::count_if(renderer->calls.begin(), renderer->calls.end(),
                [](const std::string& call) { return call.rfind("createTexture2D", 0) == 0; }));
            ASSERT_EQ(renderer->draws.size(), 1u) << c.what;
            EXPECT_EQ(renderer->draws[0].call, "drawBlock 4 0 6") << c.what;
            EXPECT_EQ(renderer->draws[0].texture, "font/glyphs") << c.what;
        }
        EXPECT_LE(asked, 1) << c.what << ": a renderer that made no target is asked once";
    }
}

TEST_F(FontTest, ARefusedLockDrawsNothing) {
    SmartPtr<Font> font = loaded(fontFile(header(), {"A 0 0 7"}));
    block().refuseLock = true;
    font->draw(0.0f, 0.0f, "AAA");
    EXPECT_TRUE(renderer->draws.empty());
}

TEST_F(FontTest, AllFontsShareOneBlockWhileOneLives) {
    EXPECT_EQ(sharedBlock(), nullptr);
    {
        SmartPtr<Font> first(new Font()), second(new Font());
        ASSERT_NE(sharedBlock(), nullptr);
        EXPECT_EQ(block().count, 6144u);
        EXPECT_EQ(block().format, 1092u);
        EXPECT_EQ(block().blockFormat, 2u);
        EXPECT_EQ(block().getVertexStride(), 28u);
    }
    EXPECT_EQ(sharedBlock(), nullptr);
    SmartPtr<Font> again(new Font());
    EXPECT_NE(sharedBlock(), nullptr);
    EXPECT_EQ(renderer->calls,
        (std::vector<std::string>{"beginBlockCluster ", "createVertexBlock 2 1092 6144", "endBlockCluster",
            "beginBlockCluster ", "createVertexBlock 2 1092 6144", "endBlockCluster"}));
}

TEST_F(FontTest, TheFactoryAnswersTheFontInterfacesOnly) {
    SmartPtr<quor::tal2::IBase> font(Font::create(quor::tal2::fx::IID_IFont, nullptr));
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->queryInterface(quor::tal2::IID_IBase), nullptr);
    SmartPtr<quor::tal2::IBase> outer(Font::create(quor::tal2::IID_IBase, nullptr));
    EXPECT_EQ(Font::create(quor::tal2::fx::IID_IFont, outer.get()), nullptr);
    EXPECT_EQ(Font::create(quor::tal2::rend::IID_IRenderer, nullptr), nullptr);
}

TEST_F(FontTest, AFailedLoadKeepsWhatItHadNotRead) {
    SmartPtr<Font> font = loaded(fontFile(header("font/first"), {"A 0 0 7", "B 8 0 15"}));
    quor::tal2::rend::ITexture2D* first = font->texture();
    ASSERT_NE(first, nullptr);

    EXPECT_FALSE(font->load("font/missing.font"));
    EXPECT_EQ(font->texture(), first);
    EXPECT_EQ(font->glyph('A').width, 8.0f);

    // The texture missing: the values and glyphs are read, the texture kept.
    textures->absent.insert("font/second");
    files.add("font/second.font", fontFile(header("font/second", 512, 2), {"C 0 0 3"}));
    DebugCapture capture;
    EXPECT_FALSE(font->load("font/second.font"));
    EXPECT_EQ(font->texture(), first);
    EXPECT_EQ(font->metrics().textureWidth, 512);
    EXPECT_EQ(font->glyph('A').width, 0.0f);  // the old glyphs are gone
    EXPECT_EQ(font->glyph('C').width, 4.0f);
    EXPECT_EQ(font->getWidth('C'), 6);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"font/second.font: no texture \"font/second\""});
}

TEST_F(FontTest, ATextureWithoutSizeIsRefusedBeforeAnythingChanges) {
    SmartPtr<Font> font = loaded(fontFile(header("font/first"), {"A 0 0 7"}));
    struct Case {
        std::vector<std::string> header;
        const char* error;
    };
    std::vector<std::string> noHeight = header("font/other");
    noHeight[2] = "TextureHeight = -4";
    const Case cases[] = {
        {header("font/other", 0), "font/bad.font(2): the texture width 0 is not positive"},
        {noHeight, "font/bad.font(3): the texture height -4 is not positive"},
    };
    for (const Case& c : cases) {
        files.add("font/bad.font", fontFile(c.header, {"B 0 0 3"}));
        DebugCapture capture;
        EXPECT_FALSE(font->load("font/bad.font"));
        EXPECT_EQ(capture.errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(font->metrics().texture, "font/first");
        EXPECT_EQ(font->glyph('A').width, 8.0f);
        EXPECT_EQ(font->glyph('B').width, 0.0f);
    }

    // A first load whose size lines do not match starts from no size.
    SmartPtr<Font> fresh(new Font());
    std::vector<std::string> unmatched = header();
    unmatched[1] = "Width = 256";
    files.add("font/unmatched.font", fontFile(unmatched, {"B 0 0 3"}));
    EXPECT_FALSE(fresh->load("font/unmatched.font"));
}

TEST_F(FontTest, HeaderLinesThatDoNotMatchLeaveTheirValues) {
    SmartPtr<Font> font = loaded(fontFile(header("font/first", 256, 7, 5), {"A 0 0 7"}));
    std::vector<std::string> odd = header("font/second", 128);
    odd[3] = "Between = 2";
    odd[4] = "SpaceWidth=  9";
    odd[7] = "AlphaBlend = yes";
    files.add("font/odd.font", fontFile(odd, {"B 0 0 3 trailing", "not a glyph", "C 0 0 3"}));
    EXPECT_TRUE(font->load("font/odd.font"));
    EXPECT_EQ(font->metrics().texture, "font/second");
    EXPECT_EQ(font->metrics().textureWidth, 128);
    EXPECT_EQ(font->metrics().betweenWidth, 7);
    EXPECT_EQ(font->metrics().spaceWidth, 9);
    EXPECT_FALSE(font->metrics().alphaBlend);
    EXPECT_EQ(font->glyph('B').width, 4.0f);
    EXPECT_EQ(font->glyph('C').width, 0.0f);  // after the line that ended the glyphs
}

}  // namespace
}  // namespace tarvos::test
