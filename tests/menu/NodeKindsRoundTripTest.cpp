/*
 * Builds a page holding a chain of 29 nodes, saves it, loads the files into a second system and
 * saves again, expecting identical files. The fixture's build makes the objects and registers the
 * three named ones, page, path and stack; the test then drives both systems. A field that is
 * written but read back wrongly changes the second save, which is where the extreme and unusual
 * values matter. A new node kind goes into build, and the count in the test must rise with it.
 */
#include "menu/ActionNode.h"
#include "menu/Action.h"
#include "menu/ChainNodes.h"
#include "menu/ClipEffect.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/Event.h"
#include "menu/MotionEffect.h"
#include "menu/PathNode.h"
#include "menu/Tabstop.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

class NodeKinds : public Framework {
protected:
    // A chain of one node of every kind here under a named path node, each with awkward values, the
    // effects and data unnamed and so owned by what holds them.
    static Node* build(RecordingSystem& s) {
        auto* page = new NameNode("Pages/Page");
        // EXPECT rather than ASSERT, because the ASSERT macros return void and cannot be used in a
        // function that returns a Node pointer.
        EXPECT_NE(s.registerObject(page, nullptr), nullptr);
        // Points at the empty link at the end of the chain, so append needs no special case for
        // the first node and no walk to the end.
        Node** tail = &page->nextNode(0);
        // Fills the last link, then moves tail to the new node's own link. It returns the base
        // type, so callers that set fields cast back to the kind they have just made.
        auto append = [&tail](Node* node) {
            *tail = node;
            tail = &node->nextNode(0);
            return node;
        };
        auto* plain = static_cast<ActionNode*>(append(new ActionNode()));
        plain->action = new RemoveEventAction();
        auto* ifElse = static_cast<IfElseEventActionNode*>(append(new IfElseEventActionNode()));
        ifElse->variable = new FloatData(-0.5f);
        ifElse->elseAction = new Action();
        ifElse->event = new AnyKeyEvent();
        static_cast<CullEventActionNode*>(append(new CullEventActionNode()))->event = new TypeEvent();
        static_cast<CullVariableActionNode*>(append(new CullVariableActionNode()))->variable = new IntData(-7);
        auto* both = static_cast<CullVariableAndEventActionNode*>(append(new CullVariableAndEventActionNode()));
        both->variable = new BoolData(true);
        both->event = new ButtonEvent();
        static_cast<TimeoutActionNode*>(append(new TimeoutActionNode()))->timeout = -1e30f;
        auto* idle = static_cast<CullEventTimeoutActionNode*>(append(new CullEventTimeoutActionNode()));
        idle->timeout = 0.1f;
        auto* old = static_cast<CullActionNode*>(append(new CullActionNode()));
        old->eventType = 255;
        // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has
        // no direct literal.
        old->eventValue = -2147483647 - 1;

        auto* color = new ColorEffect(0.1f, -2, 3e38f, 0);
        static_cast<EffectNode*>(append(new EffectNode(color)));
        auto* variable = static_cast<VariableEffectNode*>(append(new VariableEffectNode(new AlphaFadeEffect())));
        variable->variable = new FloatData(0.25f);
        append(new TransitionalEffectNode(new MultiplyColorEffect(1, 0.5f, 0.5f, 0.5f)));
        append(new ShowEffectNode());
        auto* corners = new VertexColorEffect();
        // Negative zero equals zero in a float comparison but has other bits, so only the byte
        // comparison of the files shows whether the sign was kept.
        corners->cornerColors[3].alpha = -0.0f;
        append(new TransitionalShowEffectNode(corners));
        append(new TransitionalHideEffectNode(new MultiplyVertexColorEffect()));
        auto* move = new MoveEffect();
        move->length = new FloatData(100);
        move->direction = new FloatData(-3.14159f);
        append(new FocusEffectNode(move));
        append(new NotFocusEffectNode(new SinMoveEffect()));
        append(new NormalToFocusEffectNode(new RotateEffect(new FloatData(1.5f), nullptr)));
        auto* around = new RotateAroundCoordinateEffect();
        around->y = new IntData(-300);
        auto* extendedNormal =
            static_cast<ExtendedNormalToFocusEffectNode*>(append(new ExtendedNormalToFocusEffectNode(around)));
        // The minimum is above the maximum, so swapping or clamping them on load would change the
        // second save.
        extendedNormal->minimum = 1;
        extendedNormal->maximum = -1;
        auto* clip = new ClipEffect();
        clip->clipRectangle = {{-1, 2}, {1e9f, 0}, 0};
        append(new FocusToPressedEffectNode(clip));
        auto* wipe = new MoveClipEffect();
        wipe->moveLength = 100;
        wipe->moveDirection = 1.5f;
        auto* split = new SplitEffect();
        split->effect1 = wipe;
        split->effect2 = new BlendFuncEffect();
        auto* extendedPressed =
            static_cast<ExtendedFocusToPressedEffectNode*>(append(new ExtendedFocusToPressedEffectNode(split)));
        extendedPressed->maximum = 0.5f;

        append(new ClipNode());
        auto* cull = static_cast<CullNode*>(append(new CullNode()));
        cull->data = new FloatData(0);
        cull->inTime = 0.5f;
        cull->outTime = -0.25f;
        static_cast<DisableNode*>(append(new DisableNode()))->disableData = new IntData(0);
        static_cast<FocusNode*>(append(new FocusNode()))->focusY = new FloatData(-1);
        append(new TabstopManagerNode());
        append(new RememberingTabstopManagerNode());
        static_cast<ExtendedRememberingTabstopManagerNode*>(append(new ExtendedRememberingTabstopManagerNode()))
            ->indexData = new IntData(2);
        append(new TabstopNode());
        static_cast<VariableTabstopNode*>(append(new VariableTabstopNode()))->variable = new FloatData(0);

        auto* path = new PathNode();
        path->setName("Path");
        EXPECT_NE(s.registerObject(path, nullptr), nullptr);
        path->setNextNode(0, page);
        // Nothing links to the stack node, so loading the path does not bring it in and the test
        // loads it by its own name.
        auto* stack = new StackPathNode();
        stack->setName("Stack");
        EXPECT_NE(s.registerObject(stack, nullptr), nullptr);
        return path;
    }
};

