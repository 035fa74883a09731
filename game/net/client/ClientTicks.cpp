/*
 * Measures frame time from one stamp that beginFrame reads and renews and endFrame renews again,
 * so beginFrame returns the time since whichever ran last.
 */
#include "game/net/client/ClientTicks.h"

#include "io/file/System.h"

namespace quor::gw {

float ClientTicks::beginFrame() {
    const double now = quor::tal2::io::exactTime();
    const auto elapsed = static_cast<float>(now - mLastUpdateTime);
    mLastUpdateTime = now;
    return elapsed;
}

void ClientTicks::endFrame() { mLastUpdateTime = quor::tal2::io::exactTime(); }

}  // namespace quor::gw
