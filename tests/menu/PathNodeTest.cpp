/*
 * Drives a path node through moves between pages and reads events, paint order and fade from what
 * the recording nodes keep. setPath only requests a move; later updates carry it out, by default
 * in steps of 0.25 seconds, so the order is setPath, updateOnce, then paintOnce where painting
 * matters. The numbers in the expected lines are event types: 13 and 14 come before and after
 * showing, 15 and 16 before and after hiding, and 17 and 18 before the waits to show and to hide.
 */
#include <algorithm>

#include "menu/EffectPipe.h"
#include "menu/NameNode.h"
#include "menu/PathNode.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Keeps the transition value of its last paint.
class FadeProbe : public RecordingNode {
public:
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override {
        RecordingNode::onPaint(system, mode, rectangle, clip, pipe);
        transition = pipe.transitionValue;
    }
    float transition = -1;
};

// Two pages, each a name node over a recording leaf, under a path node showing the first.
class PathNodes : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        first.setNextNode(0, &firstLeaf);
        second.setNextNode(0, &secondLeaf);
        firstLeaf.tag = "first";
        secondLeaf.tag = "second";
        path.setNextNode(0, &first);
    }
    void TearDown() override {
        // The nodes are members of the fixture, so the links between them are cut before the base
        // class tears down.
        first.setNextNode(0, nullptr);
        second.setNextNode(0, nullptr);
        path.setNextNode(0, nullptr);
        Framework::TearDown();
    }
    std::vector<std::string> updateOnce(float step = 0.25f) {
        // All recording nodes share the journal, so it is emptied to return only what this update
        // adds.
        RecordingNode::journal.clear();
        path.iterateUpdate(system, outer, system.clipRect(), step);
        std::vector<std::string> events;
        // Leaves out the update lines, so tests compare only the events and their order.
        for (const std::string& line : RecordingNode::journal)
            if (line.find(" event ") != std::string::npos)
                events.push_back(line);
        return events;
    }
    std::vector<std::string> paintOnce() {
        RecordingNode::journal.clear();
        EffectPipe root;
        path.iteratePaint(system, system.mode(), system.clipRect(), nullptr, root);
        return RecordingNode::journal;
    }

    Mode outer{Mode::NORMAL, Mode::NORMAL, false};  // no pointer inside: no focus events
    NameNode first{"First"}, second{"Second"};
    RecordingNode firstLeaf;
    FadeProbe secondLeaf;
    PathNode path;
};

using Lines = std::vector<std::string>;

TEST_F(PathNodes, TheFirstUpdateShowsTheCurrentNodeOnly) { EXPECT_EQ(updateOnce(), Lines{"first event 14"}); }

TEST_F(PathNodes, SettingThePresentDestinationChangesNothing) {
    ASSERT_TRUE(path.setPath(&second, 1, 2, 3, 4, false));
    const PathNode::Phase in = path.inPhase(), out = path.outPhase();
    // Same destination with other times and the opposite order flag: the call succeeds, but the
    // move under way keeps its values.
    ASSERT_TRUE(path.setPath(&second, 0, 0, 0, 0, true));
    EXPECT_EQ(path.inPhase().rate, in.rate);
    EXPECT_EQ(path.inPhase().waitRate, in.waitRate);
    EXPECT_EQ(path.outPhase().rate, out.rate);
    EXPECT_EQ(path.outPhase().waitRate, out.waitRate);
    EXPECT_FALSE(path.paintOrder());
}

TEST_F(PathNodes, AMoveWithoutDurationsEndsInOneUpdate) {
    updateOnce();
    path.setPath(&second, 0, 0, 0, 0, true);
    // The old page finishes hiding before the new one begins to show.
    EXPECT_EQ(updateOnce(), (Lines{"first event 18", "first event 15", "first event 16", "second event 17",
                                "second event 13", "second event 14"}));
    EXPECT_EQ(path.outgoing(), nullptr);
    EXPECT_EQ(path.next(), &second);
}

