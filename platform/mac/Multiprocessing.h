#pragma once
// The Multiprocessing Services calls the engine makes.
#include <cstdint>

// The number of processors the machine offers; at least 1.
unsigned long MPProcessors();

// The time since start-up on the monotonic clock, in nanoseconds, and a timed delay until such a time (the
// sound streaming task's fixed schedule: a late pass does not shift the deadlines that follow).
std::uint64_t UpTimeNanoseconds();
void MPDelayUntilNanoseconds(std::uint64_t deadline);