TEST_F(NodeKinds, AMenuOfEveryNodeAndEffectKindSavesLoadsAndSavesAgainToTheSameBytes) {
    RecordingSystem first;
    build(first);
    ASSERT_TRUE(first.saveNamedObjects());
    ASSERT_EQ(first.files.count("Path"), 1u);
    ASSERT_EQ(first.files.count("Pages/Page"), 1u);

    RecordingSystem second;
    second.files = first.files;
    ASSERT_TRUE(second.load("Path", nullptr));
    ASSERT_TRUE(second.load("Stack", nullptr));
    auto* path = classCast<PathNode>(second.findNamedObject("Path"));
    ASSERT_NE(path, nullptr);
    // The page is not loaded by name in this test; it comes in through the path's reference to it.
    auto* page = classCast<NameNode>(path->next());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(path->destination(), page);
    int kinds = 0;
    // Counts 8 action nodes, 12 effect nodes and the 9 nodes from ClipNode on: 8 + 12 + 9 = 29. A
    // link lost in loading would cut the chain and lower the count.
    for (Node* n = page->next(); n; n = n->next())
        ++kinds;
    EXPECT_EQ(kinds, 29);
    EXPECT_TRUE(second.printedContains("Vyne: DEPRECATED: CullActionNode"));

    const auto saved = first.files;
    // Emptied first, so that files left from the copy cannot make the comparison pass.
    second.files.clear();
    ASSERT_TRUE(second.saveNamedObjects());
    EXPECT_EQ(second.files, saved);
}

}  // namespace
}  // namespace quor::vyne::test
