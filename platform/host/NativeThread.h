#pragma once
// Threads of the host system with a chosen stack size, for the porting shell's CreateThread, and the clock and
// timed sleep of threads that run on a fixed schedule.
#include <cstddef>
#include <cstdint>

namespace tarvos::host {

// Runs entry(argument) on a new detached thread: whoever needs to know when it ends arranges that inside
// entry. stackSize 0 keeps the platform default. 0 when the thread runs, else the system's error: EINVAL
// for a stack size the platform refuses (then no thread is started).
int startDetachedThread(std::size_t stackSize, void (*entry)(void*), void* argument);

// The stack size of the calling thread in bytes, 0 when unknown.
std::size_t currentThreadStackSize();

// The monotonic clock in nanoseconds, and sleeping until it reaches the deadline (an absolute time, so a late
// wake-up does not shift the deadlines that follow; a deadline passed already returns at once).
std::uint64_t monotonicNanoseconds();
void sleepUntilMonotonic(std::uint64_t deadline);

}  // namespace tarvos::host
