// The colour widgets through menu files: the fill node's background and its fill clipped to the covered part,
// read from the quads it paints; the multiply effects' colours on the quads of the chain they tint.
#include <optional>

#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwMultiplyColorEffect.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/EffectPipe.h"
#include "menu/PictureNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"

namespace quor::vyne::test {
namespace {

// Loads menus made in code into recording systems and checks the colours, corners and clips of the
// quads they paint. A fill node paints its picture twice over the same rectangle, first as
// background and then as a fill cut down by a clip, so the gauge is read from the second quad's
// clip. The effect tests put a tinting effect ahead of a known colour effect and a picture, and
// read the colour that comes out at the end. Colours are compared channel by channel through this
// helper, with float tolerance, so a failure names the channel as well as the case.
void expectColour(const Color& found, const Color& expected, const char* what) {
    EXPECT_FLOAT_EQ(found.red, expected.red) << what;
    EXPECT_FLOAT_EQ(found.green, expected.green) << what;
    EXPECT_FLOAT_EQ(found.blue, expected.blue) << what;
    EXPECT_FLOAT_EQ(found.alpha, expected.alpha) << what;
}

class ColorFill : public WidgetTest {
protected:
    // Where the node is placed, and where it paints.
    static constexpr float kAtX = 100, kAtY = 200;
    // The node's place on the screen, since menu positions count from the menu's own left and top.
    static constexpr float kX = CodeMenu::kLeft + kAtX, kY = CodeMenu::kTop + kAtY;

