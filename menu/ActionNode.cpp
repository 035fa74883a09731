/*
 * Ties menu nodes to actions: a node takes events and updates, tests its own conditions and runs
 * its action when they hold. ActionNode::onUpdate turns an update into an EVENT_UPDATE event and
 * sends it through the virtual onEvent, so the conditions of a derived node apply to updates as
 * they do to other events. The timeout nodes run their action from advanceTimeout instead, on an
 * elapsed time kept in the node. What onEvent returns is the action's own answer, or false when no
 * action ran.
 */
#include "menu/ActionNode.h"

#include "core/MathScalar.h"
#include "menu/Action.h"
#include "menu/Data.h"
#include "menu/Event.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(ActionNode, Node, "quor::vyne::ActionNode")
VYNE_DEFINE_CLASS(IfElseEventActionNode, ActionNode, "quor::vyne::IfElseEventActionNode")
VYNE_DEFINE_CLASS(CullEventActionNode, ActionNode, "quor::vyne::CullEventActionNode")
VYNE_DEFINE_CLASS(CullVariableActionNode, ActionNode, "quor::vyne::CullVariableActionNode")
VYNE_DEFINE_CLASS(CullVariableAndEventActionNode, ActionNode, "quor::vyne::CullVariableAndEventActionNode")
VYNE_DEFINE_CLASS(TimeoutActionNode, ActionNode, "quor::vyne::TimeoutActionNode")
VYNE_DEFINE_CLASS(CullEventTimeoutActionNode, CullEventActionNode, "quor::vyne::CullEventTimeoutActionNode")
VYNE_DEFINE_CLASS(CullActionNode, ActionNode, "quor::vyne::CullActionNode")

namespace {

// A variable that is set and reads exactly 0 holds its node back.
bool heldBack(System& system, Data* variable) { return variable && variable->value(system) == 0.0f; }

}  // namespace

// A node without an action answers false, so the event counts as not consumed.
bool ActionNode::runAction(System& system, Action* which, Rectangle& rectangle, Mode& mode, EventData& event) {
    return which && which->onEvent(system, rectangle, mode, event);
}

// Runs the action at most once per call and restarts from 0, dropping any overshoot. With a limit
// of 1.0 and updates of 0.4 the sum goes 0.4, 0.8, 1.2: the action runs on the third update, and
// again three updates later. A limit of 0 runs it on every call. The action gets an empty event,
// and its answer is not used.
void ActionNode::advanceTimeout(System& system, Mode& mode, Rectangle& rectangle, float seconds, float& elapsed,
    float limit) {
    elapsed += seconds;
    if (elapsed < limit)
        return;
    elapsed = 0.0f;
    EventData none;
    runAction(system, action, rectangle, mode, none);
}

bool ActionNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!Node::onUpdate(system, mode, rectangle, seconds))
        return false;
    // The tick carries the length of the update. Whether the action consumes it makes no
    // difference to the result of onUpdate.
    EventData tick(EVENT_UPDATE, 0, seconds);
    onEvent(system, rectangle, mode, tick);
    return true;
}

// The plain node sets no condition, so its action also runs on the tick of each update that
// Node::onUpdate accepts.
bool ActionNode::onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& event) {
    return runAction(system, action, rectangle, mode, event);
}

bool ActionNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamAction(system, action, "Action", nullptr);
}

// The member event is the condition, e is what arrived. After a match, no variable or a value
// other than 0 picks action, and exactly 0 picks elseAction; if the one picked is null, the answer
// is false.
bool IfElseEventActionNode::onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& e) {
    if (!Event::Check(system, event, e))
        return false;
    if (!variable)
        return runAction(system, action, rectangle, mode, e);
    return runAction(system, variable->value(system) != 0.0f ? action : elseAction, rectangle, mode, e);
}

bool IfElseEventActionNode::onStream(System& system, Stream& stream) {
    // The order of these calls is the order in which the stream meets the fields, the base class
    // first, and the chain stops at the first that fails.
    return ActionNode::onStream(system, stream) && stream.streamData(system, variable, "Variable", nullptr) &&
           stream.streamAction(system, elseAction, "Else Action", nullptr) &&
           stream.streamEvent(system, event, "Event", nullptr);
}

