/*
 * Implements Windows-style events, manual or auto-reset and optionally named, over one
 * process-wide kernel lock and one shared condition. CreateEventA makes an event or finds one by
 * name, setting it wakes the waiters, and wait() loops until the event is signalled, closed or
 * timed out, or until finished I/O interrupts an alertable wait. The flags live in a shared State,
 * so that a waiter can outlast the event object itself.
 */
#include "platform/mac/Kernel.h"
#include "platform/mac/KernelObjects.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kMaxEventName = 260;

// Every live event, for look-up by name. Guarded by the kernel lock.
std::vector<EventHANDLE*>& eventList() {
    // Allocated once and never freed, so threads still running while the process exits find the
    // list intact.
    static std::vector<EventHANDLE*>* list = new std::vector<EventHANDLE*>;
    return *list;
}

EventHANDLE* asEvent(HANDLE handle) {
    return static_cast<EventHANDLE*>(HANDLE_Mac::from(handle));
}

}  // namespace

EventHANDLE::EventHANDLE(const char* name, bool manualReset, bool initialState)
    : mState(std::make_shared<State>()), mName(name ? std::string(name).substr(0, kMaxEventName) : std::string()) {
    mState->manualReset = manualReset;
    mState->signalled = initialState;
}

EventHANDLE::~EventHANDLE() = default;

// The caller must hold the kernel lock and receives a reference of its own, which it gives back
// with CloseHandle.
EventHANDLE* EventHANDLE::findNamed(const std::string& name) {
    for (EventHANDLE* event : eventList()) {
        if (event->mName == name) {
            event->AddRef();
            return event;
        }
    }
    return nullptr;
}

BOOL EventHANDLE::CloseHandle() {
    bool last = false;
    {
        // Dropping the last reference and leaving the list happen under one lock, so findNamed
        // cannot hand out an event that is about to be deleted. Marking the state closed wakes the
        // waiters, who then return WAIT_ABANDONED.
        std::lock_guard lock(MacKernelMutex());
        last = dropReference();
        if (last) {
            std::erase(eventList(), this);
            mState->closed = true;
            MacKernelSignal().notify_all();
        }
    }
    if (last) delete this;
    return TRUE;
}

BOOL EventHANDLE::SetEvent() {
    std::lock_guard lock(MacKernelMutex());
    setSignalledLocked();
    return TRUE;
}

// For callers that already hold the kernel lock, such as a finishing file transfer. All waiters
// wake, but with an auto-reset event the first to get the lock clears the signal and the others
// wait on.
void EventHANDLE::setSignalledLocked() {
    mState->signalled = true;
    MacKernelSignal().notify_all();
}

BOOL EventHANDLE::ResetEvent() {
    std::lock_guard lock(MacKernelMutex());
    mState->signalled = false;
    return TRUE;
}

DWORD EventHANDLE::WaitForSingleObject(DWORD milliseconds) {
    return wait(milliseconds, false);
}

DWORD EventHANDLE::WaitForSingleObjectEx(DWORD milliseconds) {
    return wait(milliseconds, true);
}

DWORD EventHANDLE::wait(DWORD milliseconds, bool alertable) {
    ThreadHANDLE* thread = alertable ? GetCurrentThread_Win32() : nullptr;
    const MacWaitDeadline deadline(milliseconds);
    std::unique_lock lock(MacKernelMutex());
    // From here on only the shared state is touched: another thread may close and delete this event.
    std::shared_ptr<State> state = mState;
    // The signal is tested first, so an event that was set and then closed still ends the wait
    // with WAIT_OBJECT_0.
    while (!state->signalled) {
        if (state->closed) return WAIT_ABANDONED;
        if (thread && thread->HasFinishedIO()) {
            // Completions are handled after the lock is released, so they do not run under it.
            lock.unlock();
            thread->HandlePendingIOCompletions();
            return WAIT_IO_COMPLETION;
        }
        if (!deadline.waitStep(lock)) return WAIT_TIMEOUT;
    }
    if (!state->manualReset) state->signalled = false;
    return WAIT_OBJECT_0;
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
    std::lock_guard lock(MacKernelMutex());
    // Unnamed events are stored with an empty name, so an empty name must not be looked up. The
    // name is cut to the same length as in the constructor, or a longer one would not match. An
    // existing event keeps its state and reset mode; the arguments given here are ignored.
    if (name && *name) {
        if (EventHANDLE* existing = EventHANDLE::findNamed(std::string(name).substr(0, kMaxEventName))) {
            return existing->asHandle();
        }
    }
    auto* event = new EventHANDLE(name, manualReset != FALSE, initialState != FALSE);
    eventList().push_back(event);
    return event->asHandle();
}

BOOL SetEvent(HANDLE event) {
    if (event) asEvent(event)->SetEvent();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    if (event) asEvent(event)->ResetEvent();
    return TRUE;
}
