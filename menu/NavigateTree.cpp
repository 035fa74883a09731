/*
 * Keeps a focus in a tree and moves it. Moving in or out changes mFocus directly, while the
 * sibling moves leave it alone and go through makeCurrent, which picks another current child below
 * it. Running an action always concerns the focus, so a newly picked child has to be entered
 * before its action can run.
 */
#include "menu/NavigateTree.h"

#include "menu/Action.h"
#include "menu/Data.h"
#include "menu/EventData.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(NavigateTree, Tree, "quor::vyne::NavigateTree")

bool NavigateTreeObject::onStream(System& system, Stream& stream) {
    return stream.streamData(system, description, "Description", nullptr) &&
           stream.streamAction(system, action, "Action", nullptr);
}

// The focus is set only after the base has loaded, when root() belongs to the loaded tree.
bool NavigateTree::onLoad(System& system, IStream& stream) {
    if (!Tree::onLoad(system, stream))
        return false;
    mFocus = root();
    return true;
}

// The base runs first and its result is dropped, so an object without a description returns 0 even
// if the base wrote to the buffer.
int NavigateTree::copyDescription(System& system, TreeObject* handle, char* buffer, int size) {
    Tree::copyDescription(system, handle, buffer, size);
    auto* object = static_cast<NavigateTreeObject*>(handle);
    if (!object || !object->description || !buffer || size < 1)
        return 0;
    return object->description->stringCopy(system, buffer, size);
}

// Creating this type here is what makes the static casts to NavigateTreeObject valid.
TreeObject* NavigateTree::createTreeObject(System&, TreeObject* parent, TreeObject* previous, TreeObject* next,
    TreeObject* child) {
    return new NavigateTreeObject(parent, previous, next, child);
}

bool NavigateTree::moveFocusOut() {
    if (!mFocus || !mFocus->parent)
        return false;
    mFocus = mFocus->parent;
    return true;
}

bool NavigateTree::moveFocusIn() {
    if (!mFocus || !mFocus->child)
        return false;
    mFocus = mFocus->child;
    return true;
}

// A null object means there was no such sibling. setFocus receives the child to select; it is not
// setFocusObject, which replaces mFocus.
bool NavigateTree::makeCurrent(TreeObject* object, bool evenWhenCurrent) {
    if (!object || (!evenWhenCurrent && object == child(mFocus)))
        return false;
    setFocus(object);
    return true;
}

bool NavigateTree::moveFocusNext() { return makeCurrent(nextSibling(child(mFocus)), false); }

bool NavigateTree::moveFocusPrevious() { return makeCurrent(previousSibling(child(mFocus)), false); }

bool NavigateTree::moveFocusFirst() { return makeCurrent(firstSibling(child(mFocus)), false); }

bool NavigateTree::moveFocusLast() { return makeCurrent(lastSibling(child(mFocus)), false); }

// For n = 2 among A, B and C the loop steps to B, then C. Past the end the object becomes null and
// is refused. Picking the child that is already current still succeeds.
bool NavigateTree::moveFocusIndex(int n) {
    if (n < 0)
        return false;
    TreeObject* object = firstSibling(child(mFocus));
    for (int i = 0; i < n && object; ++i)
        object = object->nextSibling;
    return makeCurrent(object, true);
}

// The press is made up here, so the action sees the same event whatever triggered the navigation.
bool NavigateTree::callFocusAction(System& system, Rectangle& rect, Mode& mode) {
    auto* focus = static_cast<NavigateTreeObject*>(mFocus);
    if (!focus || !focus->action)
        return false;
    EventData select(EVENT_BUTTON_PRESS, 0, 1, 1, 0);
    return focus->action->onEvent(system, rect, mode, select);
}

}  // namespace quor::vyne
