/*
 * Tracks a node's state, its animated position and whether it has focus, and sends events as these
 * change. An update first moves the position towards the current state, then works out focus,
 * pointer and enabled changes, so a state chosen in one update starts to move the position in the
 * next. Focus shares one packed value with the position, so code that changes either must pack
 * both again.
 */
#include "menu/Mode.h"

#include "menu/Iterator.h"
#include "menu/Node.h"
#include "menu/System.h"

namespace quor::vyne {

// True means focus really changed, which updateEvents uses to send a gain or loss event once
// rather than on every update.
bool Mode::setFocus(System& system, bool focus) {
    if (system.focusLockCount() != 0 || focus == focused())
        return false;
    mPosition = pack(position(), focus);
    return true;
}

bool Mode::isLockedFocus(System& system) const { return system.focusLockCount() != 0 && focused(); }

float Mode::paintDirection(System&, Node*) const { return Node::modeSpeed(state(), position()); }

void Mode::sendEvent(System& system, Node* node, Rectangle& rectangle, int type) {
    if (!node)
        return;
    ToModeIterator iterator{EventData(type)};
    iterator.iterate(system, node, rectangle, *this);
}

void Mode::movePosition(float seconds) {
    const float target = state();
    const float speed = Node::modeSpeed(target, position());
    float x = seconds * speed + position();
    // Stops at the target from either side: from 0.9 towards 1 at speed 2, a step of 0.1 seconds
    // reaches 1.1 and is set to 1.
    if ((speed > 0 && x >= target) || (speed < 0 && x <= target))
        x = target;
    mPosition = pack(x, focused());
}

bool Mode::updateEvents(System& system, Node* node, Rectangle& rectangle, bool wantFocus, bool enabled,
    bool changeState) {
    if (!enabled) {
        if (focused()) {
            setFocus(system, false);
            sendEvent(system, node, rectangle, EVENT_LOST_FOCUS);
        }
        // Sent only on the way into DISABLED, and before the state changes.
        if (state() != DISABLED)
            sendEvent(system, node, rectangle, EVENT_DISABLE);
        setState(DISABLED, wantFocus);
        return false;
    }
    // Pressed stays pressed while the pointer comes and goes.
    auto settle = [&](float to) {
        if (changeState && state() != PRESSED)
            setState(to);
    };
    // Leaving DISABLED comes first, so a node enabled under the pointer can go on to FOCUS within
    // the same call.
    if (changeState && state() == DISABLED) {
        sendEvent(system, node, rectangle, EVENT_ENABLE);
        setState(NORMAL);
    }
    if (setFocus(system, wantFocus)) {
        if (wantFocus) {
            sendEvent(system, node, rectangle, EVENT_GAIN_FOCUS);
        } else {
            sendEvent(system, node, rectangle, EVENT_LOST_FOCUS);
            if (changeState && state() == FOCUS)
                setState(NORMAL);
        }
    }
    const bool moved = system.pointerPosition().x != system.pointerOldPosition().x ||
                       system.pointerPosition().y != system.pointerOldPosition().y;
    if (!wantFocus) {
        // The inside flag makes the pointer-out event fire once per visit, even when focus was
        // lost earlier in this call.
        if (inside()) {
            settle(NORMAL);
            setInside(false);
            // Focus is normally gone by this point when it is not wanted; it remains when a focus
            // lock made setFocus refuse.
            sendEvent(system, node, rectangle, EVENT_POINTER_OUT);
        } else if (focused()) {
            settle(NORMAL);
            if (moved)
                sendEvent(system, node, rectangle, EVENT_POINTER_MOVE_OUT);
        }
    } else if (!inside()) {
        settle(FOCUS);
        setInside(true);
        sendEvent(system, node, rectangle, EVENT_POINTER_IN);
    } else {
        settle(FOCUS);
        if (moved)
            sendEvent(system, node, rectangle, EVENT_POINTER_MOVE);
    }
    return true;
}

void Mode::update(System& system, Node*, Node* node, Rectangle& rectangle, float seconds, bool wantFocus,
    bool enabled) {
    movePosition(seconds);
    updateEvents(system, node, rectangle, wantFocus, enabled, true);
}

void Mode::update(System& system, Node*, Node* node, Rectangle& rectangle, float seconds, bool wantFocus, bool enabled,
    float forcedState) {
    movePosition(seconds);
    // A disabled node answers false and keeps DISABLED; otherwise the forced state is applied
    // after the events, which were sent without changing the state.
    if (updateEvents(system, node, rectangle, wantFocus, enabled, false))
        setState(forcedState, wantFocus);
}

}  // namespace quor::vyne
