/*
 * Drives a menu variable towards an end value from the per-frame update, with go as both trigger
 * and busy flag. A zero go rearms the run; the first update with go non-zero fixes the rates in
 * startRun, and later ones use up the delay and then add rate times seconds. On arrival go is
 * cleared, which rearms the run at the next update, and onArrive lets the Next form fire its
 * action.
 */
#include "game/menu/widgets/GwAddSubEffectNode.h"

#include "menu/Action.h"
#include "menu/Data.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwAddSubEffectNode, EffectNode, "quor::vyne::GwAddSubEffectNode")
VYNE_DEFINE_CLASS(GwAddSubNextEffectNode, EffectNode, "quor::vyne::GwAddSubNextEffectNode")

namespace {

float rate(float part, float time) { return time > 0.0f ? part / time : 0.0f; }

}  // namespace

// The percentage is a fraction. From 0 to 100 with 0.3, a start time of 0.5 and an end time of 1,
// the first part is 30 at 60 per second and the second 70 at 70 per second.
void TwoPhaseRun::startRun(System& system) {
    change = endValue->value(system) - value->value(system);
    firstPart = change * startPercentage->value(system);
    secondPart = change - firstPart;
    firstRate = rate(firstPart, startTime->value(system));
    secondRate = rate(secondPart, endTime->value(system));
    delayLeft = delay->value(system);
    runStartPending = false;
}

bool TwoPhaseRun::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!value || !endValue || !startTime || !startPercentage || !endTime || !delay || !up || !go)
        return false;
    // Clearing go midway abandons the run: the value stays where it is, and the next run measures
    // its change from there.
    if (go->value(system) == 0.0f) {
        go->set(system, 0.0f);
        elapsed = change = firstPart = secondPart = 0.0f;
        runStartPending = true;
        return true;
    }
    if (runStartPending)
        startRun(system);
    // The update that uses up the delay still returns, so movement begins with the one after it.
    if (delayLeft > kDelayDone) {
        delayLeft -= seconds;
        return true;
    }
    elapsed += seconds;
    const float first = startTime->value(system);
    if (elapsed < first) {
        value->set(system, value->value(system) + seconds * firstRate);
    } else if (elapsed < first + endTime->value(system)) {
        value->set(system, value->value(system) + seconds * secondRate);
    } else {
        // Steps that cross a phase boundary use one rate throughout, so the sum can miss slightly;
        // setting the end value itself removes the error.
        value->set(system, endValue->value(system));
        go->set(system, 0.0f);
        onArrive(system, rectangle, mode);
    }
    return true;
}

bool TwoPhaseRun::streamRun(System& system, Stream& stream, Action** next) {
    return Node::onStream(system, stream) && stream.streamData(system, value, "Value", nullptr) &&
           stream.streamData(system, endValue, "End value", nullptr) &&
           stream.streamData(system, startTime, "Start time", nullptr) &&
           stream.streamData(system, startPercentage, "Start percentage", nullptr) &&
           stream.streamData(system, endTime, "End time", nullptr) &&
           stream.streamData(system, delay, "Delay", nullptr) && stream.streamData(system, up, "Up", nullptr) &&
           (!next || stream.streamAction(system, *next, "Next action", nullptr)) &&
           stream.streamData(system, go, "Go", nullptr);
}

bool GwAddSubEffectNode::onStream(System& system, Stream& stream) { return streamRun(system, stream, nullptr); }

bool GwAddSubNextEffectNode::onStream(System& system, Stream& stream) { return streamRun(system, stream, &nextAction); }

void GwAddSubNextEffectNode::onArrive(System& system, Rectangle& rectangle, Mode& mode) {
    if (!nextAction)
        return;
    EventData press(EVENT_BUTTON_PRESS);
    nextAction->onEvent(system, rectangle, mode, press);
}

}  // namespace quor::vyne
