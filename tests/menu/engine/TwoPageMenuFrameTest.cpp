// The generated two-page menu on a started engine menu system: one frame's quads as the renderer was handed
// them (corners, colour bytes and whether textured), against the quads stored here; and the same frame under
// a colour effect.
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/MenuClasses.h"
#include "menu/PathNode.h"
#include "menu/SliderNode.h"
#include "menu/ValueData.h"
#include "menu/engine/EngineClasses.h"
#include "tests/menu/engine/Tal2SystemFixture.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/TestNodes.h"
#include "tests/support/menu/TwoPageMenu.h"

#include <algorithm>
#include <cstdio>

namespace tarvos::test {
namespace {

using quor::tal2::menu::QuadVertex;
using quor::vyne::test::RecordingNode;
using quor::vyne::test::TwoPageMenu;

class TwoPageMenuFrameTest : public Tal2SystemTest {
protected:
    TwoPageMenuFrameTest() {
        quor::vyne::registerMenuClasses();
        quor::tal2::menu::registerEngineMenuClasses();
        quor::vyne::test::registerTestNodeClasses();
        // The default font: "A" and "B", 8 and 6 wide, 16 high.
        textures->images["Font/sheet.tga"] = FakeImage{quor::tal2::rend::TF_ARGB_8888, 64, 64, {}};
        quor::vyne::test::FontDescription font;
        font.texture = "Font/sheet.tga";
        font.characters = {{"0x41", 0, 0, 8}, {"0x42", 8, 0, 6}};
        folder.write("Font/TARVOS.font", quor::vyne::test::writeFontText(font));
        textures->images["Menu/Texture/page.tga"] = FakeImage{quor::tal2::rend::TF_ARGB_8888, 64, 32, {}};
    }
    ~TwoPageMenuFrameTest() override { RecordingNode::journal.clear(); }

    // The menu with a picture behind page A's probe, a cursor picture on the slider and "AB" to edit.
    quor::tal2::menu::Tal2System& menuSystem() {
        quor::tal2::menu::Tal2System& system = start();
        TwoPageMenu menu = TwoPageMenu::build(system);
        const int picture = system.pictureHandle("page.tga");
        menu.probeA->picture = picture;
        auto* cursor = new RecordingNode();
        cursor->tag = "cursor";
        cursor->picture = picture;
        menu.slider->cursorNode = cursor;
        menu.player->set(system, "AB");
        return system;
    }
    // One frame: "left top right bottom rr gg bb aa t" per quad (its bounding box, the first corner's colour
    // bytes, t when textured), in the order drawn. A list holds six vertices a quad, a clipped quad is a fan.
    std::vector<std::string> frame(quor::tal2::menu::Tal2System& system) {
        EXPECT_TRUE(system.update(0.25f));
        renderer->draws.clear();
        EXPECT_TRUE(system.paint());
        std::vector<std::string> quads;
        for (const auto& draw : renderer->draws) {
            const std::size_t size = draw.size() % 6 == 0 ? 6 : draw.size();
            for (std::size_t first = 0; first + size <= draw.size(); first += size)
                quads.push_back(summary(&draw[first], size));
        }
        return quads;
    }
    static std::string summary(const QuadVertex* vertices, std::size_t count) {
        float left = vertices[0].x, top = vertices[0].y, right = left, bottom = top;
        bool textured = false;
        for (std::size_t i = 0; i < count; ++i) {
            left = std::min(left, vertices[i].x);
            right = std::max(right, vertices[i].x);
            top = std::min(top, vertices[i].y);
            bottom = std::max(bottom, vertices[i].y);
            textured = textured || vertices[i].u != vertices[0].u || vertices[i].v != vertices[0].v;
        }
        const std::vector<unsigned int> c = colourBytes(vertices);
        char line[96];
        std::snprintf(line, sizeof line, "%g %g %g %g %02X %02X %02X %02X%s", left, top, right, bottom, c[0], c[1],
            c[2], c[3], textured ? " t" : "");
        return line;
    }
};

// Page A: the slider's cursor at the middle of its track on the second row, "AB" in the default font on the
// third (clipped to the edit node, so each glyph is a fan of its own), and the probe's picture over the page.
const std::vector<std::string> kPageA = {
    "-210 -100 -190 -60 FF FF FF FF t",
    "-300 16 -292 32 FF FF FF FF t",
    "-292 16 -286 32 FF FF FF FF t",
    "-400 -300 400 300 FF FF FF FF t",
};

TEST_F(TwoPageMenuFrameTest, AFrameOfPageADrawsTheStoredQuads) {
    quor::tal2::menu::Tal2System& system = menuSystem();
    EXPECT_EQ(frame(system), kPageA);
    EXPECT_EQ(frame(system), kPageA) << "the next frame draws the same";
}

TEST_F(TwoPageMenuFrameTest, UnderAColourEffectEveryVertexHoldsItsColourBytes) {
    quor::tal2::menu::Tal2System& system = menuSystem();
    // The node's effect goes with the node.
    auto* tinted = new quor::vyne::EffectNode(new quor::vyne::ColorEffect(1, 0.5f, 0.25f, 1));
    tinted->setNextNode(0, system.firstNode());
    system.firstNode() = tinted;
    std::vector<std::string> expected;
    for (const std::string& quad : kPageA)
        expected.push_back(
            quad.substr(0, quad.find(" FF FF FF FF")) + " FF 7F 3F FF" + (quad.back() == 't' ? " t" : ""));
    EXPECT_EQ(frame(system), expected);
    for (const auto& draw : renderer->draws)
        for (const QuadVertex& vertex : draw)
            EXPECT_EQ(colourBytes(&vertex), (std::vector<unsigned int>{0xFF, 0x7F, 0x3F, 0xFF}));
}

}  // namespace
}  // namespace tarvos::test
