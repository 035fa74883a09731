/*
 * Runs Win32-style threads on host threads, with waiting, exit codes, sleeping and completion
 * routines for overlapped I/O. A thread counts as running while its handle is in one shared list,
 * guarded by the kernel lock; leaving that list is what signals the handle. CreateThread lists the
 * handle, starts the host thread and waits until it has recorded its key, while the entry function
 * runs the routine and then ends the handle. Finished I/O is delivered on the thread that sleeps
 * alertably in SleepEx.
 */
#include "platform/host/NativeThread.h"
#include "platform/host/System.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/KernelObjects.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The thread handles the shell knows (only the main thread's in this program). Guarded by the kernel lock.
std::vector<ThreadHANDLE*>& threadList() {
    // Allocated once and never freed, so threads still running while statics are destroyed at exit
    // can use it.
    static std::vector<ThreadHANDLE*>* list = new std::vector<ThreadHANDLE*>;
    return *list;
}

// Read on every pooled allocation, so kept apart from the lock: 0 until the main thread is recorded.
std::atomic<std::uintptr_t> gMainThreadKey{0};
ThreadHANDLE* gMainThread = nullptr;

bool inThreadList(const ThreadHANDLE* thread) {
    const auto& list = threadList();
    return std::find(list.begin(), list.end(), thread) != list.end();
}

// What a thread started by CreateThread runs.
struct MacThreadStart {
    ThreadHANDLE* handle;  // the thread's own reference
    LPTHREAD_START_ROUTINE routine;
    LPVOID parameter;
};

// The end of such a thread: it leaves the thread list with the routine's result, which signals its handle,
// and drops its own reference.
void StaticMacThreadTerminate(ThreadHANDLE* handle, DWORD exitCode) {
    {
        // The lock ends with this block: dropping the last reference runs the destructor, which
        // takes the lock itself.
        std::lock_guard lock(MacKernelMutex());
        handle->endLocked(exitCode);
    }
    handle->CloseHandle();
}

// The host thread's entry: records the thread in its handle, runs the routine, ends the handle.
void StaticMacThreadEntry(void* argument) {
    std::unique_ptr<MacThreadStart> start(static_cast<MacThreadStart*>(argument));
    if (!start)
        return;
    {
        std::lock_guard lock(MacKernelMutex());
        start->handle->attachLocked(tarvos::host::currentThreadKey(), tarvos::host::currentThreadNumber());
    }
    DWORD exitCode = start->routine(start->parameter);
    StaticMacThreadTerminate(start->handle, exitCode);
}

}  // namespace

ThreadHANDLE::ThreadHANDLE(std::uintptr_t threadKey, DWORD threadID) : mThreadKey(threadKey), mThreadID(threadID) {}

ThreadHANDLE::~ThreadHANDLE() {
    std::lock_guard lock(MacKernelMutex());
    // Leaves no dangling pointer when a handle dies without endLocked, as after a failed start.
    std::erase(threadList(), this);
    MacKernelSignal().notify_all();
}

DWORD ThreadHANDLE::WaitForSingleObject(DWORD milliseconds) {
    const MacWaitDeadline deadline(milliseconds);
    std::unique_lock lock(MacKernelMutex());
    // The list is checked before the deadline, so a thread that has ended gives WAIT_OBJECT_0
    // whatever the time-out, on repeated waits too.
    while (inThreadList(this)) {
        if (!deadline.waitStep(lock)) return WAIT_TIMEOUT;
    }
    return WAIT_OBJECT_0;
}

// Needs the kernel lock held; the notification wakes CreateThread, which waits for a non-zero key.
void ThreadHANDLE::attachLocked(std::uintptr_t threadKey, DWORD threadID) {
    mThreadKey = threadKey;
    mThreadID = threadID;
    MacKernelSignal().notify_all();
}

void ThreadHANDLE::endLocked(DWORD exitCode) {
    // Stored under the same lock as the removal, so whoever sees the thread ended reads its final
    // code.
    mExitCode = exitCode;
    std::erase(threadList(), this);
    MacKernelSignal().notify_all();
}

void ThreadHANDLE::AddPendingIO(MacPendingIO* io) {
    io->mNext = nullptr;
    // Following the links themselves makes an empty list no special case; adding at the tail keeps
    // requests in order.
    MacPendingIO** link = &mPendingIO;
    while (*link) link = &(*link)->mNext;
    *link = io;
}

// Unlinks the request without deleting it; one that is not listed is ignored.
void ThreadHANDLE::RemovePendingIO(MacPendingIO* io) {
    for (MacPendingIO** link = &mPendingIO; *link; link = &(*link)->mNext) {
        if (*link == io) {
            *link = io->mNext;
            io->mNext = nullptr;
            return;
        }
    }
}

bool ThreadHANDLE::HasFinishedIO() const {
    for (const MacPendingIO* io = mPendingIO; io; io = io->mNext) {
        if (MacOverlappedStatus(io->mOverlapped) != STATUS_PENDING) return true;
    }
    return false;
}

