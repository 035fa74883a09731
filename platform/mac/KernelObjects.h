#pragma once
// The emulated kernel objects behind HANDLE values. Every handle is a reference-counted HANDLE_Mac with
// virtual wait and close operations.
//
// All event flags, the event and thread lists and the end of overlapped requests are guarded by one kernel
// lock, and every change is announced on one kernel condition: waits block on it instead of polling.
#include "platform/mac/Win32Types.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>


std::mutex& MacKernelMutex();
std::condition_variable& MacKernelSignal();

// The time limit of one wait (INFINITE: none).
class MacWaitDeadline {
public:
    explicit MacWaitDeadline(DWORD milliseconds);
    // With the kernel lock held: blocks until the kernel condition is announced or the limit passes.
    // False, without blocking, once the limit has passed.
    bool waitStep(std::unique_lock<std::mutex>& lock) const;

private:
    bool mInfinite;
    std::chrono::steady_clock::time_point mEnd;
};

class HANDLE_Mac {
public:
    HANDLE_Mac() = default;
    HANDLE_Mac(const HANDLE_Mac&) = delete;
    HANDLE_Mac& operator=(const HANDLE_Mac&) = delete;

    // A plain handle counts as signalled.
    virtual DWORD WaitForSingleObject(DWORD milliseconds);
    virtual DWORD WaitForSingleObjectEx(DWORD milliseconds);
    // Drops one reference; the object deletes itself with the last one.
    virtual BOOL CloseHandle();
    virtual ~HANDLE_Mac() = default;

    void AddRef() { mRefCount.fetch_add(1, std::memory_order_relaxed); }
    HANDLE asHandle() { return static_cast<HANDLE>(this); }
    static HANDLE_Mac* from(HANDLE handle) { return static_cast<HANDLE_Mac*>(handle); }

protected:
    // Returns true when the last reference went.
    bool dropReference() { return mRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    std::atomic<int> mRefCount{1};
};

// One overlapped request in flight. The I/O worker writes mBytes and then ends the pending state by storing
// the Win32 result in the OVERLAPPED's Internal (release); the starting thread reads them after it has seen
// that (acquire).
struct MacPendingIO {
    OVERLAPPED* mOverlapped = nullptr;
    LPOVERLAPPED_COMPLETION_ROUTINE mRoutine = nullptr;
    HANDLE mEvent = nullptr;  // referenced while the request runs
    DWORD mBytes = 0;
    bool mDone = false;  // under the kernel lock
    MacPendingIO* mNext = nullptr;  // the starting thread's pending list
};

// The OVERLAPPED status word, read and written whole across threads.
ULONG_PTR MacOverlappedStatus(const OVERLAPPED* overlapped);
void MacSetOverlappedStatus(OVERLAPPED* overlapped, ULONG_PTR status);

class ThreadHANDLE : public HANDLE_Mac {
public:
    // threadKey identifies the host thread (pointer-sized); threadID is its 32-bit number.
    ThreadHANDLE(std::uintptr_t threadKey, DWORD threadID);
    ~ThreadHANDLE() override;

    // Waits until the thread has ended (its handle left the thread list).
    DWORD WaitForSingleObject(DWORD milliseconds) override;

    // For threads started by CreateThread, with the kernel lock held: the new thread records itself, and
    // at its end leaves the thread list with its routine's result.
    void attachLocked(std::uintptr_t threadKey, DWORD threadID);
    void endLocked(DWORD exitCode);
    DWORD exitCodeLocked() const { return mExitCode; }

    void AddPendingIO(MacPendingIO* io);
    void RemovePendingIO(MacPendingIO* io);
    bool HasPendingIO() const { return mPendingIO != nullptr; }
    // True when a request of the list has finished and its routine is due.
    bool HasFinishedIO() const;
    // Runs the routines of finished requests on this thread; WAIT_IO_COMPLETION when any ran, else 0.
    int HandlePendingIOCompletions();

    std::uintptr_t threadKey() const { return mThreadKey; }
    DWORD threadID() const { return mThreadID; }

private:
    std::uintptr_t mThreadKey;
    DWORD mThreadID;
    DWORD mReserved[2] = {0, 0};
    DWORD mExitCode = STILL_ACTIVE;
    MacPendingIO* mPendingIO = nullptr;  // touched only by the owning thread
};

class EventHANDLE : public HANDLE_Mac {
public:
    EventHANDLE(const char* name, bool manualReset, bool initialState);
    ~EventHANDLE() override;

    DWORD WaitForSingleObject(DWORD milliseconds) override;
    // Alertable: finished I/O routines of the calling thread run and end the wait with WAIT_IO_COMPLETION.
    DWORD WaitForSingleObjectEx(DWORD milliseconds) override;
    BOOL CloseHandle() override;

    BOOL SetEvent();
    BOOL ResetEvent();
    // SetEvent for a caller that holds the kernel lock.
    void setSignalledLocked();

    // The event of that exact name, with one more reference, or null. Call with the kernel lock held.
    static EventHANDLE* findNamed(const std::string& name);

private:
    // Shared with running waits, so that a wait survives the event being closed under it.
    struct State {
        bool signalled = false;
        bool manualReset = false;
        bool closed = false;
    };
    DWORD wait(DWORD milliseconds, bool alertable);

    std::shared_ptr<State> mState;
    std::string mName;  // at most 260 bytes; empty for an unnamed event
};
