#include "core/MainThread.h"

#include "core/Profiler.h"
#include "core/SmallObjectPools.h"
#include "platform/mac/Kernel.h"

#include <cstdint>

namespace quor::tal2 {

void keepMainThread() {
    g_mainThreadId = GetCurrentThreadId();
    // The pools belong to the thread that builds them: make sure the shell knows which one that is.
    MacPrepareMainThread();
    smallObjectPools.build();
}

void registerMainThread(Profiler& profiler) {
    profiler.registerThread(reinterpret_cast<std::uintptr_t>(GetCurrentThread_Win32()), GetCurrentThreadId(),
        "MainThread");
}

}  // namespace quor::tal2
