// A HUD-like page drawn as the game draws its menus, in frames of 400 x 300 pixels (2 units a pixel): a crosshair
// sized by "CrossHair/Radius" and "CrossHair/Deviation", a picture fill and a gauge bound to "Test/Value", a
// rectangle over a picture and a credits node moving a text up. Pixels 2 either side of the arms' ends and the
// fills' edges are read as the values set from code move them, and compared with what the quad log says.
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/widgets/GwBinkNode.h"
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwCreditsNode.h"
#include "game/menu/widgets/GwCrosshairNode.h"
#include "game/menu/widgets/GwGaugeNode.h"
#include "game/menu/widgets/GwPictureFillNode.h"
#include "game/menu/widgets/GwRectangle.h"
#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTransformNode.h"
#include "menu/PictureNode.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/MenuPixels.h"
#include "tests/support/menu/SolidPicture.h"

namespace quor::vyne::test {
namespace {

using quor::tal2::rend::Color32;
using tarvos::test::MenuPixels;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

class HudWidgetPixels : public WidgetTest {
protected:
    HudWidgetPixels() {
        if (!pixels.started())
            return;
        pixels.picture("back.tga", Color32(40, 70, 160, 230));
        pixels.picture("fill.tga", Color32(240, 200, 30, 250));
        pixels.picture("panel.tga", Color32(200, 120, 60, 255));
        pixels.file("Font/hud.tga", solidTga(Color32(255, 255, 255, 255), 64));
        FontDescription font;
        font.texture = "Font/hud.tga";
        for (const char* code : {"0x48", "0x65", "0x6C", "0x6F"})
            font.characters.push_back({code, 0, 0, 8});
        pixels.file("Font/hud.font", writeFontText(font));
        System& s = pixels.system();
        radius = s.registerData(new FloatData(8, "Radius"), "CrossHair");
        deviation = s.registerData(new FloatData(0, "Deviation"), "CrossHair");
        value = s.registerData(new FloatData(30, "Value"), "Test");
    }

    GwColorData* colour(const char* path, float r, float g, float b, float a) {
        auto* c = menu.named(path, new GwColorData());
        c->setComponents(r, g, b, a);
        return c;
    }
    void build() {
        auto* cross = menu.place(new GwCrosshairNode(), 100, 100, 100, 100);
        cross->radius = menu.named("CrossHair/Radius", new FloatData());
        cross->deviation = menu.named("CrossHair/Deviation", new FloatData());
        cross->thickness = menu.named("CrossHair/Thickness", new FloatData(10));
        cross->outlineThickness = menu.named("CrossHair/Outline", new FloatData(4));
        cross->color = colour("Colours/Arm", 0.9f, 0.35f, 0.15f, 0.8f);
        cross->outlineColor = colour("Colours/Edge", 0.2f, 0.6f, 0.95f, 0.7f);

        Data* shared = menu.named("Test/Value", new FloatData());
        Data* most = menu.named("Test/Maximum", new FloatData(100));
        // 204 wide: 2 units per percent.
        auto* fill = menu.place(new GwPictureFillNode(), 300, 100, 204, 40);
        fill->picture = menu.writer().pictureHandle("back.tga");
        fill->fillPicture = menu.writer().pictureHandle("fill.tga");
        fill->value = shared;
        fill->maximum = most;
        auto* gauge = menu.place(new GwGaugeNode(), 300, 200, 204, 40);
        gauge->value = shared;
        gauge->maximum = most;
        gauge->color = colour("Colours/Bar", 0.3f, 0.85f, 0.4f, 0.9f);
        gauge->backgroundColor = colour("Colours/Back", 0.5f, 0.1f, 0.6f, 0.75f);

        menu.place(new PictureNode(menu.writer().pictureHandle("panel.tga")), 550, 100, 150, 100);
        menu.place(new GwRectangle(), 550, 100, 150, 100);

        auto* credits = menu.append(new GwCreditsNode());
        credits->value = menu.named("Test/Credits", new FloatData(400));
        credits->go = menu.named("Test/Go", new FloatData(1));
        credits->endValue = -1000, credits->time = 100, credits->resetValue = 600;
        auto* rolling = menu.place(new GwTransformNode(), 100, 300, 300, 200);
        rolling->ySource = credits->value;
        rolling->size() = {200, 40};
        // The framework's text node: the game's keeps its quads while its text stays the same.
        auto* text = new TextNode();
        text->string = menu.named("Test/Names", new StringData("Hello"));
        text->style = menu.named("Styles/Hud", new GwStyle(nullptr, menu.writer().fontHandle("hud.font")));
        rolling->transformedNode = text;
    }