bool CullEventActionNode::onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& e) {
    return action && Event::Check(system, event, e) && runAction(system, action, rectangle, mode, e);
}

bool CullEventActionNode::onStream(System& system, Stream& stream) {
    return ActionNode::onStream(system, stream) && stream.streamEvent(system, event, "Event", nullptr);
}

bool CullVariableActionNode::onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& e) {
    return action && !heldBack(system, variable) && runAction(system, action, rectangle, mode, e);
}

bool CullVariableActionNode::onStream(System& system, Stream& stream) {
    return ActionNode::onStream(system, stream) && stream.streamData(system, variable, "Variable", nullptr);
}

bool CullVariableAndEventActionNode::onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& e) {
    // The variable is tested before the event, so while it reads 0 Event::Check is not called at
    // all.
    return action && !heldBack(system, variable) && Event::Check(system, event, e) &&
           runAction(system, action, rectangle, mode, e);
}

bool CullVariableAndEventActionNode::onStream(System& system, Stream& stream) {
    return ActionNode::onStream(system, stream) && stream.streamData(system, variable, "Variable", nullptr) &&
           stream.streamEvent(system, event, "Event", nullptr);
}

// Does not call the base onUpdate, so no tick reaches onEvent from here and the action is not run
// on every update. Other events still run it through the inherited onEvent.
bool TimeoutActionNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    advanceTimeout(system, mode, rectangle, seconds, mElapsed, timeout);
    return true;
}

bool TimeoutActionNode::onStream(System& system, Stream& stream) {
    return ActionNode::onStream(system, stream) && stream.streamFloat(timeout, "Timeout time");
}

bool CullEventTimeoutActionNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    // The base call comes first because its tick goes to onEvent below: if the condition matches
    // updates, the elapsed time is cleared before this update's seconds are added.
    if (!ActionNode::onUpdate(system, mode, rectangle, seconds))
        return false;
    advanceTimeout(system, mode, rectangle, seconds, mElapsed, timeout);
    return true;
}

// A match only restarts the timer; the action is not run and the event is left for others. The
// action therefore runs after a stretch without a match: with a timeout of 5 seconds and a match
// at second 4, not before second 9.
bool CullEventTimeoutActionNode::onEvent(System& system, Rectangle&, Mode&, EventData& e) {
    if (Event::Check(system, event, e))
        mElapsed = 0.0f;
    return false;
}

bool CullEventTimeoutActionNode::onStream(System& system, Stream& stream) {
    return CullEventActionNode::onStream(system, stream) && stream.streamFloat(timeout, "Timeout time");
}

bool CullActionNode::onEvent(System& system, Rectangle& rectangle, Mode& mode, EventData& e) {
    // Only the low 8 bits of the type are compared, so 0x101 matches an eventType of 1. The value
    // is compared as an integer: 2.9 counts as 2.
    if (!action || eventType != static_cast<std::uint8_t>(e.type & 0xff) || eventValue != tal2::truncToInt(e.value))
        return false;
    return runAction(system, action, rectangle, mode, e);
}

bool CullActionNode::onStream(System& system, Stream& stream) {
    return ActionNode::onStream(system, stream) &&
           stream.streamUbyte(eventType, "Event type (OBS; DO NOT USE!, OLD CLASS)") &&
           stream.streamInt(eventValue, "Event data(OBS; DO NOT USE!, OLD CLASS)");
}

bool CullActionNode::onLoad(System& system, IStream& stream) {
    // The notice is printed once the base has loaded, so a failed load returns false without it.
    if (!ActionNode::onLoad(system, stream))
        return false;
    system.printf("Vyne: DEPRECATED: CullActionNode\r\n");
    return true;
}

void registerActionNodeClasses() {
    ActionNode::absoluteClass();
    CullActionNode::absoluteClass();
    CullEventActionNode::absoluteClass();
    CullVariableActionNode::absoluteClass();
    CullVariableAndEventActionNode::absoluteClass();
    IfElseEventActionNode::absoluteClass();
    TimeoutActionNode::absoluteClass();
    CullEventTimeoutActionNode::absoluteClass();
}

}  // namespace quor::vyne
