/*
 * Sends paint, update, iterator and button passes through the engine's menu nodes and checks what
 * arrives below them. Probe nodes hang under the node being tested, as its next node or as list
 * rows, and record the rectangles, focus values and events they receive. The fixture supplies one
 * Mode and one EffectPipe that the passes of a test share, so focus changes carry over from one
 * call to the next. The last test instead writes nodes to a stream and reads them back, comparing
 * their fields.
 */
#include <memory>
#include <string>
#include <vector>

#include "menu/Button.h"
#include "menu/EffectPipe.h"
#include "menu/Iterator.h"
#include "menu/RuntimeClass.h"
#include "menu/ValueData.h"
#include "menu/engine/CullVariableNode.h"
#include "menu/engine/CurserNode.h"
#include "menu/engine/NodeListNode.h"
#include "menu/engine/VariablePictureNode.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Keeps the rectangle and the Mode of every paint and update that reaches it, and the events it is sent.
class Probe : public Node {
public:
    // Held by value: the rectangle and the Mode reach the probe by reference, and the nodes above
    // may change them once the visit is over.
    struct Visit {
        Rectangle rectangle;
        float storedState, storedPosition;
    };
    void onPaint(System&, Mode& mode, Rectangle& r, Rectangle*, EffectPipe&) override {
        paints.push_back({r, mode.storedState(), mode.storedPosition()});
    }
    bool onUpdate(System&, Mode& mode, Rectangle& r, float) override {
        updates.push_back({r, mode.storedState(), mode.storedPosition()});
        return true;
    }
    bool onButtonPress(System&, Rectangle&, Mode&, int button, int inputIndex, int repeat) override {
        presses.push_back({button, inputIndex, repeat});
        // The answer can be switched, so a test can tell whether the parent passes on its child's
        // result or makes up its own.
        return pressAnswer;
    }
    bool onGainFocus(System&, Rectangle&, Mode&) override {
        ++gains;
        return true;
    }
    std::vector<Visit> paints, updates;
    std::vector<std::vector<int>> presses;
    int gains = 0;
    bool pressAnswer = true;
};

class RectangleLog : public Iterator {
public:
    // Logs the node and rectangle and leaves both as they came, so the log shows what the tested
    // node handed over.
    void iterateNext(System&, Node*& node, Rectangle& r, Mode&) override {
        nodes.push_back(node);
        rectangles.push_back(r);
    }
    std::vector<Node*> nodes;
    std::vector<Rectangle> rectangles;
};

class EngineNodes : public Framework {
protected:
    void paint(Node& node, Rectangle r) { node.iteratePaint(system, mode, r, nullptr, pipe); }
    bool update(Node& node, Rectangle r) { return node.iterateUpdate(system, mode, r, 0.1f); }
    // Compares exactly, which works because the tests use numbers that floats hold exactly. A
    // depth left out means 0 is expected, not that depth is ignored.
    static void expectRect(const Rectangle& r, float x, float y, float w, float h, float z = 0) {
        EXPECT_EQ(r.position.x, x);
        EXPECT_EQ(r.position.y, y);
        EXPECT_EQ(r.size.x, w);
        EXPECT_EQ(r.size.y, h);
        EXPECT_EQ(r.depth, z);
    }

    Mode mode{Mode::NORMAL, Mode::NORMAL, false};
    EffectPipe pipe;
};

TEST_F(EngineNodes, ACullVariableNodeHidesItsChainOnlyWhileBothItsDataDiffer) {
    FloatData variable(1), data(2);
    Probe probe;
    CullVariableNode cull;
    cull.setNextNode(0, &probe);
    // The chain is hidden in the first case alone, where both data are set and hold 1 and 2. One
    // missing datum is enough to show it, as are equal values.
    const struct {
        Data* variable;
        Data* data;
        bool painted;
    } cases[] = {{&variable, &data, false}, {&variable, nullptr, true}, {nullptr, &data, true}, {&data, &data, true}};
    for (const auto& c : cases) {
        probe.paints.clear();
        cull.variable = c.variable;
        cull.data = c.data;
        paint(cull, Rectangle{{0, 0}, {10, 10}, 0});
        EXPECT_EQ(probe.paints.size(), c.painted ? 1u : 0u);
    }
    // The loop ended with equal data, so the differing pair is put back. Otherwise the update
    // would prove nothing about a culled chain.
    cull.variable = &variable;
    cull.data = &data;
    EXPECT_TRUE(update(cull, Rectangle{{0, 0}, {10, 10}, 0}));
    EXPECT_EQ(probe.updates.size(), 1u);  // only painting is culled
    cull.setNextNode(0, nullptr);
}

