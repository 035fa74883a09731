/*
 * Passes processor count, clock and delay to the host layer and builds critical regions from
 * heap-allocated recursive mutexes. The clock and the delay share one monotonic time, so a
 * deadline is a clock value plus an interval.
 */
#include "platform/mac/Multiprocessing.h"

#include "platform/host/NativeThread.h"
#include "platform/host/System.h"

#include <mutex>
#include <new>

unsigned long MPProcessors() { return tarvos::host::processorCount(); }

std::uint64_t UpTimeNanoseconds() { return tarvos::host::monotonicNanoseconds(); }

void MPDelayUntilNanoseconds(std::uint64_t deadline) { tarvos::host::sleepUntilMonotonic(deadline); }

struct OpaqueMPCriticalRegionID {
    std::recursive_mutex mutex;
};

MPCriticalRegionID MPCreateCriticalRegion() { return new (std::nothrow) OpaqueMPCriticalRegionID(); }

// No task may still hold the region; null is allowed.
void MPDeleteCriticalRegion(MPCriticalRegionID region) { delete region; }

void MPEnterCriticalRegion(MPCriticalRegionID region) {
    if (region)
        region->mutex.lock();
}

// Each enter needs its own exit by the same task.
void MPExitCriticalRegion(MPCriticalRegionID region) {
    if (region)
        region->mutex.unlock();
}
