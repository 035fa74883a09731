// The gauge painted alone: a background inset 2 units and a bar over it, its length the value against the
// maximum, not clamped, growing from the left or up from the bottom edge.
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwGaugeNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/NodePaint.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

// Paints one gauge node directly, without a menu or a file, and reads the corners and colours of
// the quads it leaves in the fixture's system. The node points at data and colours that are
// members of the fixture, so a test changes the value or the maximum and paints again.
class Gauge : public WidgetTest {
protected:
    Gauge() {
        node.color = &barColour, node.backgroundColor = &backColour, node.maximum = &maximum, node.value = &value;
        // The two colours differ in every component, so background and bar cannot be mistaken for
        // each other.
        barColour.setComponents(0.9f, 0.5f, 0.2f, 0.8f);
        backColour.setComponents(0.1f, 0.2f, 0.3f, 0.6f);
    }
    // The node 104 x 54 at (10, 20): inside the inset, (12, 22) to (112, 72).
    const std::vector<PaintedQuad>& paint() { return paintAlone(system, node, rectangleAt(10, 20, 104, 54, 0.5f)); }

    FloatData value{0}, maximum{100};
    GwColorData barColour, backColour;
    GwGaugeNode node;
};

TEST_F(Gauge, TheBarIsTheValueAgainstTheMaximumOfTheInsetLengthUnclamped) {
    struct Case {
        const char* what;
        bool horizontal;
        float value;
        // As the node gives them, not sorted: a vertical bar starts at the bottom edge, so its top
        // is the larger number.
        float left, top, right, bottom;  // of the bar
    };
    // The inner rectangle is 100 x 50. Against a maximum of 100, a value of 150 ends at 12 + 150 =
    // 162 and -50 at 12 - 50 = -38. Vertically 25 is a quarter of 50, so the bar ends at 72 - 12.5
    // = 59.5.
    const Case cases[] = {
        {"full: the whole inner rectangle", true, 100, 12, 22, 112, 72},
        {"0: no width", true, 0, 12, 22, 12, 72},
        {"above the maximum: longer", true, 150, 12, 22, 162, 72},
        {"negative: the other way", true, -50, 12, 22, -38, 72},
        {"vertical rises from the bottom edge", false, 25, 12, 72, 112, 59.5f},
        {"vertical full", false, 100, 12, 72, 112, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        node.horizontal = c.horizontal;
        value.set(system, c.value);
        const std::vector<PaintedQuad>& quads = paint();
        // The background comes first and the bar second, so the bar lies on top. Even a bar of no
        // width is still a quad.
        ASSERT_EQ(quads.size(), 2u);
        expectCorners(quads[0], 12, 22, 112, 72);
        expectQuadColour(quads[0].data.vertices[1].color, {0.1f, 0.2f, 0.3f, 0.6f});
        expectCorners(quads[1], c.left, c.top, c.right, c.bottom);
        expectQuadColour(quads[1].data.vertices[2].color, {0.9f, 0.5f, 0.2f, 0.8f});
        for (const PaintedQuad& q : quads) {
            EXPECT_EQ(q.handle, 0);
            // The depth comes from the rectangle passed to paint().
            EXPECT_FLOAT_EQ(q.data.vertices[0].z, 0.5f);
            EXPECT_EQ(q.data.sourceBlend, 7);
        }
    }
}

TEST_F(Gauge, WithoutItsColoursOrAPositiveMaximumNothingAndWithoutAValueTheBackgroundAlone) {
    node.value = nullptr;
    ASSERT_EQ(paint().size(), 1u);
    expectCorners(system.painted[0], 12, 22, 112, 72);
    // Put back because the checks on the maximum below use the same node.
    node.value = &value;
    // The plus signs turn the lambdas into plain function pointers, which gives the list a single
    // element type.
    for (void (*spoil)(GwGaugeNode&) : {
             +[](GwGaugeNode& n) { n.color = nullptr; },
             +[](GwGaugeNode& n) { n.backgroundColor = nullptr; },
             +[](GwGaugeNode& n) { n.maximum = nullptr; },
         }) {
        // A fresh node for each case, so one missing part does not carry over to the next. It has
        // no value, so with all three parts present it would still paint its background.
        GwGaugeNode spoilt;
        spoilt.color = &barColour, spoilt.backgroundColor = &backColour, spoilt.maximum = &maximum;
        spoil(spoilt);
        EXPECT_TRUE(paintAlone(system, spoilt, rectangleAt(0, 0, 50, 50)).empty());
    }
    // The maximum divides the value, so at 0 there is no length to work out; a negative one is
    // treated the same way, and the background goes too.
    for (const float most : {0.0f, -3.0f}) {
        maximum.set(system, most);
        EXPECT_TRUE(paint().empty()) << most;
    }
    EXPECT_EQ(streamedLabels(system, node),
        (std::vector<std::string>{"ref color GwColorData", "ref background color GwColorData", "ref Data Data",
            "ref Maximum value Data", "bool Horizontal align"}))
        << "no next node";
}

// The call returns the bar's length and also writes it into the rectangle, along the gauge's
// direction only. Both lengths are taken after the inset: (104 - 4) * 50 / 100 = 50 across and (54
// - 4) * 50 / 100 = 25 up.
TEST_F(Gauge, TheCursorRectangleTakesTheBarsLength) {
    Rectangle r = rectangleAt(0, 0, 104, 54);
    EXPECT_FLOAT_EQ(node.calculateCursorRectangleFromNodeRect(r, 50, 100), 50);
    EXPECT_FLOAT_EQ(r.size.x, 50);
    node.horizontal = false;
    // The same rectangle is used again: its width is now 50, but its height is still the original
    // 54.
    EXPECT_FLOAT_EQ(node.calculateCursorRectangleFromNodeRect(r, 50, 100), 25);
    EXPECT_FLOAT_EQ(r.size.y, 25);
    node.maximum = nullptr;
    // Without the node's own maximum the length is 0, even though a value and a maximum are passed
    // in.
    EXPECT_FLOAT_EQ(node.gaugeSize({104, 54}, 50, 100), 0);
}

}  // namespace
}  // namespace quor::vyne::test