TEST_F(EngineNodes, ACurserNodeCentresABoxOnAPointOfItsRectangleInEveryPass) {
    FloatData x(1), y(0.5f), width(20), height(10);
    Probe probe;
    CurserNode curser;
    curser.setNextNode(0, &probe);
    // The depth 7 is there to be dropped: the boxes below are expected at depth 0.
    const Rectangle area{{0, 0}, {100, 50}, 7};
    paint(curser, area);
    ASSERT_EQ(probe.paints.size(), 1u);
    // Missing x and y count as 0 and missing sizes as 1, so the box starts half a unit before the
    // corner.
    expectRect(probe.paints[0].rectangle, -0.5f, -0.5f, 1, 1);  // without data: a unit box at the corner

    curser.x = &x;
    curser.y = &y;
    curser.width = &width;
    curser.height = &height;
    paint(curser, area);
    update(curser, area);
    RectangleLog search;
    // The iterator pass takes a rectangle it may change, so it gets a copy and the area stays
    // constant.
    Rectangle incoming = area;
    curser.iterateIterator(system, mode, incoming, search);
    // x and y are fractions of the area: (1, 0.5) of 100 by 50 is the point (100, 25). Taking off
    // half of the 20 by 10 box gives (90, 20).
    expectRect(probe.paints[1].rectangle, 90, 20, 20, 10);
    expectRect(probe.updates[0].rectangle, 90, 20, 20, 10);
    ASSERT_EQ(search.nodes.size(), 1u);
    EXPECT_EQ(search.nodes[0], &probe);
    expectRect(search.rectangles[0], 90, 20, 20, 10);
    curser.setNextNode(0, nullptr);
}

TEST_F(EngineNodes, AScaleNodeScalesTheSizeAndKeepsThePosition) {
    FloatData half(0.5f);
    Probe probe;
    ScaleNode scale;
    scale.setNextNode(0, &probe);
    // The height scale is left unset and counts as 1, so 100 by 50 becomes 50 by 50. The depth 3
    // is not passed on.
    scale.widthScale = &half;
    paint(scale, Rectangle{{10, 20}, {100, 50}, 3});
    update(scale, Rectangle{{10, 20}, {100, 50}, 3});
    expectRect(probe.paints[0].rectangle, 10, 20, 50, 50);
    expectRect(probe.updates[0].rectangle, 10, 20, 50, 50);
    scale.setNextNode(0, nullptr);
}

class NodeLists : public EngineNodes {
protected:
    void SetUp() override {
        EngineNodes::SetUp();
        for (Probe& p : rows)
            list.nodes().appendObject(system, &p);
        list.index = &index;
    }
    // The input index is 1 on purpose, so that a different index arriving at a row can be noticed.
    bool press(int button) { return list.onButtonPress(system, area, mode, button, 1, 1); }

    Probe rows[3];
    NodeListNode list;
    // The list writes row numbers from 0 up, so -1 marks an index that has not been written yet.
    FloatData index{-1};
    Rectangle area{{5, 100}, {200, 300}, 0};
};

