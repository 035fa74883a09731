#pragma once
// The engine core's module as a program's module table makes it, so the table needs none of the core's own
// headers. It comes with one reference; both programs have it.
#include "core/IModule.h"

namespace quor::tal2 {

// The memory-pool classes; at init the Debug, Memory, Profiler and ConsoleProfiler console objects, the main
// thread's record, the small-object pools and the main profiler (the server program builds no pools and records
// no thread); at close the main profiler goes, the pools stay.
IModule* newCoreModule();

}  // namespace quor::tal2
