/*
 * Adds up the update times and runs the inherited action when the sum reaches a time-out, then
 * counts from zero again. The time-out is read afresh at every update, so a changed value applies
 * to the count already running.
 */
#include "game/menu/widgets/GwVariableTimeoutActionNode.h"

#include "menu/Data.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwVariableTimeoutActionNode, ActionNode, "quor::vyne::GwVariableTimeoutActionNode")
VYNE_DEFINE_CLASS(GwVariableTimeoutActionNode2, GwVariableTimeoutActionNode, "quor::vyne::GwVariableTimeoutActionNode2")

void GwVariableTimeoutActionNode::runTimedAction(System& system, Rectangle& rectangle, Mode& mode) {
    EventData none;
    runAction(system, action, rectangle, mode, none);
}

bool GwVariableTimeoutActionNode::onStream(System& system, Stream& stream) {
    return ActionNode::onStream(system, stream) && stream.streamData(system, timeout, "Timeout time", nullptr);
}

bool GwVariableTimeoutActionNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!timeout)
        return false;
    elapsed += seconds;
    // With a time-out of 2, a count of 1.9 and a step of 0.3, the action runs once and the extra
    // 0.2 is dropped. One update never runs it twice.
    if (elapsed >= timeout->value(system)) {
        elapsed = 0.0f;
        runTimedAction(system, rectangle, mode);
    }
    return true;
}

bool GwVariableTimeoutActionNode2::onStream(System& system, Stream& stream) {
    // Calls ActionNode's onStream, since the direct parent's would also stream a time-out into the
    // unused inherited field.
    return ActionNode::onStream(system, stream) && stream.streamData(system, currentTime, "Current time", nullptr) &&
           stream.streamData(system, ownTimeout, "Timeout time", nullptr);
}

bool GwVariableTimeoutActionNode2::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!ownTimeout || !currentTime)
        return false;
    const float now = currentTime->value(system) + seconds;
    currentTime->set(system, now);
    if (now >= ownTimeout->value(system)) {
        // The reset comes before the action, so a time that the action itself sets is kept.
        currentTime->set(system, 0.0f);
        runTimedAction(system, rectangle, mode);
    }
    return true;
}

}  // namespace quor::vyne
