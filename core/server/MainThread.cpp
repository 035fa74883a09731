// The dedicated server keeps no main thread: no pools, no profiler entry.
#include "core/MainThread.h"

namespace quor::tal2 {

void keepMainThread() {}

void registerMainThread(Profiler&) {}

}  // namespace quor::tal2
