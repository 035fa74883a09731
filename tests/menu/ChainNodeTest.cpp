#include <algorithm>

#include "menu/ChainNodes.h"
#include "menu/Effect.h"
#include "menu/EffectPipe.h"
#include "menu/Iterator.h"
#include "menu/NameNode.h"
#include "menu/PaintData.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Keeps what it was handed on each pass.
class ProbeNode : public RecordingNode {
public:
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override {
        RecordingNode::onPaint(system, mode, rectangle, clip, pipe);
        seenClip = clip;
        seenLink = pipe;
        seenPointer = system.pointerPosition();
    }
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override {
        seenPointer = system.pointerPosition();
        seenState = mode.state();
        return RecordingNode::onUpdate(system, mode, rectangle, seconds);
    }
    Rectangle* seenClip = nullptr;
    EffectPipe seenLink;
    Coordinate2 seenPointer;
    float seenState = -1;
};

// Notes every node it reaches.
class ReachIterator final : public Iterator {
public:
    explicit ReachIterator(SearchMode mode) : Iterator(mode) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override {
        if (!node)
            return;
        reached.push_back(node);
        descend(system, node, rectangle, mode);
    }
    std::vector<Node*> reached;
};

class ChainNodes : public Framework {
protected:
    void paint(Node& node, EffectPipe root = EffectPipe()) {
        node.iteratePaint(system, system.mode(), system.clipRect(), nullptr, root);
    }
    bool update(Node& node, float step = 0.1f) {
        return node.iterateUpdate(system, system.mode(), system.clipRect(), step);
    }
    bool reaches(Node& node, Node& target, int searchMode) {
        ReachIterator it(searchMode);
        Node* start = &node;
        it.iterate(system, start, system.clipRect(), system.mode());
        return std::find(it.reached.begin(), it.reached.end(), &target) != it.reached.end();
    }
    ProbeNode probe;
};

TEST_F(ChainNodes, AClipNodeClipsItsChainToItsRectangleAndAloneDoesNothing) {
    ClipNode clip;
    paint(clip);
    EXPECT_TRUE(RecordingNode::journal.empty());
    clip.setNextNode(0, &probe);
    paint(clip);
    EXPECT_EQ(probe.seenClip, &system.clipRect());
    clip.setNextNode(0, nullptr);
}

TEST_F(ChainNodes, ACullNodeFadesInOverItsInTimeAndVanishesAtOnceWithOutTimeZero) {
    CullNode cull;
    EXPECT_TRUE(update(cull));
    FloatData shown(1.0f);
    cull.data = &shown;
    cull.inTime = 0.5f;
    cull.setNextNode(0, &probe);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(update(cull));
    EXPECT_NEAR(cull.visibility(), 0.4f, 1e-5f);
    EffectPipe root;
    root.transitionValue = 0.5f;
    paint(cull, root);
    EXPECT_NEAR(probe.seenLink.transitionValue, 0.2f, 1e-5f);
    EXPECT_EQ(probe.seenLink.enableDirection, 1.0f);
    EXPECT_EQ(probe.seenLink.effect, nullptr);
    for (int i = 0; i < 2; ++i)
        update(cull);
    EXPECT_LT(cull.visibility(), 1.0f);
    update(cull);
    EXPECT_EQ(cull.visibility(), 1.0f);

    shown.set(system, 0.0f);
    probe.updates = 0;
    RecordingNode::journal.clear();
    EXPECT_TRUE(update(cull));
    paint(cull);
    EXPECT_EQ(cull.visibility(), 0.0f);
    EXPECT_EQ(probe.updates, 0);
    EXPECT_TRUE(RecordingNode::journal.empty());
    EXPECT_FALSE(reaches(cull, probe, 0));
    cull.setNextNode(0, nullptr);
}

TEST_F(ChainNodes, ADisableNodeFollowsItsDataAndKeepsDisabledChainsOutOfSearches) {
    auto* fresh = new DisableNode();
    fresh->disableData = new FloatData(0.0f);
    auto* node = classCast<DisableNode>(reload(fresh));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->disableData, nullptr);
    EXPECT_FALSE(node->enabled());

    DisableNode inner;
    FloatData innerData(1.0f);
    inner.disableData = &innerData;
    node->setNextNode(0, &inner);
    inner.setNextNode(0, &probe);
    update(*node);
    EXPECT_EQ(node->mode()->state(), Mode::DISABLED);
    EXPECT_EQ(inner.mode()->state(), Mode::DISABLED);  // driven by the one above
    EXPECT_TRUE(inner.enabled());
    EXPECT_FALSE(reaches(*node, probe, 1));
    EXPECT_TRUE(reaches(*node, probe, 0));

    node->disableData->set(system, 1.0f);
    update(*node);
    EXPECT_TRUE(node->enabled());
    EXPECT_GE(probe.seenState, Mode::NORMAL);
    EXPECT_TRUE(reaches(*node, probe, 1));
    node->setNextNode(0, nullptr);
}

TEST_F(ChainNodes, AFocusNodeMovesOnlyTheSetCoordinateAndRestoresThePointerExactly) {
    system.pointerPosition() = {0.1f, 0.3f};
    FloatData x(250.5f);
    FocusNode focus;
    focus.focusX = &x;
    focus.setNextNode(0, &probe);
    update(focus);
    EXPECT_EQ(probe.seenPointer.x, 250.5f);
    EXPECT_EQ(probe.seenPointer.y, 0.3f);
    probe.seenPointer = {};
    paint(focus);
    EXPECT_EQ(probe.seenPointer.x, 250.5f);
    EXPECT_EQ(system.pointerPosition().x, 0.1f);
    EXPECT_EQ(system.pointerPosition().y, 0.3f);
    focus.setNextNode(0, nullptr);
}

TEST_F(ChainNodes, NamingANameNodeTwiceKeepsOneCopy) {
    NameNode node("Page");
    EXPECT_TRUE(node.setName("Main"));
    EXPECT_TRUE(node.setName(node.name()));
    EXPECT_STREQ(node.name(), "Main");
    EXPECT_TRUE(node.setName(nullptr));
    EXPECT_EQ(node.name(), nullptr);
    Node* asNode = &node;
    EXPECT_EQ(classCast<NameNode>(asNode), &node);
}

}  // namespace
}  // namespace quor::vyne::test
