#pragma once
// What a program does with its main thread as the core module starts, chosen by the build (core/client,
// core/server). The game keeps it: it records the thread's id, readies the porting shell for it, builds the
// small-object pools its allocations come from and registers it with the profiler. The dedicated server
// does none of this, so all its memory comes from the heap.
namespace quor::tal2 {

class Profiler;

// Before the profiler is made.
void keepMainThread();
void registerMainThread(Profiler& profiler);

// The main thread's id, recorded by keepMainThread. Nothing reads it.
extern unsigned int g_mainThreadId;

}  // namespace quor::tal2
