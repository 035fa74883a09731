#include "io/file/SteppedClock.h"

#include "io/file/System.h"

#include <cmath>

namespace quor::tal2::io {

SteppedClock::SteppedClock(double step) {
    if (!(step > 0.0) || !std::isfinite(step) || sInstalled.load())
        return;
    mStep = step;
    mReplaced = exactTime;
    exactTime = &SteppedClock::read;
    sInstalled.store(this);
}

SteppedClock::~SteppedClock() {
    if (sInstalled.load() != this)
        return;
    sInstalled.store(nullptr);
    exactTime = mReplaced;
}

void SteppedClock::advance() {
    if (SteppedClock* clock = sInstalled.load())
        ++clock->mFrames;
}

double SteppedClock::step() {
    const SteppedClock* clock = sInstalled.load();
    return clock ? clock->mStep : 0.0;
}

double SteppedClock::realTime() { return sInstalled.load() ? System::getExactTime() : exactTime(); }

double SteppedClock::read() {
    const SteppedClock* clock = sInstalled.load();
    // A product, not a sum: the time of a frame is the same however many frames came before.
    return clock ? static_cast<double>(clock->mFrames.load()) * clock->mStep : 0.0;
}

}  // namespace quor::tal2::io
