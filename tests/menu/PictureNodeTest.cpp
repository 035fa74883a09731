/*
 * Paints picture and text nodes straight through iteratePaint and checks the quads that the
 * recording system collects in system.painted, then sends both kinds of node through a save and a
 * reload. The mode and the effect pipe are shared by the paint calls of one test. The painted list
 * grows until it is cleared, so a test that paints again after quads were recorded clears it
 * first.
 */
#include <memory>

#include "menu/EffectPipe.h"
#include "menu/PictureNode.h"
#include "menu/RuntimeClass.h"
#include "menu/Style.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

class PictureNodes : public Framework {
protected:
    void paint(Node& node, Rectangle r, Rectangle* clip = nullptr) { node.iteratePaint(system, mode, r, clip, pipe); }

    Mode mode{Mode::NORMAL, Mode::NORMAL, false};
    EffectPipe pipe;
};

TEST_F(PictureNodes, APictureFillsItsRectangleWhiteAndBlendedWhateverItsHandle) {
    Rectangle clip{{0, 0}, {5, 5}, 0};
    // Handle 0 must give the same quad as a real picture, so a node without a picture still paints
    // its rectangle.
    for (int handle : {system.pictureHandle("Title.tga"), 0}) {
        system.painted.clear();
        PictureNode node(handle);
        paint(node, Rectangle{{10, 20}, {30, 40}, 0}, &clip);
        ASSERT_EQ(system.painted.size(), 1u) << handle;
        const PaintedQuad& q = system.painted[0];
        EXPECT_TRUE(q.picture);
        EXPECT_EQ(q.handle, handle);
        // This compares addresses: the quad carries the caller's clip pointer, so the clip has to
        // outlive the checks.
        EXPECT_EQ(q.data.clipRect, &clip);
        EXPECT_TRUE(q.data.blend);
        EXPECT_EQ(q.data.sourceBlend, 7);
        EXPECT_EQ(q.data.destinationBlend, 8);
        EXPECT_EQ(q.data.alphaTest, -1);
        EXPECT_EQ(q.data.depthTest, -1);
        EXPECT_EQ(q.data.alphaReference, 0);
        // A rectangle is a position and a size, so the far corner is 10 + 30 = 40 and 20 + 40 =
        // 60. The vertices go round the edge from the position, not in rows.
        const float corners[4][2] = {{10, 20}, {40, 20}, {40, 60}, {10, 60}};
        for (int v = 0; v < 4; ++v) {
            const Vertex& vertex = q.data.vertices[v];
            EXPECT_EQ(vertex.x, corners[v][0]) << v;
            EXPECT_EQ(vertex.y, corners[v][1]) << v;
            EXPECT_EQ(vertex.z, 0.0f);
            EXPECT_EQ(vertex.color.red, 1.0f);
            EXPECT_EQ(vertex.color.green, 1.0f);
            EXPECT_EQ(vertex.color.blue, 1.0f);
            EXPECT_EQ(vertex.color.alpha, 1.0f);
        }
    }
}

TEST_F(PictureNodes, TextNeedsAStringAndTakesTheSystemStyleWithoutOneOfItsOwn) {
    Style own("Own", 3);
    StringData words("Hi");
    TextNode node;
    node.style = &own;
    paint(node, Rectangle{{0, 0}, {200, 40}, 0});
    // A style alone is not enough: without a string no quad is made.
    EXPECT_TRUE(system.painted.empty());

    node.string = &words;
    paint(node, Rectangle{{0, 0}, {200, 40}, 0});
    ASSERT_EQ(system.painted.size(), 2u);
    EXPECT_EQ(system.painted[0].font, 3);
    // Each character gives one quad, and here its handle is the character's code: 'H' comes first,
    // then 'i'.
    EXPECT_EQ(system.painted[1].handle, 'i');

    // Without this the second paint would bring the count to 4.
    system.painted.clear();
    node.style = nullptr;
    paint(node, Rectangle{{0, 0}, {200, 40}, 0});
    ASSERT_EQ(system.painted.size(), 2u);
    EXPECT_EQ(system.painted[0].font, system.systemStyle()->fontHandle());
}

TEST_F(PictureNodes, BothReadTheirPictureStringAndStyleBack) {
    // The node is made from its class name alone, as a loader would have to, and must start with
    // handle 0.
    std::unique_ptr<RuntimeObject> made(RuntimeClass::findClass("quor::vyne::PictureNode")->create());
    EXPECT_EQ(static_cast<PictureNode*>(made.get())->picture, 0);

    RecordingSystem author;
    auto* picture = classCast<PictureNode>(reload(new PictureNode(author.pictureHandle("Back.tga")), &author));
    ASSERT_NE(picture, nullptr);
    // Handles belong to the system that issued them, so the names are compared, not the numbers.
    EXPECT_STREQ(system.pictureName(picture->picture), "Back.tga");

    auto* text = new TextNode();
    text->string = new StringData("Play");
    text->style = new Style(nullptr, author.fontHandle("Big.font"));
    auto* read = classCast<TextNode>(reload(text, &author));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->string, nullptr);
    ASSERT_NE(read->style, nullptr);
    EXPECT_EQ(Framework::text(*read->string), "Play");
    EXPECT_STREQ(system.fontName(read->style->fontHandle()), "Big.font");
}

}  // namespace
}  // namespace quor::vyne::test