int ThreadHANDLE::HandlePendingIOCompletions() {
    // Take the finished requests off the list first: a routine may start new requests.
    MacPendingIO* finished = nullptr;
    // With A finished, B pending and C finished, the thread's list keeps B, and the routines run
    // for A, then C.
    MacPendingIO** tail = &finished;
    for (MacPendingIO** link = &mPendingIO; *link;) {
        MacPendingIO* io = *link;
        if (MacOverlappedStatus(io->mOverlapped) != STATUS_PENDING) {
            *link = io->mNext;
            io->mNext = nullptr;
            *tail = io;
            tail = &io->mNext;
        } else {
            link = &io->mNext;
        }
    }
    if (!finished) return 0;
    while (finished) {
        MacPendingIO* io = finished;
        finished = io->mNext;
        auto error = static_cast<DWORD>(MacOverlappedStatus(io->mOverlapped));
        io->mOverlapped->InternalHigh = io->mBytes;
        io->mRoutine(error, io->mBytes, io->mOverlapped);
        // Delivered requests are freed here, so they must come from new; the next link was read
        // beforehand because it goes with them.
        delete io;
    }
    return static_cast<int>(WAIT_IO_COMPLETION);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD creationFlags, LPDWORD threadId) {
    if (!start || creationFlags != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Two references: the caller's handle and the thread's own, dropped when it ends.
    auto* handle = new ThreadHANDLE(0, 0);
    handle->AddRef();
    {
        std::lock_guard lock(MacKernelMutex());
        // Listed before the start: a quick thread could otherwise end first and then be listed as
        // running for good.
        threadList().push_back(handle);
    }
    auto* record = new MacThreadStart{handle, start, parameter};
    int error = tarvos::host::startDetachedThread(stackSize, &StaticMacThreadEntry, record);
    if (error != 0) {
        delete record;
        // Deleted outright despite its two references, since no thread started to hold the second.
        delete handle;  // leaves the thread list
        SetLastError(error == EINVAL ? ERROR_INVALID_PARAMETER : ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // The thread records itself first thing: once it has, it is known by its key and number.
    std::unique_lock lock(MacKernelMutex());
    // endLocked keeps the key and the caller's reference keeps the handle, so this also succeeds
    // when the routine has already returned.
    MacKernelSignal().wait(lock, [handle] { return handle->threadKey() != 0; });
    if (threadId)
        *threadId = handle->threadID();
    SetLastError(ERROR_SUCCESS);
    return handle->asHandle();
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
    auto* handle = thread && thread != INVALID_HANDLE_VALUE ? dynamic_cast<ThreadHANDLE*>(HANDLE_Mac::from(thread))
                                                            : nullptr;
    if (!handle || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard lock(MacKernelMutex());
    *exitCode = handle->exitCodeLocked();
    return TRUE;
}

void MacPrepareMainThread() {
    std::lock_guard lock(MacKernelMutex());
    if (gMainThread) return;
    gMainThread = new ThreadHANDLE(tarvos::host::currentThreadKey(), tarvos::host::currentThreadNumber());
    threadList().push_back(gMainThread);
    gMainThreadKey.store(gMainThread->threadKey(), std::memory_order_release);
}

bool MacIsMainThread() {
    std::uintptr_t main = gMainThreadKey.load(std::memory_order_acquire);
    // Until a main thread is recorded, every caller counts as it.
    return main == 0 || main == tarvos::host::currentThreadKey();
}

bool MacMainThreadRecorded() { return gMainThreadKey.load(std::memory_order_acquire) != 0; }

ThreadHANDLE* GetCurrentThread_Win32() {
    // Comes before the lock, which it takes itself; if no main thread is recorded yet, the caller
    // becomes it.
    MacPrepareMainThread();
    std::uintptr_t key = tarvos::host::currentThreadKey();
    std::lock_guard lock(MacKernelMutex());
    for (ThreadHANDLE* thread : threadList()) {
        // Ended threads have left the list, so a key the host reuses cannot match an old handle.
        if (thread->threadKey() == key) return thread;
    }
    return nullptr;
}

DWORD GetCurrentThreadId() {
    return tarvos::host::currentThreadNumber();
}

void MacYield() {
    std::this_thread::yield();
}

void MacYieldToOS() {
    std::this_thread::yield();
}

void Sleep(DWORD milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    do {
        // INFINITE repeats one-second sleeps without end; 1500 sleeps once for 1500 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds == INFINITE ? 1000 : milliseconds));
    } while (milliseconds == INFINITE);
}

DWORD SleepEx(DWORD milliseconds, BOOL alertable) {
    ThreadHANDLE* thread = alertable ? GetCurrentThread_Win32() : nullptr;
    if (!thread || !thread->HasPendingIO()) {
        Sleep(milliseconds);
        return 0;
    }
    const MacWaitDeadline deadline(milliseconds);
    std::unique_lock lock(MacKernelMutex());
    for (;;) {
        if (thread->HasFinishedIO()) {
            // Routines run without the kernel lock, as they may start new requests or make other
            // calls that take it.
            lock.unlock();
            thread->HandlePendingIOCompletions();
            return WAIT_IO_COMPLETION;
        }
        if (!deadline.waitStep(lock)) return 0;
    }
}
