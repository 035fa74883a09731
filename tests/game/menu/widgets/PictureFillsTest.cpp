// The picture fills, the scroll picture and the rectangle, painted alone: the picture over the node and the fill
// picture over the node clipped to the filled part, a scrolled picture clipped to its window, and a framed panel
// that fades with the menu; then one of each through a menu file.
#include <optional>

#include "game/menu/widgets/GwPictureFillNode.h"
#include "game/menu/widgets/GwRectangle.h"
#include "game/menu/widgets/GwScrollPictureNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/NodePaint.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

// Paints fill, scroll and rectangle nodes at a fixed offset and checks the quads that the
// recording system collects. The nodes read their amounts through pointers to data objects, which
// the fixture or the test keeps alive while they paint. The fills and the scroll picture never
// stretch a picture to show an amount: they paint it at full size and cut it with a clip, so both
// corners and clip are checked. The offset is not 0, so a position left out of a sum shows as a
// wrong number. The last part streams each node's labels and takes two nodes through a menu file.
constexpr float kX = 10, kY = 20;

class PictureFills : public WidgetTest {
protected:
    // Both pictures cover the node; the fill's clip is the filled part.
    void expectFill(const std::vector<PaintedQuad>& quads, const Rectangle& node, float x, float y, float width,
        float height) {
        // Exactly two quads, and their order counts: the fill picture is painted second and so
        // covers the first.
        ASSERT_EQ(quads.size(), 2u);
        for (const PaintedQuad& quad : quads) {
            // The fill picture has the node's full corners too. A partly filled node shows a part
            // of it, not a smaller copy.
            expectCorners(quad, node.position.x, node.position.y, node.position.x + node.size.x,
                node.position.y + node.size.y);
            EXPECT_TRUE(quad.data.blend);
            EXPECT_EQ(quad.data.sourceBlend, 7);
            EXPECT_EQ(quad.data.destinationBlend, 8);
            expectQuadColour(quad.data.vertices[3].color, {1, 1, 1, 1});
        }
        EXPECT_EQ(quads[0].handle, system.pictureHandle("back.tga"));
        EXPECT_FALSE(quads[0].clipped) << "the picture takes the paint's clip, here none";
        EXPECT_EQ(quads[1].handle, system.pictureHandle("fill.tga"));
        expectClip(quads[1], x, y, width, height);
    }
    template <class T>
    void give(T& node, std::optional<float> amount, float most) {
        // Without an amount node.value is not set, which is the case of a fill with no value data.
        // The node keeps a pointer into the fixture, and the next call replaces that object, so a
        // node from an earlier call should not be painted again.
        if (amount)
            node.value = &value.emplace(*amount);
        node.maximum = &maximum.emplace(most);
    }

    // Optional so that each case can build its data anew, and members so that they outlive the
    // node that points at them.
    std::optional<FloatData> value, maximum;
};

TEST_F(PictureFills, TheFillPictureShowsOverThePartTheValueCoversOfTheNodesOwnLength) {
    struct Case {
        const char* what;
        bool horizontal, fillOrder;
        float width, height;
        std::optional<float> value;
        // The expected clip, in the same space as the node. It may be wider than the node, as
        // nothing holds the amount to the maximum.
        Rectangle fill;
    };
    const Case cases[] = {
        {"50 of 100, 104 wide: the left 50", true, true, 104, 20, 50, {{kX, kY}, {50, 20}}},
        {"horizontal ignores the order", true, false, 104, 20, 50, {{kX, kY}, {50, 20}}},
        {"above the maximum: a larger clip", true, true, 104, 20, 150, {{kX, kY}, {150, 20}}},
        {"vertical grows up from the bottom", false, true, 30, 100, 25, {{kX, kY + 75}, {30, 25}}},
        {"vertical, order false, down from the top", false, false, 30, 100, 25, {{kX, kY}, {30, 25}}},
        {"no value data: the picture alone", true, true, 104, 20, std::nullopt, {{kX, kY}, {0, 20}}},
    };
    // For the row 104 wide, 50 of 100 gives 50 and not 52, the half of the full width. The upright
    // row uses its full height: 25 of 100 is 25, so it starts at y + 75 and ends at the bottom, y
    // + 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GwPictureFillNode node;
        node.picture = system.pictureHandle("back.tga");
        node.fillPicture = system.pictureHandle("fill.tga");
        node.horizontal = c.horizontal;
        node.fillOrder = c.fillOrder;
        // The maximum is 100 in all rows, so 150 asks for one and a half times the length.
        give(node, c.value, 100);
        const Rectangle at = rectangleAt(kX, kY, c.width, c.height, 0.25f);
        expectFill(paintAlone(system, node, at), at, c.fill.position.x, c.fill.position.y, c.fill.size.x,
            c.fill.size.y);
    }
}

