#pragma once
// A connection's traffic statistics: every half second at most, the rates since the last sample go into a
// history of ten, and a report is the history's mean.
#include "io/api/ConnectionStatus.h"

#include <memory>

namespace quor::tal2::io {

// One sample. The two loss rates come in the other order than in ConnectionStatus.
struct CONNSTATSENTRY {
    float bytesSent = 0;
    float bytesReceived = 0;
    float datagramsSent = 0;
    float dataReceived = 0;
    float incomingLosses = 0;
    float outgoingLosses = 0;
    float unused[2] = {};
    unsigned int roundTripTime = 0;
};

ConnectionStatus toConnectionStatus(const CONNSTATSENTRY& entry);

// The counters the rates are taken from.
struct TrafficCounters {
    unsigned int bytesSent = 0;
    unsigned int bytesReceived = 0;
    unsigned int datagramsSent = 0;
    unsigned int dataReceived = 0;
    unsigned int incomingLosses = 0;
    unsigned int outgoingLosses = 0;
};

class ConnectionStatistics {
public:
    static constexpr int kHistoryLength = 10;

    // Forgets the counters' snapshots and the last sample time; the history stays.
    void reset();
    // Takes a sample when more than 499 ms have passed since the last one.
    void sample(unsigned int now, const TrafficCounters& counters, unsigned int roundTripTime);
    // The mean of the history (entries not yet written count as zeros); false while disabled or before the
    // first sample.
    bool get(CONNSTATSENTRY* entry) const;
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }

private:
    std::unique_ptr<CONNSTATSENTRY[]> mHistory;
    TrafficCounters mSnapshot;
    unsigned int mLastSampleTime = 0;
    bool mEnabled = true;
    int mIndex = 0;
};

}  // namespace quor::tal2::io