TEST_F(NodeLists, RowsLieOneItemHeightApartAndOnlyTheFocusRowIsPressedAndFocused) {
    EXPECT_EQ(list.itemHeight, 15.0f);
    paint(list, area);
    EXPECT_TRUE(update(list, area));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(rows[i].paints.size(), 1u) << i;
        // Rows take the list's left edge and full width, but their own height: tops at 100, 115
        // and 130, regardless of the 300 units the list has.
        expectRect(rows[i].paints[0].rectangle, 5, 100 + 15.0f * i, 200, 15);
        expectRect(rows[i].updates[0].rectangle, 5, 100 + 15.0f * i, 200, 15);
    }
    // The first element holds the focus: state 3 inside, position 3 (focused once updated).
    EXPECT_EQ(rows[0].paints[0].storedState, -4.0f);
    EXPECT_EQ(rows[0].paints[0].storedPosition, 3.0f);
    // The paint ran first and saw position 3. By the update the focus row's position has become
    // -4, while the rows without focus stay at 1.
    EXPECT_EQ(rows[0].updates[0].storedPosition, -4.0f);
    EXPECT_EQ(rows[1].paints[0].storedState, 1.0f);
    EXPECT_EQ(rows[1].paints[0].storedPosition, 1.0f);
    EXPECT_EQ(rows[2].updates[0].storedPosition, 1.0f);
}

// The gain counts are running totals per row. A row gains focus when the focus moves onto it, so
// pressing down on the last row or up on the first adds nothing.
TEST_F(NodeLists, UpAndDownMoveTheFocusWithinTheListAndAlwaysWriteTheIndex) {
    const struct {
        int button;
        float index;
        int gains[3];
    } steps[] = {
        {Button::UPWARDS, 0, {0, 0, 0}},
        {Button::DOWNWARDS, 1, {0, 1, 0}},
        {Button::DOWNWARDS, 2, {0, 1, 1}},
        {Button::DOWNWARDS, 2, {0, 1, 1}},  // the last stays
        {Button::UPWARDS, 1, {0, 2, 1}},
        {Button::LEFTWARDS, 1, {0, 2, 1}},
    };
    for (const auto& s : steps) {
        // Resetting the index before each press shows that it is written even when the focus
        // stays, as with LEFTWARDS or a second press at the end.
        index.set(system, -1.0f);
        // A move answers false, just like a button the list has no use for.
        EXPECT_FALSE(press(s.button));
        EXPECT_EQ(index.value(system), s.index) << s.button;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rows[i].gains, s.gains[i]) << s.button << " row " << i;
    }
    paint(list, area);
    EXPECT_EQ(rows[1].paints[0].storedState, -4.0f);
}

TEST_F(NodeLists, SelectGoesToTheFocusElementAsAButtonPressWithoutTouchingTheIndex) {
    press(Button::DOWNWARDS);
    // The focus is kept apart from the index: with 9 written here, SELECT still reaches row 1, and
    // the 9 is left alone.
    index.set(system, 9.0f);
    EXPECT_TRUE(press(Button::SELECT));
    // The list's result is the row's own answer, so turning that to false must turn the list's to
    // false as well.
    rows[1].pressAnswer = false;
    EXPECT_FALSE(press(Button::SELECT));
    ASSERT_EQ(rows[1].presses.size(), 2u);
    // press() sends input index 1, but the row receives 0.
    EXPECT_EQ(rows[1].presses[0], (std::vector<int>{Button::SELECT, 0, 1}));
    EXPECT_TRUE(rows[0].presses.empty());
    EXPECT_EQ(index.value(system), 9.0f);
    // The test assigns no sounds to the list, so neither the move nor the two selections play one.
    EXPECT_TRUE(system.played.empty());
}