TEST_F(PictureFills, TheVariableFillMeasuresItsLengthInItsOwnUnits) {
    struct Case {
        const char* what;
        bool horizontal, fillOrder;
        Rectangle fill;
    };
    // Size 40, value 25 of 100: a length of 10, in a node 200 x 100.
    const Case cases[] = {
        {"vertical, order true: ends at y + 40, growing up", false, true, {{kX, kY + 30}, {200, 10}}},
        {"vertical, order false: starts at y + 60, growing down", false, false, {{kX, kY + 60}, {200, 10}}},
        {"horizontal: from the left", true, true, {{kX, kY}, {10, 100}}},
    };
    // The length is value / maximum x size, 25 / 100 x 40 = 10. Upright with order true it ends at
    // y + 40 and so starts at y + 30. With order false it starts one size above the bottom, 100 -
    // 40 = 60. The other direction takes the whole node, 200 wide or 100 high.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GwVariablePictureFillNode node;
        node.picture = system.pictureHandle("back.tga");
        node.fillPicture = system.pictureHandle("fill.tga");
        node.size = 40;
        node.horizontal = c.horizontal;
        node.fillOrder = c.fillOrder;
        give(node, 25.0f, 100);
        const Rectangle at = rectangleAt(kX, kY, 200, 100);
        expectFill(paintAlone(system, node, at), at, c.fill.position.x, c.fill.position.y, c.fill.size.x,
            c.fill.size.y);
    }
}

// The names and the size are data here, so a change to them must show at the next paint without
// loading the menu again.
TEST_F(PictureFills, TheSecondFormLooksItsPicturesUpByNameAtEveryPaint) {
    StringData back("back.tga"), fill("fill.tga");
    FloatData size(40);
    GwVariablePictureFillNode2 node;
    node.pictureName = &back;
    node.fillPictureName = &fill;
    node.size = &size;
    node.horizontal = false;
    give(node, 50.0f, 100);
    const Rectangle at = rectangleAt(kX, kY, 30, 100);
    // 50 of 100 in a size of 40 is 20 long. The order is left at its default, which grows up, so
    // the fill runs from y + 20 to y + 40.
    expectFill(paintAlone(system, node, at), at, kX, kY + 20, 30, 20);

    back.set(system, "other.tga");
    // A reference to the system's own list, which the next paintAlone clears. It has to be checked
    // before anything else is painted.
    const std::vector<PaintedQuad>& renamed = paintAlone(system, node, at);
    ASSERT_EQ(renamed.size(), 2u);
    EXPECT_EQ(renamed[0].handle, system.pictureHandle("other.tga"));
    // The paint stores the handle it looked up in the node, so picture holds the result of the
    // last lookup.
    EXPECT_EQ(node.picture, renamed[0].handle);

    // The first name is put back because expectFill looks for back.tga.
    back.set(system, "back.tga");
    node.fillOrder = false;
    size.set(system, 0.0f);
    EXPECT_TRUE(paintAlone(system, node, at).empty()) << "a size of 0";
    size.set(system, 40.0f);
    // Painting works again after a size of 0, so the empty paint left nothing behind. The fill now
    // starts at 100 - 40 = 60 and is 20 long.
    expectFill(paintAlone(system, node, at), at, kX, kY + 60, 30, 20);
    node.size = nullptr;
    EXPECT_TRUE(paintAlone(system, node, at).empty()) << "no size data";
}

