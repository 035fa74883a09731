#include "platform/mac/Multiprocessing.h"

#include "platform/host/NativeThread.h"
#include "platform/host/System.h"

unsigned long MPProcessors() { return tarvos::host::processorCount(); }

std::uint64_t UpTimeNanoseconds() { return tarvos::host::monotonicNanoseconds(); }

void MPDelayUntilNanoseconds(std::uint64_t deadline) { tarvos::host::sleepUntilMonotonic(deadline); }
