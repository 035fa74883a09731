/*
 * Both handlers end in a pointerMove. One takes its coordinates from data, the other from a walk
 * that counts tabstops down and keeps the centre of the one it lands on. That walk covers the menu
 * from the first node, and its result takes effect only when the iterator is destroyed.
 */
#include "menu/FocusAction.h"

#include "core/MathScalar.h"
#include "menu/Data.h"
#include "menu/Node.h"
#include "menu/Stream.h"
#include "menu/System.h"
#include "menu/Tabstop.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(SetFocusAction, Action, "quor::vyne::SetFocusAction")
VYNE_DEFINE_CLASS(SetTabstopAction, Action, "quor::vyne::SetTabstopAction")

bool SetFocusAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    const Coordinate2 pointer = system.pointerPosition();
    // A coordinate without data keeps the pointer's present value, so an action can move along one
    // axis alone.
    system.pointerMove(x ? x->value(system) : pointer.x, y ? y->value(system) : pointer.y);
    return false;
}

bool SetFocusAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, x, "x", nullptr) &&
           stream.streamData(system, y, "y", nullptr);
}

bool SetTabstopAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    // Saturating: a NaN index is 0 and an infinite one lies past every tabstop.
    const int n = tabstopIndex ? tal2::truncToInt(tabstopIndex->value(system)) : 0;
    TabstopIndexIterator find(system, n);
    // The pointer has not moved yet when this returns; the move comes as find leaves scope.
    find.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    return false;
}

bool SetTabstopAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, tabstopIndex, "Tabstop index", nullptr);
}

// Index 0 starts the count at 1 and stops at the first tabstop; index 2 starts at 3. A negative
// index starts at 0, which finds nothing. 1LL widens the sum so that the largest int does not
// overflow.
TabstopIndexIterator::TabstopIndexIterator(System& system, int index)
    : Iterator(1), mSystem(system), mRemaining(index < 0 ? 0 : index + 1LL), mFound(system.pointerPosition()) {}

TabstopIndexIterator::~TabstopIndexIterator() { mSystem.pointerMove(mFound.x, mFound.y); }

void TabstopIndexIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node || mRemaining == 0)
        return;
    // A tabstop that is not the one sought is still descended into, so tabstops nested in it count
    // after it.
    if (classCast<TabstopNode>(node) && --mRemaining == 0) {
        mFound.x = rectangle.position.x + 0.5f * rectangle.size.x;
        mFound.y = rectangle.position.y + 0.5f * rectangle.size.y;
        return;
    }
    descend(system, node, rectangle, mode);
}

void registerFocusActionClasses() {
    SetFocusAction::absoluteClass();
    SetTabstopAction::absoluteClass();
}

}  // namespace quor::vyne
