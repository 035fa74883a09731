/*
 * Steps a menu variable on each update while go is non-zero, at a speed fixed on the first such
 * update and kept through later resets.
 */
#include "game/menu/widgets/GwCreditsNode.h"

#include <cmath>

#include "menu/Data.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwCreditsNode, Node, "quor::vyne::GwCreditsNode")

bool GwCreditsNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, value, "Value", nullptr) &&
           stream.streamFloat(endValue, "End value") && stream.streamFloat(resetValue, "Reset value") &&
           stream.streamFloat(time, "Time") && stream.streamData(system, go, "Go", nullptr);
}

bool GwCreditsNode::onUpdate(System& system, Mode&, Rectangle&, float seconds) {
    if (!value || !go)
        return false;
    if (go->value(system) == 0.0f)
        return true;
    const float now = value->value(system);
    if (speedPending) {
        // From 600 to an end of -100 in 70 seconds gives -10 a second.
        change = endValue - now;
        speed = time > 0.0f ? change / time : 0.0f;
        speedPending = false;
    }
    step = speed * seconds;
    // From 100, a step of -0.3 stores 99 and one of -1.5 stores 98.
    value->set(system, std::floor(now + step));
    step = 0.0f;
    // Tests the value from before the step, and the reset overwrites that step.
    if (now < endValue)
        value->set(system, std::trunc(resetValue));
    return true;
}

}  // namespace quor::vyne
