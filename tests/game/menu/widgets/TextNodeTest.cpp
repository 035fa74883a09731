// The text node through a menu file: plain text one unit lower, outlined text in front of eight black copies
// offset by one unit through a pipe of their own, and nothing for an empty text. The recording System has no
// renderer, so the node's cache never captures and it lays its text out at every paint.
#include <string>
#include <utility>

#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTextNode.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"

namespace quor::vyne::test {
namespace {

class TextNode : public WidgetTest {
protected:
    static constexpr float kX = CodeMenu::kLeft + 100, kY = CodeMenu::kTop + 200;

    // A GwStyle text node at (100, 200) over "Test/Text" and "Test/Type".
    GwTextNode* build(CodeMenu& menu, const char* text, float type) {
        auto* node = menu.place(new GwTextNode(), 100, 200, 300, 50);
        node->string = menu.named("Test/Text", new StringData(text));
        node->type = menu.named("Test/Type", new FloatData(type));
        node->style = menu.named("Styles/Text", new GwStyle());
        return node;
    }
};

TEST_F(TextNode, AWholeTypeOfZeroPaintsPlainTextOneUnitLower) {
    CodeMenu menu;
    build(menu, "ab", 0.9f);
    ASSERT_TRUE(menu.loadInto(system));
    const std::vector<PaintedQuad>& quads = paintFrame(system);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].handle, 'a');
    EXPECT_FLOAT_EQ(quads[0].data.vertices[0].x, kX + 1);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[0].y, kY + 1 + 6);
    EXPECT_FLOAT_EQ(quads[1].data.vertices[3].color.red, 1.0f);
}

// The node is 300 wide and the glyphs 10: thirty characters show whole, more are cut to 27 and "...".
TEST_F(TextNode, ATextWiderThanTheNodeIsCutWithAnEllipsis) {
    CodeMenu menu;
    build(menu, "", 0);
    ASSERT_TRUE(menu.loadInto(system));
    auto* text = classCast<StringData>(system.findNamedObject("Test/Text"));
    ASSERT_NE(text, nullptr);
    for (const auto& [length, shown] : {std::pair{30, std::string(30, 'x')},
             std::pair{40, std::string(27, 'x') + "..."}, std::pair{31, std::string(27, 'x') + "..."}}) {
        text->set(system, std::string(std::size_t(length), 'x').c_str());
        std::string painted;
        for (const PaintedQuad& quad : paintFrame(system))
            painted += char(quad.handle);
        EXPECT_EQ(painted, shown) << length;
    }
}

TEST_F(TextNode, AnOutlinedTextPaintsInFrontOfEightBlackCopiesThatTheIncomingEffectsDoNotReach) {
    CodeMenu menu;
    // A red tint over the text node: it reaches the text, not its outline.
    auto* tint = menu.append(new EffectNode());
    tint->effect = new ColorEffect(1, 0, 0, 1);
    auto* node = build(menu, "a", -1);
    (void)node;
    ASSERT_TRUE(menu.loadInto(system));
    const std::vector<PaintedQuad>& quads = paintFrame(system);
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[0].z, -0.33f);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[0].x, kX + 1);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[0].y, kY + 6);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[0].color.green, 0.0f) << "the tint reaches the text";
    const float offsets[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Vertex& v = quads[std::size_t(i) + 1].data.vertices[0];
        EXPECT_FLOAT_EQ(v.z, -0.55f);
        EXPECT_FLOAT_EQ(v.x, kX + 1 + offsets[i][0]);
        EXPECT_FLOAT_EQ(v.y, kY + 6 + offsets[i][1]);
        EXPECT_FLOAT_EQ(v.color.red, 0.0f);
        EXPECT_FLOAT_EQ(v.color.alpha, 1.0f);
    }
}

TEST_F(TextNode, AChangedTextOfTheSameLengthShowsAtTheNextPaintAndAnEmptyOneShowsNothing) {
    CodeMenu menu;
    build(menu, "ab", 0);
    ASSERT_TRUE(menu.loadInto(system));
    ASSERT_EQ(paintFrame(system).size(), 2u);
    auto* text = classCast<StringData>(system.findNamedObject("Test/Text"));
    ASSERT_NE(text, nullptr);
    text->set(system, "cd");
    ASSERT_EQ(paintFrame(system).size(), 2u);
    EXPECT_EQ(system.painted[0].handle, 'c');
    text->set(system, "");
    EXPECT_TRUE(paintFrame(system).empty());
    text->set(system, "ef");
    ASSERT_EQ(paintFrame(system).size(), 2u);
    EXPECT_EQ(system.painted[1].handle, 'f');
}

TEST_F(TextNode, WithoutAStringOrATypeNothingIsPainted) {
    CodeMenu menu;
    GwTextNode* node = build(menu, "ab", 0);
    node->type = nullptr;
    ASSERT_TRUE(menu.loadInto(system));
    EXPECT_TRUE(paintFrame(system).empty());
}

}  // namespace
}  // namespace quor::vyne::test
