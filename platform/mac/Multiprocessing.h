#pragma once
// The Multiprocessing Services calls the engine makes.
#include <cstdint>

// The number of processors the machine offers; at least 1.
unsigned long MPProcessors();

// The time since start-up on the monotonic clock, in nanoseconds, and a timed delay until such a time (the
// sound streaming task's fixed schedule: a late pass does not shift the deadlines that follow).
std::uint64_t UpTimeNanoseconds();
void MPDelayUntilNanoseconds(std::uint64_t deadline);

// Critical regions: recursive locks that the task holding one may enter again (the sound buffers' regions,
// taken by the main thread and by the sound streaming task). Null for a region that could not be made.
struct OpaqueMPCriticalRegionID;
using MPCriticalRegionID = OpaqueMPCriticalRegionID*;
MPCriticalRegionID MPCreateCriticalRegion();
void MPDeleteCriticalRegion(MPCriticalRegionID region);
// Waits without limit; nothing for a null region.
void MPEnterCriticalRegion(MPCriticalRegionID region);
void MPExitCriticalRegion(MPCriticalRegionID region);
