#include "io/net/client/TimeSync.h"

#include <algorithm>

namespace quor::tal2::io {

void TimeSync::enable(unsigned int threshold, unsigned int interval) {
    mThreshold = threshold;
    mInterval = interval;
    mEnabled = true;
    mComplete = false;
    mCount = 0;
    mSamples.fill(0);
}

std::int32_t TimeSync::step(unsigned int r, unsigned int server, unsigned int client) {
    if (r > 0 && r < 1000) {
        mSamples[std::size_t(mCount++)] = r;
        // Once complete, new samples overwrite the oldest in turn.
        if (mCount == kSamples) {
            mCount = 0;
            mComplete = true;
        }
    }
    if (!mComplete)
        return 0;
    std::array<unsigned int, kSamples> sorted = mSamples;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < mMarkers.size(); ++i)
        mMarkers[i] = sorted[std::size_t(kMarkers[i])];
    if (r > mMarkers[0])
        return 0;
    // Unsigned: a correction backwards wraps round to a large number and always passes the threshold.
    const unsigned int d = r / 2 + server - client;
    return d > mThreshold ? static_cast<std::int32_t>(d) : 0;
}

}  // namespace quor::tal2::io