TEST_F(PictureFills, WithoutAPositiveMaximumOrTheirPicturesTheFillsPaintNothing) {
    struct Case {
        const char* what;
        std::optional<float> maximum;
        // Plain numbers stand for the pictures, as no quad is expected to reach the list; 0 means
        // no picture.
        int picture, fillPicture, size;
    };
    const Case cases[] = {
        {"maximum 0", 0.0f, 1, 2, 40},
        {"maximum below 0", -1.0f, 1, 2, 40},
        {"no maximum data", std::nullopt, 1, 2, 40},
        {"no picture", 100.0f, 0, 2, 40},
        {"no fill picture", 100.0f, 1, 0, 40},
        {"a size below 1 (the variable fill)", 100.0f, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // value_or only fills the object. Whether the nodes see a maximum at all is decided by the
        // pointer set below, null for the case without data.
        FloatData amount(50), most(c.maximum.value_or(0));
        GwPictureFillNode fill;
        GwVariablePictureFillNode variable;
        fill.picture = variable.picture = c.picture;
        fill.fillPicture = variable.fillPicture = c.fillPicture;
        fill.value = variable.value = &amount;
        fill.maximum = variable.maximum = c.maximum ? &most : nullptr;
        variable.size = c.size;
        const Rectangle at = rectangleAt(kX, kY, 104, 20);
        // The size belongs to the variable fill alone. The plain one has none and would paint in
        // that last case, so it is left out.
        if (c.size > 0) {
            EXPECT_TRUE(paintAlone(system, fill, at).empty());
        }
        EXPECT_TRUE(paintAlone(system, variable, at).empty());
    }
}

using ScrollPicture = PictureFills;

TEST_F(ScrollPicture, TheWindowFollowsTheTargetOrKeepsItsSize) {
    struct Case {
        const char* what;
        float value, target;
        bool fromBottom;
        Rectangle window;
        // Empty where the paint should leave the window-size data alone, as it does with a target
        // of 0.
        std::optional<float> written;  // to the window-size data
    };
    // A node 50 x 200 at (kX, kY), offset 4, size 100, maximum 100.
    const Case cases[] = {
        {"target 0: the fixed window", 20, 0, false, {{kX, kY + 4}, {50, 96}}, std::nullopt},
        {"target 10, value 0: 60 high", 0, 10, false, {{kX, kY + 4}, {50, 56}}, 60.0f},
        {"from bottom: below the height", 0, 10, true, {{kX, kY + 64}, {50, 36}}, 60.0f},
        {"from bottom: a negative height is 0", 50, 10, true, {{kX, kY + 4}, {50, 96}}, 0.0f},
        {"otherwise it may be negative", 50, 10, false, {{kX, kY + 4}, {50, -84}}, -80.0f},
    };
    // The window starts 4 below the node's top and ends at its height, so the fixed one of 100 is
    // 96 high and one of 60 is 56 high. From the bottom the height is skipped instead: with 60 the
    // window starts at y + 64 and the remaining 36 show. A height of -80 is kept as it is and
    // gives a clip of -84.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window data starts at -1, a value that none of the cases writes, so an untouched one
        // can be told from a written 0.
        FloatData amount(c.value), most(100), aim(c.target), window(-1);
        GwScrollPictureNode node;
        node.scrollPicture = system.pictureHandle("strip.tga");
        node.value = &amount;
        node.maximum = &most;
        node.target = &aim;
        node.windowSize = &window;
        node.offset = 4;
        node.size = 100;
        node.fromBottom = c.fromBottom;
        const std::vector<PaintedQuad>& quads = paintAlone(system, node, rectangleAt(kX, kY, 50, 200));
        ASSERT_EQ(quads.size(), 1u);
        // The picture moves up by v x h / M and 2 x (v / 10) more.
        const float top = kY - c.value * 2 - c.value / 5;
        // The picture keeps the node's size while it moves; the clip stays with the window and
        // does not follow it.
        expectCorners(quads[0], kX, top, kX + 50, top + 200);
        EXPECT_EQ(quads[0].handle, system.pictureHandle("strip.tga"));
        expectClip(quads[0], c.window.position.x, c.window.position.y, c.window.size.x, c.window.size.y);
        EXPECT_FLOAT_EQ(window.value(system), c.written.value_or(-1));
    }
}