TEST_F(EngineNodes, AVariablePictureNodeAsksForThePictureItsPartsSpellAtEveryUpdate) {
    StringData a("A"), b("B"), c("C");
    VariablePictureNode node;
    EXPECT_TRUE(update(node, Rectangle{{0, 0}, {10, 10}, 0}));
    // With all three parts missing the name is empty, which gives picture 0 rather than a request
    // for a nameless picture.
    EXPECT_EQ(node.picture, 0);  // the empty name

    node.firstPart = &a;
    node.middlePart = &b;
    node.lastPart = &c;
    update(node, Rectangle{{0, 0}, {10, 10}, 0});
    EXPECT_NE(node.picture, 0);
    EXPECT_STREQ(system.pictureName(node.picture), "ABC");
    const std::string longPart(300, 'x');
    node.middlePart = nullptr;
    a.set(system, longPart.c_str());
    update(node, Rectangle{{0, 0}, {10, 10}, 0});
    // The limit applies to each part, not to the whole name: 300 characters are cut to 255, the
    // missing middle part adds nothing, and "C" still follows.
    EXPECT_EQ(system.pictureName(node.picture), std::string(255, 'x') + "C");

    paint(node, Rectangle{{10, 20}, {30, 40}, 2});
    ASSERT_EQ(system.painted.size(), 1u);
    const PaintedQuad& q = system.painted[0];
    EXPECT_TRUE(q.picture);
    EXPECT_EQ(q.handle, node.picture);
    // Vertex 2 is the corner opposite the origin: 10 + 30 = 40 and 20 + 40 = 60. The depth 2 is
    // kept here.
    EXPECT_EQ(q.data.vertices[2].x, 40.0f);
    EXPECT_EQ(q.data.vertices[2].y, 60.0f);
    EXPECT_EQ(q.data.vertices[2].z, 2.0f);
}

TEST_F(EngineNodes, EveryKindIsRegisteredUnderNodeAndReadsItsFieldsBack) {
    for (const char* name : {"quor::vyne::CullVariableNode", "quor::vyne::CurserNode", "quor::vyne::ScaleNode",
             "quor::vyne::NodeListNode", "quor::vyne::VariablePictureNode"}) {
        // Looking a class up by its full name shows that it is registered, and the parent check
        // shows it is placed directly under Node.
        RuntimeClass* kind = RuntimeClass::findClass(name);
        ASSERT_NE(kind, nullptr) << name;
        EXPECT_EQ(kind->parentClass(), Node::absoluteClass()) << name;
    }

    auto* curser = new CurserNode();
    curser->width = new FloatData(20);
    curser->y = new FloatData(-0.25f);
    auto* readCurser = classCast<CurserNode>(reload(curser));
    ASSERT_NE(readCurser, nullptr);
    EXPECT_EQ(readCurser->width->value(system), 20.0f);
    // Fields left unset are written too and must come back as null, not as a datum holding 0.
    EXPECT_EQ(readCurser->height, nullptr);
    EXPECT_EQ(readCurser->y->value(system), -0.25f);

    // A second system makes the sound handles. The handles of one system mean nothing in another,
    // so the stream has to carry sounds by name.
    RecordingSystem author;
    auto* list = new NodeListNode();
    list->nodes().appendObject(author, new NodeListNode());
    list->nodes().appendObject(author, new CullVariableNode());
    list->index = new FloatData(1);
    list->itemHeight = 22.5f;
    list->selectSound = author.soundHandle("select.wav");
    list->upDownSound = author.soundHandle("move.wav");
    auto* readList = classCast<NodeListNode>(reload(list, &author));
    ASSERT_NE(readList, nullptr);
    ASSERT_EQ(readList->nodes().objectCount(), 2);
    // A nested list comes first, so finding the second element intact also shows that the first
    // was read to exactly its end.
    EXPECT_NE(classCast<CullVariableNode>(readList->nodes().objectFromIndex(1)), nullptr);
    EXPECT_EQ(readList->itemHeight, 22.5f);
    // The name is looked up in the system that did the loading, not in the author, so the handle
    // must have been made anew there.
    EXPECT_STREQ(system.soundName(readList->selectSound), "select.wav");
    EXPECT_STREQ(system.soundName(readList->upDownSound), "move.wav");

    auto* picture = new VariablePictureNode();
    picture->lastPart = new StringData(".tga");
    auto* readPicture = classCast<VariablePictureNode>(reload(picture));
    ASSERT_NE(readPicture, nullptr);
    EXPECT_EQ(readPicture->firstPart, nullptr);
    EXPECT_EQ(text(*readPicture->lastPart), ".tga");
}

}  // namespace
}  // namespace quor::vyne::test