    void expectShows(float x, float y, const char* what) {
        const int column = pixels.column(x), row = pixels.row(y);
        const Pixel found = pixels.pixel(column, row);
        EXPECT_TRUE(nearPixel(found, pixels.expected(column, row)))
            << what << " at " << x << ", " << y << ": " << testing::PrintToString(found) << " for "
            << testing::PrintToString(pixels.expected(column, row));
    }
    Pixel rgb(float x, float y) {
        const Pixel p = pixels.pixel(pixels.column(x), pixels.row(y));
        return {p[0], p[1], p[2], 0};
    }
    // The pixels 2 either side of an edge at x along the row y differ, and each is what the quad log says.
    void expectEdge(float x, float y, const char* what) {
        expectShows(x - 4, y, what);
        expectShows(x + 4, y, what);
        EXPECT_NE(rgb(x - 4, y), rgb(x + 4, y)) << what << " at " << x;
    }
    void expectVerticalEdge(float x, float y, const char* what) {
        expectShows(x, y - 4, what);
        expectShows(x, y + 4, what);
        EXPECT_NE(rgb(x, y - 4), rgb(x, y + 4)) << what << " at " << y;
    }
    // The glyphs' top edges in the frame.
    static std::vector<float> glyphTops(const std::vector<PaintedQuad>& quads) {
        std::vector<float> tops;
        for (const PaintedQuad& q : quads)
            if (!q.picture)
                tops.push_back(q.data.vertices[0].y);
        return tops;
    }

    MenuPixels pixels{400, 300};
    CodeMenu menu;
    Data* radius = nullptr;
    Data* deviation = nullptr;
    Data* value = nullptr;
};

TEST_F(HudWidgetPixels, TheArmsAndTheFillEdgesFollowTheValuesAndTheCreditsMoveAUnitAFrame) {
    ASSERT_TRUE(pixels.started());
    build();
    ASSERT_TRUE(pixels.load(menu));
    System& s = pixels.system();
    struct Step {
        float radius, deviation, value;
    };
    std::vector<float> tops;
    for (const Step& step : {Step{8, 0, 30}, Step{20, 30, 70}, Step{12, 10, 45}}) {
        SCOPED_TRACE(testing::Message() << "radius " << step.radius << ", deviation " << step.deviation);
        radius->set(s, step.radius);
        deviation->set(s, step.deviation);
        value->set(s, step.value);
        const std::vector<PaintedQuad>& quads = pixels.frame(0.01f);
        // Centre (150, 150): the left arm from 100 - d to 150 - r along y 150 to 160, its outline to 164.
        expectEdge(100 - step.deviation, 155, "the left arm's outer end");
        expectEdge(150 - step.radius, 155, "the left arm's inner end");
        expectEdge(150 + step.radius, 155, "the right arm's inner end");
        expectEdge(200 + step.deviation, 155, "the right arm's outer end");
        expectEdge(150 - step.radius, 162, "the outline's inner end");
        expectVerticalEdge(155, 100 - step.deviation, "the upper arm's outer end");
        expectVerticalEdge(155, 150 + step.radius, "the lower arm's inner end");
        expectEdge(300 + 2 * step.value, 120, "the fill's edge");
        expectEdge(302 + 2 * step.value, 220, "the gauge's bar");
        const std::vector<float> now = glyphTops(quads);
        ASSERT_EQ(now.size(), 5u) << "the text's five glyphs";
        if (!tops.empty()) {
            EXPECT_FLOAT_EQ(now[0], tops[0] - 1) << "one unit up a frame";
        }
        tops = now;
    }
    expectShows(560, 150, "the rectangle's panel over the picture");
    expectShows(600, 101, "its frame");
    EXPECT_NE(rgb(560, 150), rgb(600, 101));
    EXPECT_NE(rgb(560, 150), rgb(530, 150)) << "the panel darkens the picture";
}

// The movie's still is found from the menu's picture folder through the mod's folder, which the path climbs back
// to; a name that climbs above the game's folder is a picture that cannot be loaded.
TEST_F(HudWidgetPixels, TheMoviesStillLoadsFromTheModsFolderAndNoHigher) {
    ASSERT_TRUE(pixels.started());
    tarvos::test::FakeSetup setup;
    setup.modId = "TARVOS";
    gw::SetupFrontEndHost host{setup};
    tarvos::test::ScopedSlot<gw::menu::FrontEndHost*> slot(gw::menu::frontEndHost, &host);
    pixels.file("mods/TARVOS/intro.tga", solidTga(Color32(30, 200, 120, 255)));
    auto* movie = menu.place(new GwBinkNode(), 100, 100, 200, 100);
    movie->movieName = menu.named("Movie/Name", new StringData("intro"));
    movie->play = menu.named("Movie/Play", new FloatData(1));
    ASSERT_TRUE(pixels.load(menu));
    pixels.frame(0.01f);
    auto* loaded = menu.loaded<GwBinkNode>(pixels.system(), 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->loadedName, "../../mods/TARVOS/intro");
    EXPECT_NE(loaded->shownPicture, 0);
    const Pixel shown = pixels.pixel(pixels.column(200), pixels.row(150));
    EXPECT_TRUE(nearPixel(shown, Pixel{30, 200, 120, shown[3]})) << testing::PrintToString(shown);

    loaded->movieName->set(pixels.system(), "../../../intro");
    pixels.frame(0.01f);
    EXPECT_STREQ(loaded->loadedName, "../../../intro");
    EXPECT_EQ(loaded->shownPicture, 0) << "above the game's folder";
}

}  // namespace
}  // namespace quor::vyne::test
