// The server program's input step: no threaded input and no keys; it only counts the whole tick lengths
// that passed since the last tick.
#include "game/app/InputProcessing.h"
#include "game/app/SetupMode.h"
#include "io/file/System.h"

namespace quor::gw {

bool InputProcessing::updateInputs() {
    const double tick = mMode.getTickLength();
    const double now = quor::tal2::io::exactTime();
    mTicksDue = 0;
    while (tick > 0.0 && now - mLastTickTime >= tick) {
        ++mTicksDue;
        mLastTickTime += tick;
    }
    return true;
}

}  // namespace quor::gw