    // A fill node at (kAtX, kAtY) of the size over "bar.tga", background (0.1, 0.2, 0.3, 0.4) and fill (0.9, 0.8,
    // 0.7, 0.6) from "Colours/", its value and maximum "Test/Value" and "Test/Maximum" when given.
    GwColorFillNode* build(CodeMenu& menu, float width, float height, std::optional<float> value,
        std::optional<float> maximum) {
        // The node returned is the one written out, not the one that is later painted, so a test
        // must make its changes to it before calling loadInto.
        auto* fill = menu.place(new GwColorFillNode(), kAtX, kAtY, width, height);
        fill->picture = menu.writer().pictureHandle("bar.tga");
        // Colours are named objects, so a test can find the loaded one again by its path.
        fill->color = menu.named("Colours/Back", new GwColorData());
        fill->color->setComponents(0.1f, 0.2f, 0.3f, 0.4f);
        fill->fillColor = menu.named("Colours/Fill", new GwColorData());
        fill->fillColor->setComponents(0.9f, 0.8f, 0.7f, 0.6f);
        // Without a value the node's pointer is left unset, which is a case of its own: it counts
        // as nothing filled.
        if (value)
            fill->value = menu.named("Test/Value", new FloatData(*value));
        if (maximum)
            fill->maximum = menu.named("Test/Maximum", new FloatData(*maximum));
        return fill;
    }
};

TEST_F(ColorFill, TheFillShowsThePictureClippedToThePartTheValueCovers) {
    struct Case {
        const char* what;
        bool horizontal, fillOrder;
        float width, height, value, maximum;
        Rectangle clip;  // of the fill quad
    };
    // The covered length is the gauge size times value / maximum. Horizontal: (104 - 4) * 50 / 100
    // = 50. Vertical: 100 * 25 / 100 = 25, and from the bottom the clip starts at 100 - 25 = 75. A
    // value of 150 gives 150, wider than the node; -10 gives a height of -10 starting at 100 + 10
    // = 110.
    const Case cases[] = {
        {"horizontal: the width less 4, from the left", true, true, 104, 20, 50, 100, {{kX, kY}, {50, 20}}},
        {"horizontal ignores the fill order", true, false, 104, 20, 50, 100, {{kX, kY}, {50, 20}}},
        {"vertical from the bottom", false, true, 30, 100, 25, 100, {{kX, kY + 75}, {30, 25}}},
        {"vertical from the top", false, false, 30, 100, 25, 100, {{kX, kY}, {30, 25}}},
        {"beyond the maximum: larger than the node", true, true, 104, 20, 150, 100, {{kX, kY}, {150, 20}}},
        {"below 0: not clamped", false, true, 30, 100, -10, 100, {{kX, kY + 110}, {30, -10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh system and menu for each case, because the cases use the same object names and a
        // value registered earlier would be shared with the next menu.
        RecordingSystem shown;
        CodeMenu menu;
        GwColorFillNode* fill = build(menu, c.width, c.height, c.value, c.maximum);
        fill->horizontal = c.horizontal;
        fill->fillOrder = c.fillOrder;
        ASSERT_TRUE(menu.loadInto(shown));
        const std::vector<PaintedQuad>& quads = paintFrame(shown);
        ASSERT_EQ(quads.size(), 2u);
        // Both quads must have the node's full corners whatever the value is, so the picture is
        // cut by the fill and not squeezed into it.
        for (const PaintedQuad& quad : quads) {
            EXPECT_TRUE(quad.picture);
            EXPECT_EQ(quad.handle, shown.pictureHandle("bar.tga"));
            EXPECT_FLOAT_EQ(quad.data.vertices[0].x, kX);
            EXPECT_FLOAT_EQ(quad.data.vertices[0].y, kY);
            EXPECT_FLOAT_EQ(quad.data.vertices[2].x, kX + c.width);
            EXPECT_FLOAT_EQ(quad.data.vertices[2].y, kY + c.height);
            EXPECT_TRUE(quad.data.blend);
            EXPECT_EQ(quad.data.sourceBlend, 7);
            EXPECT_EQ(quad.data.destinationBlend, 8);
        }
        EXPECT_FALSE(quads[0].clipped) << "the background takes the paint's clip, here none";
        expectColour(quads[0].data.vertices[3].color, {0.1f, 0.2f, 0.3f, 0.4f}, "background");
        expectColour(quads[1].data.vertices[1].color, {0.9f, 0.8f, 0.7f, 0.6f}, "fill");
        ASSERT_TRUE(quads[1].clipped);
        EXPECT_FLOAT_EQ(quads[1].clip.position.x, c.clip.position.x);
        EXPECT_FLOAT_EQ(quads[1].clip.position.y, c.clip.position.y);
        EXPECT_FLOAT_EQ(quads[1].clip.size.x, c.clip.size.x);
        EXPECT_FLOAT_EQ(quads[1].clip.size.y, c.clip.size.y);
    }
}

TEST_F(ColorFill, WithoutAPositiveMaximumOrAnyOfItsPartsItPaintsNothing) {
    struct Case {
        const char* what;
        std::optional<float> maximum;
        // Takes away one part of the node before it is written; null where the maximum alone makes
        // the case.
        void (*spoil)(GwColorFillNode&);
    };
    const Case cases[] = {
        {"maximum 0", 0.0f, nullptr},
        {"maximum below 0", -5.0f, nullptr},
        {"no maximum", std::nullopt, nullptr},
        {"no picture", 100.0f, [](GwColorFillNode& f) { f.picture = 0; }},
        {"no colour", 100.0f, [](GwColorFillNode& f) { f.color = nullptr; }},
        {"no fill colour", 100.0f, [](GwColorFillNode& f) { f.fillColor = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSystem shown;
        CodeMenu menu;
        GwColorFillNode* fill = build(menu, 104, 20, 50.0f, c.maximum);
        if (c.spoil)
            c.spoil(*fill);
        ASSERT_TRUE(menu.loadInto(shown));
        // The background is left out as well, not just the fill.
        EXPECT_TRUE(paintFrame(shown).empty());
    }
}

TEST_F(ColorFill, AnUnsetValueCountsAsNothingFilledAndTheEdgeFollowsTheValueFromFrameToFrame) {
    CodeMenu menu;
    build(menu, 104, 20, std::nullopt, 100.0f);
    ASSERT_TRUE(menu.loadInto(system));
    ASSERT_EQ(paintFrame(system).size(), 2u);
    // The fill quad is still painted, with a clip of no width, so the count stays at two.
    EXPECT_FLOAT_EQ(system.painted[1].clip.size.x, 0);

    // Bound to a value the game published before the menu loaded.
    RecordingSystem bound;
    // The group "Test" and the name "Value" make the path "Test/Value" that build() gives the
    // node's value.
    auto* value = static_cast<FloatData*>(bound.registerData(new FloatData(10, "Value"), "Test"));
    ASSERT_NE(value, nullptr);
    CodeMenu again;
    // The 99 in the menu must not show up: the loaded node has to read the object already
    // registered under that path.
    build(again, 104, 20, 99.0f, 100.0f);
    ASSERT_TRUE(again.loadInto(bound));
    // With a gauge of 104 - 4 = 100 and a maximum of 100, the clip's width equals the value. Going
    // up and then down shows that no earlier edge is kept.
    for (const float v : {10.0f, 75.0f, 20.0f}) {
        value->set(bound, v);
        ASSERT_EQ(paintFrame(bound).size(), 2u);
        EXPECT_FLOAT_EQ(bound.painted[1].clip.size.x, v) << v;
    }
}

TEST_F(ColorFill, TheColourDataTakesItsColourFromWhatItStreams) {
    CodeMenu menu;
    build(menu, 104, 20, 50.0f, 100.0f);
    ASSERT_TRUE(menu.loadInto(system));
    // Looked up in the system, so this is the loaded object, whose colour could only come from the
    // streamed components.
    auto* back = classCast<GwColorData>(system.findNamedObject("Colours/Back"));
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getRed(), 0.1f);
    EXPECT_FLOAT_EQ(back->getGreen(), 0.2f);
    EXPECT_FLOAT_EQ(back->getBlue(), 0.3f);
    EXPECT_FLOAT_EQ(back->getAlpha(), 0.4f);
    expectColour(back->color(), {0.1f, 0.2f, 0.3f, 0.4f}, "loaded");
    EXPECT_FLOAT_EQ(GwColorData().color().green, 1.0f) << "white until streamed";
}

TEST_F(ColorFill, TheGaugeSizeIsTheWidthLessFourOrTheHeight) {
    GwColorFillNode fill;
    const Coordinate2 size{104, 50};
    // The variable itself must be there: the maximum of 100 passed as an argument does not replace
    // it.
    EXPECT_FLOAT_EQ(fill.gaugeSize(size, 50, 100), 0) << "no maximum variable";
    FloatData maximum(100);
    fill.maximum = &maximum;
    // (104 - 4) * 50 / 100 = 50; the vertical size below takes nothing off the height, 50 * 50 /
    // 100 = 25.
    EXPECT_FLOAT_EQ(fill.gaugeSize(size, 50, 100), 50);
    fill.horizontal = false;
    EXPECT_FLOAT_EQ(fill.gaugeSize(size, 50, 100), 25);
    Rectangle r{{1, 2}, {104, 50}};
    // Changes the rectangle in place: the height becomes the gauge size, while the width keeps its
    // full 104.
    fill.calculateCursorRectangleFromNodeRect(r, 50, 100);
    EXPECT_FLOAT_EQ(r.size.x, 104);
    EXPECT_FLOAT_EQ(r.size.y, 25);
}

// Each case's chain: the effect under test, then a colour effect giving each quad (0.2, 0.4, 0.6, 0.8), then a
// white picture at (0, 0) 100 x 100; the quad reaches the colour effect first.
class ColorEffects : public WidgetTest {
protected:
    static Data* value(CodeMenu& menu, const char* path, float v) { return menu.named(path, new FloatData(v)); }
};

TEST_F(ColorEffects, TheMultiplyEffectPaintsTheSquaresOfItsVariablesWhateverTheQuadHeld) {
    struct Case {
        const char* what;
        std::optional<float> red, green, blue, alpha;
        Color expected;
    };
    // A variable's value is squared, as in 0.8 * 0.8 = 0.64, and one that is missing counts as 1.
    // The colour effect's (0.2, 0.4, 0.6, 0.8) must leave no trace in the result, since this
    // effect replaces the colour despite its name.
    const Case cases[] = {
        {"alpha 0.5", std::nullopt, std::nullopt, std::nullopt, 0.5f, {1, 1, 1, 0.25f}},
        {"no variables: opaque white", std::nullopt, std::nullopt, std::nullopt, std::nullopt, {1, 1, 1, 1}},
        {"all four", 0.8f, 0.6f, 0.4f, 0.5f, {0.64f, 0.36f, 0.16f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSystem shown;
        CodeMenu menu;
        auto* effect = new GwMultiplyColorEffect();
        if (c.red)
            effect->red = value(menu, "Tint/Red", *c.red);
        if (c.green)
            effect->green = value(menu, "Tint/Green", *c.green);
        if (c.blue)
            effect->blue = value(menu, "Tint/Blue", *c.blue);
        if (c.alpha)
            effect->alpha = value(menu, "Tint/Alpha", *c.alpha);
        // Appended before the colour effect, so it handles the quad after it and has the last word
        // on the colour.
        menu.append(new EffectNode(effect));
        menu.append(new EffectNode(new ColorEffect(0.2f, 0.4f, 0.6f, 0.8f)));
        menu.place(new PictureNode(menu.writer().pictureHandle("white.tga")), 0, 0, 100, 100);
        ASSERT_TRUE(menu.loadInto(shown));
        const std::vector<PaintedQuad>& quads = paintFrame(shown);
        ASSERT_EQ(quads.size(), 1u);
        for (const Vertex& corner : quads[0].data.vertices)
            expectColour(corner.color, c.expected, "corner");
    }
}

TEST_F(ColorEffects, TheSecondMultiplyEffectScalesTheAlphaByItsVariableAndKeepsTheLastOne) {
    RecordingSystem shown;
    CodeMenu menu;
    // The red, green and blue given in code are not part of the file: a loaded one multiplies by 1.
    auto* written = new GwMultiplyColorEffect2(0.5f, 0.5f, 0.5f, value(menu, "Tint/Alpha", 0.5f));
    menu.append(new EffectNode(written));
    menu.append(new EffectNode(new ColorEffect(0.2f, 0.4f, 0.6f, 0.8f)));
    menu.place(new PictureNode(menu.writer().pictureHandle("white.tga")), 0, 0, 100, 100);
    ASSERT_TRUE(menu.loadInto(shown));
    ASSERT_EQ(paintFrame(shown).size(), 1u);
    // The alpha is 0.8 * 0.5 = 0.4. Red stays at 0.2; had the 0.5 given in code been loaded, it
    // would be 0.1.
    expectColour(shown.painted[0].data.vertices[2].color, {0.2f, 0.4f, 0.6f, 0.4f}, "alpha halved");

    // The effect made above is not the one being painted, so the loaded one is fetched from the
    // node after the system's first.
    auto* loaded = classCast<GwMultiplyColorEffect2>(classCast<EffectNode>(shown.firstNode()->next())->effect);
    ASSERT_NE(loaded, nullptr);
    loaded->alpha = nullptr;
    ASSERT_EQ(paintFrame(shown).size(), 1u);
    // The factor of 0.5 stays in the effect once its variable is gone; falling back to 1 would
    // give an alpha of 0.8.
    expectColour(shown.painted[0].data.vertices[0].color, {0.2f, 0.4f, 0.6f, 0.4f}, "the last alpha kept");

    // No alpha variable was ever set here, so the alpha passes through unchanged.
    GwMultiplyColorEffect2 inCode(0.5f, 1, 1, nullptr);
    PaintData quad;
    EffectPipe root;
    // Gives the effect a place in a chain directly above the root, so the quad it passes on ends
    // up painted in the system.
    EffectPipe link(&root, &inCode, 1);
    EXPECT_TRUE(inCode.picturePaint(system, 0, quad, link));
    // The menu above was painted in its own system, so this one holds just the quad painted here.
    ASSERT_EQ(system.painted.size(), 1u);
    expectColour(system.painted[0].data.vertices[1].color, {0.5f, 1, 1, 1}, "the colour made in code");
}

}  // namespace
}  // namespace quor::vyne::test
