/*
 * Checks how a plain Node passes updates, paints, iterators and events along, and how it treats a
 * loaded next node of the wrong kind. The fixture links three recording nodes, whose shared static
 * journal shows which were reached and in what order. Small Node and Iterator subclasses capture
 * what they are handed, so the tests can compare arguments and addresses directly.
 */
#include "menu/EffectPipe.h"
#include "menu/Iterator.h"
#include "menu/Message.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

using J = std::vector<std::string>;

// a -> b -> c
class Nodes : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        a = make("a");
        b = make("b");
        c = make("c");
        a->setNextNode(0, b);
        // A plain node has one link, so index 7 must reach the same field as index 0; a later test
        // relies on this.
        b->setNextNode(7, c);
        system.firstNode() = a;
    }
    RecordingNode *a = nullptr, *b = nullptr, *c = nullptr;
    Rectangle r;
};

TEST_F(Nodes, AFalseUpdateStopsItsChainAndTheFrame) {
    b->updateAnswer = false;
    // Queues a message before the frame, so the test can see that a stopped update leaves it
    // waiting.
    system.buttonPress(1, 0, 1);
    EXPECT_FALSE(system.update(0.5f));
    // c is absent: b records itself, answers false, and the chain goes no further.
    EXPECT_EQ(RecordingNode::journal, (J{"a update 0.5", "b update 0.5"}));
    EXPECT_EQ(system.messageManager()->queuedCount(), 1) << "messages wait for a frame that gets through";
    b->updateAnswer = true;
    EXPECT_TRUE(c->iterateUpdate(system, system.mode(), r, 0.0f)) << "the last node answers its own update";
}

TEST_F(Nodes, APlainChainPaintsInChainOrder) {
    ASSERT_TRUE(system.paint());
    EXPECT_EQ(RecordingNode::journal, (J{"a paint", "b paint", "c paint"}));
}

TEST_F(Nodes, EveryIndexAddressesTheNextField) {
    EXPECT_EQ(a->nextNodeCount(), 1);
    // Compares addresses, not values, so two separate fields that happen to hold the same node
    // would not pass.
    EXPECT_EQ(&a->nextNode(5), &a->nextNode(0));
    EXPECT_EQ(a->nextNode(5), b);
    EXPECT_EQ(b->next(), c) << "set through index 7";
    EXPECT_EQ(a->nextNodeClassRequirement(3), Node::absoluteClass());
}

// Records the references a node hands it.
class Collect : public Iterator {
public:
    // Keeps the address of the caller's pointer; taking the node by value would lose the link it
    // came from.
    void iterateNext(System&, Node*& node, Rectangle&, Mode&) override { seen.push_back(&node); }
    std::vector<Node**> seen;
};

TEST_F(Nodes, AnIteratorGetsTheReferenceThatLeadsOnEvenWhenEmpty) {
    Collect collect;
    c->iterateIterator(system, system.mode(), r, collect);
    ASSERT_EQ(collect.seen.size(), 1u);
    EXPECT_EQ(*collect.seen[0], nullptr);
    EXPECT_EQ(collect.seen[0], &c->nextNode(0)) << "a reference, so an iterator can replace the node";
}

// Answers every handler with a record of its arguments.
class Dispatch : public Node {
public:
    std::string got;
    bool plain = false;
    using Node::onEvent;
    // The fallback for events without a handler of their own. Overriding this overload alone would
    // hide the four-argument onEvent that the tests call, hence the using declaration.
    bool onEvent(System&, EventData&) override { return plain = true; }
    bool onButtonPress(System&, Rectangle&, Mode&, int b, int i, int n) override { return note("press", b, i, n); }
    bool onButtonRelease(System&, Rectangle&, Mode&, int b, int i) override { return note("release", b, i); }
    bool onButtonReleaseOutside(System&, Rectangle&, Mode&, int b, int i) override { return note("out", b, i); }
    bool onUnicodePress(System&, Rectangle&, Mode&, int c, int i, int n) override { return note("uni", c, i, n); }
    bool onUnicodeRelease(System&, Rectangle&, Mode&, int c, int i) override { return note("unirel", c, i); }
    bool onUnicodeReleaseOutside(System&, Rectangle&, Mode&, int c, int i) override { return note("uniout", c, i); }
    bool onGainFocus(System&, Rectangle&, Mode&) override { return note("gain"); }
    bool onLostFocus(System&, Rectangle&, Mode&) override { return note("lost"); }
    bool onPointerIn(System&, Rectangle&, Mode&) override { return note("in"); }
    bool onPointerOut(System&, Rectangle&, Mode&) override { return note("pout"); }
    bool onPointerMove(System&, Rectangle&, Mode&) override { return note("move"); }
    bool onPointerMoveOutside(System&, Rectangle&, Mode&) override { return note("moveout"); }
    bool onPreShow(System&, Rectangle&, Mode&) override { return note("preshow"); }
    bool onPostShow(System&, Rectangle&, Mode&) override { return note("postshow"); }
    bool onPreHide(System&, Rectangle&, Mode&) override { return note("prehide"); }
    bool onPostHide(System&, Rectangle&, Mode&) override { return note("posthide"); }
    bool onPreWaitShow(System&, Rectangle&, Mode&) override { return note("waitshow"); }
    bool onPreWaitHide(System&, Rectangle&, Mode&) override { return note("waithide"); }
    bool onDisable(System&, Rectangle&, Mode&) override { return note("disable"); }
    bool onEnable(System&, Rectangle&, Mode&) override { return note("enable"); }

private:
    // The default -9 marks an argument the handler was not given, so a release records "release 5
    // 3 -9" where a press has a third number.
    bool note(const char* what, int x = -9, int y = -9, int z = -9) {
        got = std::string(what) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z);
        return true;
    }
};

