/*
 * Builds a page of widgets and actions in one system, saves it, loads it in a second system and
 * checks that saving again gives the same bytes. The page is one long chain of nodes, filled
 * through a moving tail pointer, with the actions wrapped in nodes that filter out events. The
 * tree, the stack and the target are registered under names, and the page refers to them. A field
 * dropped by the load would fall back to its default and change the second save, which is why the
 * values are unusual ones.
 */
#include <cmath>
#include <initializer_list>

#include "menu/ActionNode.h"
#include "menu/Button.h"
#include "menu/Event.h"

#include "menu/EditNode.h"
#include "menu/FocusAction.h"
#include "menu/NameNode.h"
#include "menu/NavigateAction.h"
#include "menu/NavigateTree.h"
#include "menu/NavigateViewNode.h"
#include "menu/PathAction.h"
#include "menu/PathNode.h"
#include "menu/SliderNode.h"
#include "menu/SplitNode.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// A page holding one node of each of these kinds and an action node per action kind, every field away from
// its default; the data unnamed and so owned by what holds them.
class WidgetKinds : public Framework {
protected:
    template <class T>
    static T* append(Node**& tail, T* node) {
        *tail = node;
        tail = &node->nextNode(0);
        return node;
    }
    // Behind a filter no event passes: showing the page on load must not run the actions.
    static Node* actionNode(Action* action) {
        auto* node = new CullEventActionNode();
        node->event = new ButtonEvent();
        static_cast<ButtonEvent*>(node->event)->setButton(Button::LAST);
        node->action = action;
        return node;
    }
    static void build(RecordingSystem& s) {
        // Named and registered before use, since the view and the actions below point at the tree,
        // the stack and the target without owning them.
        auto* tree = new NavigateTree();
        tree->setName("Tree");
        EXPECT_NE(s.registerObject(tree, nullptr), nullptr);
        auto* stack = new StackPathNode();
        stack->setName("Stack");
        EXPECT_NE(s.registerObject(stack, nullptr), nullptr);
        auto* target = new NameNode("Target");
        EXPECT_NE(s.registerObject(target, nullptr), nullptr);
        auto* page = new NameNode("Widgets");
        EXPECT_NE(s.registerObject(page, nullptr), nullptr);
        Node** tail = &page->nextNode(0);

        auto* slider = append(tail, new SliderNode());
        // Numbers that are easy to lose in saving: one very small, one close to the largest float,
        // and a negative zero that compares equal to zero and differs only in its sign.
        slider->minimumValue = -1e-30f;
        slider->maximumValue = 3e38f;
        slider->numberVisible = -0.0f;
        slider->data = new FloatData(0.1f);
        slider->cursorNode = new TabstopNode();
        append(tail, new SplitNode())->splitNode = new TabstopNode();
        auto* sticky = append(tail, new StickyNode());
        sticky->variable = new IntData(-7);
        // An integer literal given to float data, next to integer data in the same node: the two
        // must come back as their own kinds.
        sticky->data = new FloatData(2);
        // The three kinds are set up through their common base, so the saved class has to come
        // from the object itself and not from the pointer's type.
        for (TransformNode* t :
            std::initializer_list<TransformNode*>{new TransformNode(), new WindowNode(), new DragWindowNode()}) {
            append(tail, t);
            t->position() = {-0.5f, 1e9f};
            t->size() = {0, -3};
            t->transformedNode = new TabstopNode();
        }
        append(tail, new TranslateNode())->yData = new FloatData(-2.5f);
        append(tail, new ZoomNode())->zData = new IntData(4);
        auto* edit = append(tail, new EditNode());
        edit->font = s.fontHandle("Mono Bold");
        // A byte outside ASCII and embedded quotes test how strings are written. The space after
        // \xe9 also ends the hex escape.
        edit->textData = new StringData("caf\xe9 \"quoted\"");
        edit->maxCharacters = 12;
        auto* view = append(tail, new NavigateViewNode());
        view->tree = tree;
        view->font = s.fontHandle("Mono Bold");

        // Created through their runtime classes. The cast holds because each of the three is a
        // NavigateAction or derives from it.
        for (RuntimeClass* kind : {NavigateNextSiblingAction::absoluteClass(),
                 NavigateParentAndRunAction::absoluteClass(), NavigateAction::absoluteClass()}) {
            auto* navigate = static_cast<NavigateAction*>(kind->create());
            navigate->tree = tree;
            append(tail, actionNode(navigate));
        }
        auto* index = new NavigateSiblingIndexAction();
        // The smallest int, written as a subtraction because 2147483648 does not fit in an int and
        // so cannot simply be negated.
        index->index = -2147483647 - 1;
        append(tail, actionNode(index));
        auto* focus = new SetFocusAction();
        focus->y = new FloatData(-1);
        append(tail, actionNode(focus));
        auto* tabstop = new SetTabstopAction();
        tabstop->tabstopIndex = new FloatData(2.5f);
        append(tail, actionNode(tabstop));
        auto* set = new SetPathAction(stack, target);
        set->outWaitTime = 0.25f;
        set->paintOutOverIn = true;
        append(tail, actionNode(set));
        auto* push = new PushPathAction(stack, target);
        push->inTime = -1;
        append(tail, actionNode(push));
        auto* pop = new PopPathAction(stack);
        // Too small to survive a format with a few fixed decimals.
        pop->inWaitTime = 1e-7f;
        append(tail, actionNode(pop));

        auto* copy = new SetVariableAction();
        copy->variable = new FloatData(1);
        copy->data = new IntData(2);
        append(tail, actionNode(copy));
        // Its source data stays unset, and the toggle after it gets no variable at all, so empty
        // references are saved too.
        auto* text = new SetStringAction();
        text->variable = new StringData("");
        append(tail, actionNode(text));
        append(tail, actionNode(new ToggleVariableAction()));
        auto* modify = new ModifyVariableAction();
        modify->modifyValue = -1;
        modify->limitValue = 0.3f;
        append(tail, actionNode(modify));
        auto* soft = new SetVariableSoftAction();
        soft->speed = 0.001f;
        append(tail, actionNode(soft));
        auto* sine = new SetVariableSineAction();
        sine->brakingDistance = 4;
        append(tail, actionNode(sine));
        append(tail, actionNode(new SetVariableSinusAction()));
        auto* array = new SetVariableArrayAction();
        // NaN is unequal even to itself, so only a comparison of the saved bytes can show that it
        // came through.
        array->index = new FloatData(NAN);
        append(tail, actionNode(array));
    }
};