TEST_F(ScrollPicture, WithoutItsPartsItPaintsNothing) {
    FloatData most(100), aim(0), window(0);
    // Leaves value unset, so the whole node also shows that a missing value is no reason to paint
    // nothing.
    const auto make = [&](GwScrollPictureNode& n) {
        n.scrollPicture = 1, n.maximum = &most, n.target = &aim, n.windowSize = &window, n.size = 10;
    };
    const Rectangle at = rectangleAt(kX, kY, 50, 200);
    GwScrollPictureNode whole;
    make(whole);
    // The whole node has to paint first. Otherwise the empty paints below could have a cause other
    // than the part taken away.
    ASSERT_EQ(paintAlone(system, whole, at).size(), 1u) << "a missing value reads 0";
    // The plus turns each lambda into a function pointer. Lambdas all have types of their own, and
    // the braced list needs one common type.
    for (void (*spoil)(GwScrollPictureNode&) : {
             +[](GwScrollPictureNode& n) { n.scrollPicture = 0; },
             +[](GwScrollPictureNode& n) { n.size = 0; },
             +[](GwScrollPictureNode& n) { n.target = nullptr; },
             +[](GwScrollPictureNode& n) { n.windowSize = nullptr; },
             +[](GwScrollPictureNode& n) { n.maximum = nullptr; },
         }) {
        // A new node for each part taken away, so the losses do not add up and each is shown to be
        // enough alone.
        GwScrollPictureNode spoilt;
        make(spoilt);
        spoil(spoilt);
        EXPECT_TRUE(paintAlone(system, spoilt, at).empty());
    }
    // The whole node points at this same data, so changing it here is enough to spoil a node that
    // painted before.
    most.set(system, 0.0f);
    EXPECT_TRUE(paintAlone(system, whole, at).empty()) << "maximum 0";
}

using FramedRectangle = PictureFills;

TEST_F(FramedRectangle, APanelAndATwoUnitFrameFadeWithTheMenu) {
    GwRectangle node;
    // Set well away from 2 so that a frame which followed it would fail the corners below.
    node.thickness = 7;
    const std::vector<PaintedQuad>& quads = paintAlone(system, node, rectangleAt(kX, kY, 100, 50, 0.5f), 0.5f);
    // One panel and four bands. The panel comes first so that the frame lies over it.
    ASSERT_EQ(quads.size(), 5u);
    for (const PaintedQuad& quad : quads) {
        EXPECT_EQ(quad.handle, 0);
        EXPECT_FALSE(quad.clipped);
        EXPECT_FLOAT_EQ(quad.data.vertices[0].z, 0.5f);
    }
    expectCorners(quads[0], kX, kY, kX + 100, kY + 50);
    // At a show fraction of 0.5 the panel's alpha is 0.2, while the frame's is 0.5: the panel is
    // the fainter of the two.
    expectQuadColour(quads[0].data.vertices[2].color, {0, 0, 0, 0.2f});
    // Top, right, bottom, left: 2 wide whatever the thickness.
    expectCorners(quads[1], kX, kY, kX + 100, kY + 2);
    // The right band starts 2 below the top, under the first band, which already covers the
    // corner.
    expectCorners(quads[2], kX + 98, kY + 2, kX + 100, kY + 50);
    expectCorners(quads[3], kX, kY + 48, kX + 98, kY + 50);
    expectCorners(quads[4], kX, kY + 2, kX + 2, kY + 50);
    // The corner looked at changes with the band, 0 for the top up to 3 for the left, so all four
    // corner positions are sampled once.
    for (int band = 1; band < 5; ++band)
        expectQuadColour(quads[band].data.vertices[band - 1].color, {1, 1, 1, 0.5f});
}