TEST_F(Nodes, TheDispatcherRoutesEachTypeWithTruncatedArguments) {
    // The event carries index 3 and the floats 5.9 and 2.7. A press handler must see button 5,
    // index 3 and count 2, truncated rather than rounded to 6 and 3.
    const struct {
        int type;
        const char* got;
    } cases[] = {{1, "press 5 3 2"}, {2, "release 5 3 -9"}, {3, "out 5 3 -9"}, {4, "uni 5 3 2"}, {5, "unirel 5 3 -9"},
        {6, "uniout 5 3 -9"}, {7, "gain -9 -9 -9"}, {8, "lost -9 -9 -9"}, {9, "in -9 -9 -9"}, {10, "pout -9 -9 -9"},
        {11, "move -9 -9 -9"}, {12, "moveout -9 -9 -9"}, {13, "preshow -9 -9 -9"}, {14, "postshow -9 -9 -9"},
        {15, "prehide -9 -9 -9"}, {16, "posthide -9 -9 -9"}, {17, "waitshow -9 -9 -9"}, {18, "waithide -9 -9 -9"},
        {20, "disable -9 -9 -9"}, {21, "enable -9 -9 -9"}};
    Mode mode(1, 1, false);
    for (const auto& c : cases) {
        // A fresh node for each type, so a handler that does not run leaves got empty instead of
        // keeping the last record.
        Dispatch node;
        EventData e(c.type, 3, 5.9f, 2.7f, 0);
        EXPECT_TRUE(node.onEvent(system, r, mode, e)) << c.type;
        EXPECT_EQ(node.got, c.got) << c.type;
        EXPECT_FALSE(node.plain) << c.type;
    }
    // Types without a handler go to the fallback overload: 19 is a gap between 18 and 20, and the
    // rest lie outside 1 to 21.
    for (int type : {0, 19, 22, 23, -1}) {
        Dispatch node;
        EventData e(type);
        EXPECT_TRUE(node.onEvent(system, r, mode, e)) << type;
        EXPECT_TRUE(node.plain) << type;
        EXPECT_EQ(node.got, "") << type;
    }
    Node plain;
    EventData quit(EVENT_QUIT);
    EXPECT_FALSE(plain.onEvent(system, r, mode, quit));
}

// Writes itself as a plain Node whose next node is an object of another kind, as a damaged file would.
class ForeignNext : public Node {
public:
    ~ForeignNext() override { delete foreign; }
    // Streams one object in place of Node's own body, without calling the base, so the reader
    // finds a TestNode in the next-node slot.
    bool onStream(System& system, Stream& stream) override {
        return stream.streamObject(system, foreign, "Next node", nullptr);
    }
    Object* foreign = new TestNode();
};

TEST_F(Nodes, ANextNodeOfAnotherKindIsNotKept) {
    system.forget();
    auto* read = classCast<Node>(reload(new ForeignNext()));
    ASSERT_NE(read, nullptr);
    // The record still loads as a node; only the unsuitable link is dropped and reported.
    EXPECT_EQ(read->next(), nullptr);
    EXPECT_TRUE(system.printedContains(
        "Vyne: Error: Loading: class quor::vyne::test::TestNode is not a kind of quor::vyne::Node"));
}

TEST_F(Nodes, ModeSpeedIsThreeTowardsTheTarget) {
    // The first argument is the target and the second the present value, so going from 1 to 3 runs
    // at 3 and from 3 to 1 at -3.
    EXPECT_EQ(Node::modeSpeed(3, 1), 3.0f);
    EXPECT_EQ(Node::modeSpeed(1, 3), -3.0f);
    EXPECT_EQ(Node::modeSpeed(2, 2), 0.0f);
}

}  // namespace
}  // namespace quor::vyne::test
