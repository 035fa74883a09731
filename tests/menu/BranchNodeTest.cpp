#include "menu/Button.h"
#include "menu/EffectPipe.h"
#include "menu/SplitNode.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Keeps the rectangles and Modes it was handed.
class SeenNode : public RecordingNode {
public:
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override {
        RecordingNode::onPaint(system, mode, rectangle, clip, pipe);
        painted = rectangle;
    }
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override {
        updated = rectangle;
        seenMode = &mode;
        seenState = mode.state();
        return RecordingNode::onUpdate(system, mode, rectangle, seconds);
    }
    Rectangle painted{{-1, -1}, {-1, -1}, -1};
    Rectangle updated{{-1, -1}, {-1, -1}, -1};
    Mode* seenMode = nullptr;
    float seenState = -1;
};

// A transform with its own paint seen.
class SeenTransform : public TransformNode {
public:
    void onPaint(System&, Mode&, Rectangle& rectangle, Rectangle*, EffectPipe&) override { painted = rectangle; }
    Rectangle painted{{-1, -1}, {-1, -1}, -1};
};

class BranchNodes : public Framework {
protected:
    bool update(Node& node) { return node.iterateUpdate(system, outer, parent, 0.1f); }
    void paint(Node& node) {
        EffectPipe root;
        node.iteratePaint(system, outer, parent, nullptr, root);
    }
    static void expectRect(const Rectangle& r, float x, float y, float w, float h) {
        EXPECT_EQ(r.position.x, x);
        EXPECT_EQ(r.position.y, y);
        EXPECT_EQ(r.size.x, w);
        EXPECT_EQ(r.size.y, h);
    }

    Mode outer{Mode::NORMAL, Mode::NORMAL, true};
    Rectangle parent{{100, 100}, {300, 200}, 0};
};

TEST_F(BranchNodes, ASplitChainRunsFirstAndAFailedUpdateStopsThePass) {
    SplitNode split;
    RecordingNode* branch = make("branch");
    RecordingNode* after = make("after");
    split.setNextNode(1, branch);
    split.setNextNode(0, after);
    paint(split);
    EXPECT_EQ(RecordingNode::journal, (std::vector<std::string>{"branch paint", "after paint"}));

    branch->updateAnswer = false;
    EXPECT_FALSE(update(split));
    EXPECT_EQ(after->updates, 0);

    split.setNextNode(1, nullptr);  // without a branch: a plain node
    EXPECT_TRUE(update(split));
    EXPECT_EQ(after->updates, 1);
    split.setNextNode(0, nullptr);
    delete branch;
    delete after;
}

TEST_F(BranchNodes, AStickyNodeHoldsTheForcedStateWhileVariableAndDataAreEqual) {
    StickyNode sticky;
    SeenNode seen;
    sticky.setNextNode(0, &seen);
    FloatData variable(2), data(2);
    sticky.variable = &variable;
    sticky.data = &data;
    for (int pass = 0; pass < 2; ++pass) {
        update(sticky);
        EXPECT_EQ(seen.seenState, StickyNode::kStuckState) << pass;
        EXPECT_EQ(seen.seenMode, &sticky.ownMode());
    }
    variable.set(system, 3.0f);
    update(sticky);
    EXPECT_EQ(seen.seenState, Mode::FOCUS);  // the plain update, the pointer inside

    // One of the two missing never sticks.
    variable.set(system, 2.0f);
    for (Data** missing : {&sticky.variable, &sticky.data}) {
        Data* kept = *missing;
        *missing = nullptr;
        update(sticky);
        EXPECT_NE(seen.seenState, StickyNode::kStuckState);
        *missing = kept;
    }
    sticky.setNextNode(0, nullptr);
}

TEST_F(BranchNodes, ATransformPlacesItsChildAtItsOffsetAndLeavesItsNextChainWhereItWas) {
    SeenTransform transform;
    transform.position() = {10, 5};
    SeenNode child, after;
    transform.setNextNode(0, &after);
    paint(transform);
    update(transform);
    expectRect(transform.painted, 110, 105, 20, 20);  // no transformed node: it still paints in t
    EXPECT_EQ(after.updates, 1);

    transform.setNextNode(1, &child);
    paint(transform);
    update(transform);
    expectRect(child.painted, 110, 105, 20, 20);
    expectRect(child.updated, 110, 105, 20, 20);
    EXPECT_EQ(child.seenMode, transform.mode());
    expectRect(after.painted, 100, 100, 300, 200);
    expectRect(after.updated, 100, 100, 300, 200);
    transform.setNextNode(0, nullptr);
    transform.setNextNode(1, nullptr);
}

TEST_F(BranchNodes, ADragWindowFollowsThePointerOnlyWhileSelectIsHeld) {
    DragWindowNode window;
    system.pointerPosition() = {50, 50};
    EXPECT_FALSE(window.onPointerMove(system, parent, outer));
    EXPECT_FALSE(window.onButtonPress(system, parent, outer, Button::TAB, 1, 1));
    EXPECT_TRUE(window.onButtonPress(system, parent, outer, Button::SELECT, 1, 3));
    system.pointerPosition() = {60, 45};
    EXPECT_TRUE(window.onPointerMove(system, parent, outer));
    EXPECT_EQ(window.position().x, 10.0f);
    EXPECT_EQ(window.position().y, -5.0f);
    system.pointerPosition() = {70, 45};
    EXPECT_TRUE(window.onPointerMoveOutside(system, parent, outer));
    EXPECT_EQ(window.position().x, 20.0f);
    EXPECT_TRUE(window.onButtonRelease(system, parent, outer, Button::SELECT, 1));
    system.pointerPosition() = {0, 0};
    EXPECT_FALSE(window.onPointerMove(system, parent, outer));
    EXPECT_EQ(window.position().x, 20.0f);
    EXPECT_EQ(window.position().y, -5.0f);
}

TEST_F(BranchNodes, ATranslateNodeShiftsByItsDataAndHandsItsOwnMode) {
    TranslateNode translate;
    SeenNode seen;
    translate.setNextNode(0, &seen);
    update(translate);
    expectRect(seen.updated, 100, 100, 300, 200);
    EXPECT_EQ(seen.seenMode, translate.mode());
    FloatData dx(-30), dy(7.5f);
    translate.xData = &dx;
    translate.yData = &dy;
    paint(translate);
    expectRect(seen.painted, 70, 107.5f, 300, 200);
    translate.setNextNode(0, nullptr);
}

TEST_F(BranchNodes, AZoomNodeMovesItsChainInDepthAndAloneDoesNothing) {
    ZoomNode zoom;
    FloatData z(3);
    zoom.zData = &z;
    EXPECT_TRUE(update(zoom));
    paint(zoom);
    EXPECT_TRUE(RecordingNode::journal.empty());
    SeenNode seen;
    zoom.setNextNode(0, &seen);
    paint(zoom);
    EXPECT_EQ(seen.painted.depth, 3.0f);
    EXPECT_TRUE(update(zoom));
    EXPECT_EQ(seen.updated.depth, 3.0f);
    EXPECT_EQ(seen.seenMode, &outer);
    zoom.setNextNode(0, nullptr);
}

}  // namespace
}  // namespace quor::vyne::test
