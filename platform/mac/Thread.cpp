#include "platform/host/System.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/KernelObjects.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The thread handles the shell knows (only the main thread's in this program). Guarded by the kernel lock.
std::vector<ThreadHANDLE*>& threadList() {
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

}  // namespace

ThreadHANDLE::ThreadHANDLE(std::uintptr_t threadKey, DWORD threadID) : mThreadKey(threadKey), mThreadID(threadID) {}

ThreadHANDLE::~ThreadHANDLE() {
    std::lock_guard lock(MacKernelMutex());
    std::erase(threadList(), this);
    MacKernelSignal().notify_all();
}

DWORD ThreadHANDLE::WaitForSingleObject(DWORD milliseconds) {
    const MacWaitDeadline deadline(milliseconds);
    std::unique_lock lock(MacKernelMutex());
    while (inThreadList(this)) {
        if (!deadline.waitStep(lock)) return WAIT_TIMEOUT;
    }
    return WAIT_OBJECT_0;
}

void ThreadHANDLE::AddPendingIO(MacPendingIO* io) {
    io->mNext = nullptr;
    MacPendingIO** link = &mPendingIO;
    while (*link) link = &(*link)->mNext;
    *link = io;
}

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
        delete io;
    }
    return static_cast<int>(WAIT_IO_COMPLETION);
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
    return main == 0 || main == tarvos::host::currentThreadKey();
}

ThreadHANDLE* GetCurrentThread_Win32() {
    MacPrepareMainThread();
    std::uintptr_t key = tarvos::host::currentThreadKey();
    std::lock_guard lock(MacKernelMutex());
    for (ThreadHANDLE* thread : threadList()) {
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
            lock.unlock();
            thread->HandlePendingIOCompletions();
            return WAIT_IO_COMPLETION;
        }
        if (!deadline.waitStep(lock)) return 0;
    }
}
