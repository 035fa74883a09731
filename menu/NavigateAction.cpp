/*
 * Turns an event into a move on a navigate tree. The base onEvent checks the kind of tree and
 * calls the virtual navigate, where each action makes one or two calls on the tree. The actions
 * keep no position of their own: the focus lives in the tree, so several actions sharing a tree
 * continue from where the last one left it.
 */
#include "menu/NavigateAction.h"

#include "menu/NavigateTree.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(NavigateAction, Action, "quor::vyne::NavigateAction")
VYNE_DEFINE_CLASS(NavigateNextSiblingAction, NavigateAction, "quor::vyne::NavigateNextSiblingAction")
VYNE_DEFINE_CLASS(NavigatePreviousSiblingAction, NavigateAction, "quor::vyne::NavigatePreviousSiblingAction")
VYNE_DEFINE_CLASS(NavigateFirstSiblingAction, NavigateAction, "quor::vyne::NavigateFirstSiblingAction")
VYNE_DEFINE_CLASS(NavigateLastSiblingAction, NavigateAction, "quor::vyne::NavigateLastSiblingAction")
VYNE_DEFINE_CLASS(NavigateSiblingIndexAction, NavigateAction, "quor::vyne::NavigateSiblingIndexAction")
VYNE_DEFINE_CLASS(NavigateParentAction, NavigateAction, "quor::vyne::NavigateParentAction")
VYNE_DEFINE_CLASS(NavigateChildAction, NavigateAction, "quor::vyne::NavigateChildAction")
VYNE_DEFINE_CLASS(NavigateRunAction, NavigateAction, "quor::vyne::NavigateRunAction")
VYNE_DEFINE_CLASS(NavigateRunAndChildAction, NavigateAction, "quor::vyne::NavigateRunAndChildAction")
VYNE_DEFINE_CLASS(NavigateChildAndRunAction, NavigateAction, "quor::vyne::NavigateChildAndRunAction")
VYNE_DEFINE_CLASS(NavigateParentAndRunAction, NavigateAction, "quor::vyne::NavigateParentAndRunAction")

bool NavigateAction::onEvent(System& system, Rectangle& rect, Mode& mode, EventData&) {
    // The local variable hides the method of the same name, hence this->. The answer is false
    // whether or not anything moved or ran.
    if (auto* navigate = classCast<NavigateTree>(tree))
        this->navigate(system, *navigate, rect, mode);
    return false;
}

// No class is given for the tree here, so another kind can be set; the cast in onEvent sorts that
// out.
bool NavigateAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamTree(system, tree, "Action tree", nullptr);
}

// With no next sibling the tree stays as it is, and the refusal is dropped here.
void NavigateNextSiblingAction::navigate(System&, NavigateTree& tree, Rectangle&, Mode&) { tree.moveFocusNext(); }

void NavigatePreviousSiblingAction::navigate(System&, NavigateTree& tree, Rectangle&, Mode&) {
    tree.moveFocusPrevious();
}

void NavigateFirstSiblingAction::navigate(System&, NavigateTree& tree, Rectangle&, Mode&) { tree.moveFocusFirst(); }

void NavigateLastSiblingAction::navigate(System&, NavigateTree& tree, Rectangle&, Mode&) { tree.moveFocusLast(); }

// The index counts from 0, so 2 picks C among A, B and C. A negative index or one past the last
// sibling changes nothing.
void NavigateSiblingIndexAction::navigate(System&, NavigateTree& tree, Rectangle&, Mode&) {
    tree.moveFocusIndex(index);
}

// The index comes after the base fields in the stream and is not reached if they fail.
bool NavigateSiblingIndexAction::onStream(System& system, Stream& stream) {
    return NavigateAction::onStream(system, stream) && stream.streamInt(index, "Index");
}

// At the root there is no parent and the focus stays.
void NavigateParentAction::navigate(System&, NavigateTree& tree, Rectangle&, Mode&) { tree.moveFocusOut(); }

void NavigateChildAction::navigate(System&, NavigateTree& tree, Rectangle&, Mode&) { tree.moveFocusIn(); }

// Runs the action of the focus itself, not that of its current child.
void NavigateRunAction::navigate(System& system, NavigateTree& tree, Rectangle& rect, Mode& mode) {
    tree.callFocusAction(system, rect, mode);
}

// The action runs while the focus is still on the old entry. The step in follows whatever the
// action answered, and starts from wherever the action left the focus.
void NavigateRunAndChildAction::navigate(System& system, NavigateTree& tree, Rectangle& rect, Mode& mode) {
    tree.callFocusAction(system, rect, mode);
    tree.moveFocusIn();
}

// The move comes first, so the action run is the child's. On an entry without children nothing
// runs, which keeps its own action from being run in the child's place.
void NavigateChildAndRunAction::navigate(System& system, NavigateTree& tree, Rectangle& rect, Mode& mode) {
    if (tree.moveFocusIn())
        tree.callFocusAction(system, rect, mode);
}

// The same order going up: at the root the move fails and no action runs.
void NavigateParentAndRunAction::navigate(System& system, NavigateTree& tree, Rectangle& rect, Mode& mode) {
    if (tree.moveFocusOut())
        tree.callFocusAction(system, rect, mode);
}

// Names the same classes as the definitions at the top; a new action belongs in both lists.
void registerNavigateActionClasses() {
    NavigateAction::absoluteClass();
    NavigateNextSiblingAction::absoluteClass();
    NavigatePreviousSiblingAction::absoluteClass();
    NavigateFirstSiblingAction::absoluteClass();
    NavigateLastSiblingAction::absoluteClass();
    NavigateSiblingIndexAction::absoluteClass();
    NavigateParentAction::absoluteClass();
    NavigateChildAction::absoluteClass();
    NavigateRunAction::absoluteClass();
    NavigateRunAndChildAction::absoluteClass();
    NavigateChildAndRunAction::absoluteClass();
    NavigateParentAndRunAction::absoluteClass();
}

}  // namespace quor::vyne