TEST_F(WidgetKinds, APageOfEveryWidgetAndActionKindSavesLoadsAndSavesAgainToTheSameBytes) {
    RecordingSystem first;
    build(first);
    ASSERT_TRUE(first.saveNamedObjects());

    RecordingSystem second;
    // The saved files are all that passes from one system to the other; no object is shared.
    second.files = first.files;
    ASSERT_TRUE(second.load("Widgets", nullptr));
    auto* page = classCast<NameNode>(second.findNamedObject("Widgets"));
    ASSERT_NE(page, nullptr);
    // The slider was appended first, so it follows the page node directly.
    auto* slider = classCast<SliderNode>(page->next());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximumValue, 3e38f);
    // An equality check would accept plain zero here, so the sign bit is tested.
    EXPECT_TRUE(std::signbit(slider->numberVisible));
    EXPECT_NE(classCast<TabstopNode>(slider->cursorNode), nullptr);
    int kinds = 0;
    for (Node* n = page->next(); n; n = n->next())
        ++kinds;
    // Ten widget nodes and 17 action nodes. Appending a node in build() changes this count.
    EXPECT_EQ(kinds, 27);
    // Read from the second system, so it is loading that must have printed the warning.
    EXPECT_TRUE(second.printedContains(
        "Vyne: Warning: DEPRECATED, SetVariableSinusAction should be replaced with SetVariableSineAction"));

    expectSavesTheSame(second, first.files);
}

}  // namespace
}  // namespace quor::vyne::test
