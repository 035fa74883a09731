/*
 * A node's iterateIterator hands its references back to the iterator, whose iterateNext decides
 * whether to act, go deeper or both. The order inside iterateNext is the order of delivery: button
 * and unicode walks descend before they send, so the deepest nodes come first, while
 * ToModeIterator and EventIterator send on the way down.
 */
#include "menu/Iterator.h"

#include "menu/Mode.h"
#include "menu/Node.h"

namespace quor::vyne {

bool Iterator::sendEvent(System& system, Node* node, Rectangle& rectangle, Mode& mode, EventData& event) {
    return node->onEvent(system, rectangle, mode, event);
}

void Iterator::descend(System& system, Node* node, Rectangle& rectangle, Mode& mode) {
    node->iterateIterator(system, mode, rectangle, *this);
}

void SelectIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node)
        return;
    const float state = mode.state();
    // 2 is focused and 3 is pressed. 3 must pass too, because a node handed the same mode as the
    // one above finds it already pressed.
    if (state != 2 && state != 3)
        return;
    mode.setState(3);
    descend(system, node, rectangle, mode);
}

void DeselectIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node)
        return;
    // Unlike selecting, this walk descends whatever the state, so pressed areas below an unfocused
    // one are put back too.
    if (mode.state() == 3)
        mode.setState(2);
    descend(system, node, rectangle, mode);
}

void ButtonPressIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node || !mode.focused())
        return;
    descend(system, node, rectangle, mode);
    // The flag is shared by the whole walk, so a press handled deeper down or in an earlier branch
    // is not sent here.
    if (mHandled)
        return;
    EventData event(EVENT_BUTTON_PRESS, mInputIndex, static_cast<float>(mButton), static_cast<float>(mRepeatCount));
    mHandled = sendEvent(system, node, rectangle, mode, event);
}

void ButtonReleaseIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node || !mode.focused())
        return;
    descend(system, node, rectangle, mode);
    // Being inside only picks the event type; a focused node gets its release either way. The
    // answer is ignored, so handling a release does not keep it from the nodes above.
    EventData event(mode.inside() ? EVENT_BUTTON_RELEASE : EVENT_BUTTON_RELEASE_OUTSIDE, mInputIndex,
        static_cast<float>(mButton));
    sendEvent(system, node, rectangle, mode, event);
}

void UnicodePressIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node || !mode.focused())
        return;
    descend(system, node, rectangle, mode);
    EventData event(EVENT_UNICODE_PRESS, mInputIndex, static_cast<float>(mCharacter), static_cast<float>(mRepeatCount));
    sendEvent(system, node, rectangle, mode, event);
}

void UnicodeReleaseIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node || !mode.focused())
        return;
    descend(system, node, rectangle, mode);
    EventData event(mode.inside() ? EVENT_UNICODE_RELEASE : EVENT_UNICODE_RELEASE_OUTSIDE, mInputIndex,
        static_cast<float>(mCharacter));
    sendEvent(system, node, rectangle, mode, event);
}

void ToModeIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node)
        return;
    sendEvent(system, node, rectangle, mode, mEvent);
    // The first node may have a Mode without ending the walk. The flag is not set again, so one
    // iterator serves one walk.
    if (mFirst)
        mFirst = false;
    else if (node->mode())
        return;
    descend(system, node, rectangle, mode);
}

void EventIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node)
        return;
    // The nodes share this one event object, so a change a handler makes to it is seen by later
    // nodes.
    sendEvent(system, node, rectangle, mode, mEvent);
    descend(system, node, rectangle, mode);
}

}  // namespace quor::vyne
