// The game's transform nodes through menu files: the child's rectangle from "X"/"Y" data (or "Width"/"Height"
// data) read after streaming and at every update, and the child's Mode moving on its own.
#include "game/menu/widgets/GwTransformNode.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"

namespace quor::vyne::test {
namespace {

class TransformNodes : public WidgetTest {
protected:
    // The screen position of a node placed at (100, 50), from which the child's offset is counted.
    static constexpr float kX = CodeMenu::kLeft + 100, kY = CodeMenu::kTop + 50;
    CodeMenu menu;
};

TEST_F(TransformNodes, AYSourcePlacesTheChildAfterStreamingAndAtEveryUpdate) {
    auto* transform = menu.place(new GwTransformNode(), 100, 50, 300, 300);
    // With no X source the child stays at the node's left edge. The 35 is already in the first
    // paint, before the test has made an update of its own.
    transform->ySource = menu.named("Test/Y", new FloatData(35));
    auto* child = new RecordingNode();
    child->picture = menu.writer().pictureHandle("child.tga");
    // The child hangs on the transform and is not placed in the menu itself. The node placed next
    // paints after it, which makes two quads with the child's first.
    transform->transformedNode = child;
    auto* after = menu.place(new RecordingNode(), 0, 0, 10, 10);
    after->picture = menu.writer().pictureHandle("after.tga");
    ASSERT_TRUE(menu.loadInto(system));
    std::vector<PaintedQuad> quads = paintFrame(system);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[0].y, kY + 35);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[0].x, kX);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[2].x, kX + 20) << "the size stays the streamed default";

    classCast<Data>(system.findNamedObject("Test/Y"))->set(system, 60.0f);
    // Setting the data moves nothing by itself: the rectangle is kept until an update reads the
    // source again.
    EXPECT_FLOAT_EQ(paintFrame(system)[0].data.vertices[0].y, kY + 35) << "read at the next update";
    driver.update(0.01f);
    EXPECT_FLOAT_EQ(paintFrame(system)[0].data.vertices[0].y, kY + 60);
}

TEST_F(TransformNodes, WithoutAWidthSourceTheDefaultWidthStays) {
    auto* transform = menu.place(new GwTransformNodeSize(), 100, 50, 300, 300);
    transform->heightSource = menu.named("Test/Height", new FloatData(70));
    auto* child = new RecordingNode();
    child->picture = menu.writer().pictureHandle("child.tga");
    transform->transformedNode = child;
    ASSERT_TRUE(menu.loadInto(system));
    driver.update(0.01f);
    const std::vector<PaintedQuad>& quads = paintFrame(system);
    ASSERT_EQ(quads.size(), 1u);
    // Vertex 2 is the corner opposite vertex 0, so it shows the size: 20 wide by default, 70 high
    // from the data.
    EXPECT_FLOAT_EQ(quads[0].data.vertices[2].x, kX + 20);
    EXPECT_FLOAT_EQ(quads[0].data.vertices[2].y, kY + 70);
}

TEST_F(TransformNodes, WithoutATransformedNodeTheFollowingNodesStillPaintAndUpdate) {
    menu.place(new GwTransformNode(), 100, 50, 300, 300);
    auto* after = menu.place(new RecordingNode(), 0, 0, 10, 10);
    after->picture = menu.writer().pictureHandle("after.tga");
    ASSERT_TRUE(menu.loadInto(system));
    // The count is taken as it stands after loading and not assumed to be 0. Index 1 is the node
    // after the transform, whose quad is the single one painted.
    const int before = menu.loaded<RecordingNode>(system, 1)->updates;
    EXPECT_TRUE(driver.update(0.01f));
    EXPECT_EQ(menu.loaded<RecordingNode>(system, 1)->updates, before + 1);
    EXPECT_EQ(paintFrame(system).size(), 1u);
}

TEST_F(TransformNodes, TheChildsModeMovesAtThreePerSecondOnItsOwn) {
    auto* transform = menu.place(new GwTransformNode(), 100, 50, 300, 300);
    transform->transformedNode = new RecordingNode();
    ASSERT_TRUE(menu.loadInto(system));
    auto* loaded = menu.loaded<GwTransformNode>(system, 0);
    ASSERT_NE(loaded, nullptr);
    // The pointer over the child: its Mode heads for focus (2) from normal (1).
    driver.pointTo(kX + 10, kY + 10);
    // Read after the pointer has moved, so the difference is that of one update: 3 a second for
    // 0.1 s is 0.3, well short of the whole way from 1 to 2, where the movement would end.
    const float before = loaded->mode()->position();
    driver.update(0.1f);
    EXPECT_NEAR(loaded->mode()->position() - before, 0.3f, 1e-4f);
}

}  // namespace
}  // namespace quor::vyne::test
