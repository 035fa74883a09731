/*
 * Turns running traffic totals into rates per second and averages them. Sampling compares the
 * totals with the snapshot of the previous sample and overwrites the oldest entry of a ring, which
 * the report then sums whole.
 */
#include "io/net/ConnectionStatistics.h"

#include <new>

namespace quor::tal2::io {

// The values are matched by position, so outgoing losses must stand before incoming ones here.
// Both are floats, and a swap would compile unnoticed.
ConnectionStatus toConnectionStatus(const CONNSTATSENTRY& entry) {
    return {entry.bytesSent, entry.bytesReceived, entry.datagramsSent, entry.dataReceived, entry.outgoingLosses,
        entry.incomingLosses, entry.roundTripTime};
}

void ConnectionStatistics::reset() {
    mSnapshot = TrafficCounters();
    mLastSampleTime = 0;
}

void ConnectionStatistics::sample(unsigned int now, const TrafficCounters& counters, unsigned int roundTripTime) {
    if (!mEnabled)
        return;
    // The ring is allocated on first use. If that fails the sample is skipped, and the next call
    // tries again.
    if (!mHistory) {
        mHistory.reset(new (std::nothrow) CONNSTATSENTRY[kHistoryLength]);
        if (!mHistory)
            return;
    }
    // Unsigned subtraction gives the right interval even when the clock has wrapped in between.
    const unsigned int elapsed = now - mLastSampleTime;
    if (elapsed <= 499)
        return;
    // 1500 bytes in 750 ms give f = 1.333 and a rate of 2000 per second.
    const float f = 1000.0f / float(elapsed);
    // Differences in unsigned arithmetic, so that a counter that wrapped still gives its rate.
    CONNSTATSENTRY& entry = mHistory[mIndex];
    entry.bytesSent = f * float(counters.bytesSent - mSnapshot.bytesSent);
    entry.bytesReceived = f * float(counters.bytesReceived - mSnapshot.bytesReceived);
    entry.datagramsSent = f * float(counters.datagramsSent - mSnapshot.datagramsSent);
    entry.dataReceived = f * float(counters.dataReceived - mSnapshot.dataReceived);
    entry.incomingLosses = f * float(counters.incomingLosses - mSnapshot.incomingLosses);
    entry.outgoingLosses = f * float(counters.outgoingLosses - mSnapshot.outgoingLosses);
    entry.roundTripTime = roundTripTime;
    mIndex = (mIndex + 1) % kHistoryLength;
    mSnapshot = counters;
    mLastSampleTime = now;
}

bool ConnectionStatistics::get(CONNSTATSENTRY* entry) const {
    if (!mEnabled || !mHistory)
        return false;
    CONNSTATSENTRY mean;
    unsigned int roundTrips = 0;
    for (int i = 0; i < kHistoryLength; ++i) {
        const CONNSTATSENTRY& e = mHistory[i];
        mean.bytesSent += e.bytesSent;
        mean.bytesReceived += e.bytesReceived;
        mean.datagramsSent += e.datagramsSent;
        mean.dataReceived += e.dataReceived;
        mean.incomingLosses += e.incomingLosses;
        mean.outgoingLosses += e.outgoingLosses;
        roundTrips += e.roundTripTime;
    }
    // The divisor is fixed: after a single sample of 1000 the mean is 100, and it climbs as the
    // ring fills.
    const float n = float(kHistoryLength);
    mean.bytesSent /= n;
    mean.bytesReceived /= n;
    mean.datagramsSent /= n;
    mean.dataReceived /= n;
    mean.incomingLosses /= n;
    mean.outgoingLosses /= n;
    mean.roundTripTime = roundTrips / unsigned(kHistoryLength);
    *entry = mean;
    return true;
}

}  // namespace quor::tal2::io