using PictureFillFiles = PictureFills;

TEST_F(PictureFillFiles, EachStreamsItsLabelsInOrderAndReadsBackFromAMenuFile) {
    GwPictureFillNode fill;
    GwVariablePictureFillNode variable;
    GwVariablePictureFillNode2 named;
    GwScrollPictureNode scroll;
    GwRectangle rectangle;
    using Lines = std::vector<std::string>;
    // The lists fix the order in which the members go through the stream. Moving, adding or
    // renaming one changes the list, and a reordered stream would no longer fit menu files written
    // before.
    EXPECT_EQ(streamedLabels(system, fill),
        (Lines{"ref Next node Node", "picture Picture", "picture Fill picture", "ref Data Data",
            "ref Maximum value Data", "bool Horizontal align", "bool Fill order"}));
    EXPECT_EQ(streamedLabels(system, variable),
        (Lines{"ref Next node Node", "picture Picture", "picture Fill picture", "ref Data Data",
            "ref Maximum value Data", "int Size", "bool Horizontal align", "bool Fill order"}));
    // The same places as in the variable fill, but pictures and size are references to data and
    // not values of their own.
    EXPECT_EQ(streamedLabels(system, named),
        (Lines{"ref Next node Node", "ref Picture Data", "ref Fill picture Data", "ref Data Data",
            "ref Maximum value Data", "ref Size Data", "bool Horizontal align", "bool Fill order"}));
    EXPECT_EQ(streamedLabels(system, scroll),
        (Lines{"ref Next node Node", "picture Scroll picture", "ref Data Data", "ref Maximum value Data",
            "int Y offset", "int Size", "ref Var size Data", "ref Maintain value Data", "bool From bottom"}));
    // The thickness is streamed although the frame is painted 2 wide, so it must stay in the
    // stream for the files to read properly.
    EXPECT_EQ(streamedLabels(system, rectangle), (Lines{"ref Next node Node", "float Thickness"}));

    CodeMenu menu;
    auto* bar = menu.place(new GwVariablePictureFillNode(), 100, 200, 104, 20);
    bar->picture = menu.writer().pictureHandle("back.tga");
    bar->fillPicture = menu.writer().pictureHandle("fill.tga");
    bar->value = menu.named("Test/Value", new FloatData(50));
    bar->maximum = menu.named("Test/Maximum", new FloatData(100));
    bar->size = 60;
    // Set against its default, so reading false back shows that it came from the file. Horizontal
    // is left at its default of true.
    bar->fillOrder = false;
    menu.place(new GwRectangle(), 0, 0, 10, 10)->thickness = 3.5f;
    ASSERT_TRUE(menu.loadInto(system));
    // The loaded node is another object than bar, made from the written file; the index follows
    // the order in which the nodes were placed.
    auto* loaded = menu.loaded<GwVariablePictureFillNode>(system, 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size, 60);
    EXPECT_FALSE(loaded->fillOrder);
    EXPECT_TRUE(loaded->horizontal);
    // Compared with the system's handle for the name, since the number set above came from the
    // menu writer.
    EXPECT_EQ(loaded->fillPicture, system.pictureHandle("fill.tga"));
    EXPECT_FLOAT_EQ(menu.loaded<GwRectangle>(system, 1)->thickness, 3.5f);
    const std::vector<PaintedQuad>& quads = paintFrame(system);
    // Two quads from the fill and five from the rectangle. The fill was placed first, so its
    // clipped quad is number 1.
    ASSERT_EQ(quads.size(), 7u);
    // 50 of 100 in a size of 60 gives 30. The page's left and top are added because loaded nodes
    // paint in the System's space.
    expectClip(quads[1], CodeMenu::kLeft + 100, CodeMenu::kTop + 200, 30, 20);
}

}  // namespace
}  // namespace quor::vyne::test
