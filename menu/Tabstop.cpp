/*
 * A press of a direction button or Tab runs a search over the manager's chain, hands the chosen
 * index to onIndexSet and then lets the search's destructor move the pointer. The remembering
 * managers work with that index: hiding reads one back from the pointer position, and showing or
 * gaining focus turns it into a position again. One keeps the index in a member, the other in a
 * Data that is streamed. Only enabled tabstops are counted, so one that is switched on or off
 * shifts the indices after it.
 */
#include "menu/Tabstop.h"

#include "core/MathScalar.h"
#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/Stream.h"
#include "menu/System.h"
#include "menu/TabstopIterators.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(TabstopNode, Node, "quor::vyne::TabstopNode")
VYNE_DEFINE_CLASS(VariableTabstopNode, TabstopNode, "quor::vyne::VariableTabstopNode")
VYNE_DEFINE_CLASS(TabstopManagerNode, Node, "quor::vyne::TabstopManagerNode")
VYNE_DEFINE_CLASS(RememberingTabstopManagerNode, TabstopManagerNode, "quor::vyne::RememberingTabstopManagerNode")
VYNE_DEFINE_CLASS(ExtendedRememberingTabstopManagerNode, TabstopManagerNode,
    "quor::vyne::ExtendedRememberingTabstopManagerNode")

bool TabstopNode::enabledAt(System& system, Node* node, const Rectangle& rectangle, Coordinate2& centre) {
    // Nodes of other classes fail the cast, so a search can ask about any node it visits. centre
    // is written only when the result is true.
    auto* tabstop = classCast<TabstopNode>(node);
    if (!tabstop || !tabstop->isEnabled(system))
        return false;
    centre.x = rectangle.position.x + 0.5f * rectangle.size.x;
    centre.y = rectangle.position.y + 0.5f * rectangle.size.y;
    return true;
}

// Without a variable the tabstop is disabled; otherwise any value but 0, a negative one too,
// enables it.
bool VariableTabstopNode::isEnabled(System& system) { return variable && variable->value(system) != 0.0f; }

bool VariableTabstopNode::onStream(System& system, Stream& stream) {
    return TabstopNode::onStream(system, stream) && stream.streamData(system, variable, "Variable", nullptr);
}

bool TabstopManagerNode::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int, int) {
    if (system.focusLockCount() > 0)
        return false;
    if (button != Button::LEFTWARDS && button != Button::UPWARDS && button != Button::RIGHTWARDS &&
        button != Button::DOWNWARDS && button != Button::TAB)
        return false;
    // The pointer moves in the destructor of search, so onIndexSet still runs with the old
    // position. Tab leaves the chosen index at -1, as does a direction with no tabstop in it; the
    // press counts as handled either way.
    TabstopIterator search(system, system.pointerPosition(), button);
    search.iterate(system, nextNode(0), rectangle, mode);
    onIndexSet(system, search.chosenIndex());
    return true;
}

Coordinate2 TabstopManagerNode::coordinateOf(System& system, Rectangle& rectangle, Mode& mode, int index) {
    FindTabstopIndexCoordinateIterator find(index, system.pointerPosition());
    find.iterate(system, nextNode(0), rectangle, mode);
    return find.found();
}

int TabstopManagerNode::indexAtPointer(System& system, Rectangle& rectangle, Mode& mode) {
    FindTabstopCoordinateIndexIterator find(system.pointerPosition());
    find.iterate(system, nextNode(0), rectangle, mode);
    return find.index();
}

bool RememberingTabstopManagerNode::onGainFocus(System& system, Rectangle& rectangle, Mode& mode) {
    // An index past the last enabled tabstop leaves the pointer where it is, and a remembered -1
    // is taken as 0.
    system.pointerPosition() = coordinateOf(system, rectangle, mode, mIndex);
    return false;
}

bool RememberingTabstopManagerNode::onPreShow(System& system, Rectangle& rectangle, Mode& mode) {
    // mShown lets the pointer be placed once per showing: repeated calls do nothing until
    // onPreHide resets it.
    if (mShown)
        return false;
    mShown = true;
    return onGainFocus(system, rectangle, mode);
}

bool RememberingTabstopManagerNode::onPreHide(System& system, Rectangle& rectangle, Mode& mode) {
    if (!mShown)
        return false;
    mShown = false;
    // Read from the pointer and not from the last search, so a move made by Tab, which reports no
    // index, is remembered too.
    mIndex = indexAtPointer(system, rectangle, mode);
    return false;
}

void RememberingTabstopManagerNode::onIndexSet(System&, int index) {
    // -1 says that the search chose no index, and the earlier one is kept.
    if (index != -1)
        mIndex = index;
}

bool ExtendedRememberingTabstopManagerNode::onGainFocus(System& system, Rectangle& rectangle, Mode& mode) {
    if (indexData)
        system.pointerPosition() = coordinateOf(system, rectangle, mode, tal2::truncToInt(indexData->value(system)));
    return false;
}

bool ExtendedRememberingTabstopManagerNode::onPreShow(System& system, Rectangle& rectangle, Mode& mode) {
    if (mShown)
        return false;
    mShown = true;
    return onGainFocus(system, rectangle, mode);
}

bool ExtendedRememberingTabstopManagerNode::onPreHide(System& system, Rectangle& rectangle, Mode& mode) {
    if (!mShown)
        return false;
    mShown = false;
    // For a chain without enabled tabstops this stores -1, which coordinateOf later takes as 0.
    if (indexData)
        indexData->set(system, static_cast<float>(indexAtPointer(system, rectangle, mode)));
    return false;
}

void ExtendedRememberingTabstopManagerNode::onIndexSet(System& system, int index) {
    if (indexData && index != -1)
        indexData->set(system, static_cast<float>(index));
}

bool ExtendedRememberingTabstopManagerNode::onStream(System& system, Stream& stream) {
    return TabstopManagerNode::onStream(system, stream) && stream.streamData(system, indexData, "Index", nullptr);
}

void registerTabstopClasses() {
    TabstopManagerNode::absoluteClass();
    TabstopNode::absoluteClass();
    ExtendedRememberingTabstopManagerNode::absoluteClass();
    RememberingTabstopManagerNode::absoluteClass();
    VariableTabstopNode::absoluteClass();
}

}  // namespace quor::vyne