TEST_F(PathNodes, TheIncomingNodeWaitsUnpaintedThenFadesIn) {
    updateOnce();
    // The arguments after the page are in time, out time, in wait, out wait and whether the
    // outgoing page paints first. Here the second page waits 0.5 seconds and then fades in over 1
    // second.
    path.setPath(&second, 1.0f, 0, 0.5f, 0, true);
    const Lines firstUpdate = updateOnce();
    EXPECT_NE(std::find(firstUpdate.begin(), firstUpdate.end(), "second event 17"), firstUpdate.end());
    EXPECT_EQ(std::count(firstUpdate.begin(), firstUpdate.end(), "second event 13"), 0);
    Lines painted = paintOnce();
    EXPECT_EQ(std::count(painted.begin(), painted.end(), "second paint"), 0);
    EXPECT_EQ(updateOnce(), Lines{"second event 13"});  // 0.5 s waited
    float last = 0.0f;
    // Three steps of 0.25 cover 0.75 of the one-second fade, so the value must rise each time yet
    // stay below 1; the fourth step completes it and brings event 14.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(updateOnce().empty());
        paintOnce();
        EXPECT_GT(secondLeaf.transition, last);
        EXPECT_LT(secondLeaf.transition, 1.0f);
        last = secondLeaf.transition;
    }
    EXPECT_EQ(updateOnce(), Lines{"second event 14"});
}

TEST_F(PathNodes, ANewDestinationFinishesTheStillHidingNodeFirst) {
    NameNode third("Third");
    RecordingNode thirdLeaf;
    thirdLeaf.tag = "third";
    third.setNextNode(0, &thirdLeaf);
    updateOnce();
    path.setPath(&second, 0, 0, 0, 10.0f, true);  // the first node waits ten seconds before it hides
    updateOnce();
    ASSERT_EQ(path.outgoing(), &first);
    path.setPath(&third, 0, 0, 0, 0, true);
    // The first page was still waiting to hide, so its remaining events, 15 and 16, must come
    // before those of the new move.
    const Lines events = updateOnce();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "first event 15");
    EXPECT_EQ(events[1], "first event 16");
    EXPECT_TRUE(system.printedContains("onPreHide cleanup"));
    EXPECT_EQ(path.next(), &third);
    third.setNextNode(0, nullptr);
}

TEST_F(PathNodes, LeavingForNoneSendsNoShowEvents) {
    updateOnce();
    path.setPath(nullptr, 0, 0, 0, 0, true);
    // Only the old page has events, as there is no new page to receive 17, 13 and 14.
    EXPECT_EQ(updateOnce(), (Lines{"first event 18", "first event 15", "first event 16"}));
    EXPECT_EQ(path.next(), nullptr);
}

TEST_F(PathNodes, ThePaintOrderFlagPutsTheOutgoingChainBeneathOrOver) {
    for (bool outgoingFirst : {true, false}) {
        // Starts over from the first page, since the turn before left a move half done.
        path.setNextNode(0, &first);
        updateOnce();
        // One second each way, so after a single 0.25 step both pages are still painted and can be
        // compared.
        path.setPath(&second, 1.0f, 1.0f, 0, 0, outgoingFirst);
        updateOnce();
        const Lines painted = paintOnce();
        const auto outgoing = std::find(painted.begin(), painted.end(), "first paint");
        const auto incoming = std::find(painted.begin(), painted.end(), "second paint");
        ASSERT_NE(outgoing, painted.end());
        ASSERT_NE(incoming, painted.end());
        // The chain with the earlier journal line was painted first and so lies beneath.
        EXPECT_EQ(outgoing < incoming, outgoingFirst);
    }
}

TEST_F(PathNodes, TheStackPushesOnceAndGoesBackToTheOlderEntry) {
    NameNode third("Third");
    StackPathNode stack;
    stack.setNextNode(0, &first);
    EXPECT_FALSE(stack.removePath(0, 0, 0, 0, true, 1));
    // What is pushed is the page being left. The first page goes on once; leaving it for the
    // second adds nothing because it is already on top, and leaving the second for the third makes
    // two entries.
    EXPECT_TRUE(stack.insertPath(system, &first, 0, 0, 0, 0, true));
    EXPECT_TRUE(stack.insertPath(system, &first, 0, 0, 0, 0, true));
    EXPECT_EQ(stack.stackSize(), 1);
    EXPECT_TRUE(stack.insertPath(system, &second, 0, 0, 0, 0, true));
    EXPECT_EQ(stack.stackSize(), 1);
    EXPECT_TRUE(stack.insertPath(system, &third, 0, 0, 0, 0, true));
    EXPECT_EQ(stack.stackSize(), 2);
    EXPECT_FALSE(stack.removePath(0, 0, 0, 0, true, 0));
    // Asking for 3 steps with 2 entries goes back to the oldest and empties the stack, while 0
    // steps is refused.
    EXPECT_TRUE(stack.removePath(0, 0, 0, 0, true, 3));
    EXPECT_EQ(stack.stackSize(), 0);
    EXPECT_EQ(stack.destination(), &first);
    stack.setNextNode(0, nullptr);
}

}  // namespace
}  // namespace quor::vyne::test
