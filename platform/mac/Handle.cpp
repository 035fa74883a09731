/*
 * Holds the lock and condition that kernel waits share, the time limit of a wait, and the base
 * behaviour of handles. The free functions deal with special handle values first and then forward
 * to the object's virtual methods, so that events and threads can answer in their own way.
 */
#include "platform/mac/Kernel.h"
#include "platform/mac/KernelObjects.h"

// The kernel lock and condition live for the whole process (never destroyed), so that an I/O completion
// arriving during exit still finds them.
std::mutex& MacKernelMutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

std::condition_variable& MacKernelSignal() {
    static std::condition_variable* signal = new std::condition_variable;
    return *signal;
}

// The end is fixed once, so repeated waitStep calls share one limit however often they wake.
MacWaitDeadline::MacWaitDeadline(DWORD milliseconds)
    : mInfinite(milliseconds == INFINITE),
      mEnd(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds)) {}

// True says only that the wait may have ended: the condition serves all objects and can wake
// without cause, so callers test their own state again and loop. A wait that runs out still
// returns true, which leaves one last test before the next call returns false.
bool MacWaitDeadline::waitStep(std::unique_lock<std::mutex>& lock) const {
    if (mInfinite) {
        MacKernelSignal().wait(lock);
        return true;
    }
    if (std::chrono::steady_clock::now() >= mEnd) return false;
    MacKernelSignal().wait_until(lock, mEnd);
    return true;
}

DWORD HANDLE_Mac::WaitForSingleObject(DWORD) {
    return WAIT_OBJECT_0;
}

DWORD HANDLE_Mac::WaitForSingleObjectEx(DWORD) {
    return WAIT_OBJECT_0;
}

BOOL HANDLE_Mac::CloseHandle() {
    // The object may be gone after this, so no member may be touched.
    if (dropReference()) delete this;
    return TRUE;
}

ULONG_PTR MacOverlappedStatus(const OVERLAPPED* overlapped) {
    // The const_cast is there for atomic_ref; the word is only loaded. Acquire pairs with the
    // release store below, so what was written before the status is visible too.
    return std::atomic_ref<ULONG_PTR>(const_cast<OVERLAPPED*>(overlapped)->Internal)
        .load(std::memory_order_acquire);
}

void MacSetOverlappedStatus(OVERLAPPED* overlapped, ULONG_PTR status) {
    std::atomic_ref<ULONG_PTR>(overlapped->Internal).store(status, std::memory_order_release);
}

BOOL CloseHandle(HANDLE handle) {
    // Neither value points to an object, so there is nothing to forward to.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return TRUE;
    return HANDLE_Mac::from(handle)->CloseHandle();
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    if (handle == nullptr) return WAIT_OBJECT_0;
    return HANDLE_Mac::from(handle)->WaitForSingleObject(milliseconds);
}

namespace {
std::atomic<DWORD> gLastError{ERROR_SUCCESS};
}

DWORD GetLastError() {
    return gLastError.load(std::memory_order_relaxed);
}

void SetLastError(DWORD error) {
    gLastError.store(error, std::memory_order_relaxed);
}
