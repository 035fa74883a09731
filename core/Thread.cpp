/*
 * Runs a Thread object on a platform thread and gives std::mutex a timed lock. start passes the
 * object to threadEntry, which calls its virtual run; stop waits for that call to return and gives
 * up the handle. mRunning follows start and stop, not the thread itself, so it stays true after
 * run has returned until stop is called.
 */
#include "core/Thread.h"

#include "core/Debug.h"
#include "platform/mac/Kernel.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace quor::tal2 {

namespace {

long configuredStackSize() {
    const char* text = std::getenv("TARVOS_STACKSIZE");
    return text ? std::atol(text) : 0;
}

double counterSeconds() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    // Both counts are converted before dividing, which keeps the fraction of a second.
    return double(count.QuadPart) / double(frequency.QuadPart);
}

DWORD threadEntry(LPVOID thread) {
    static_cast<Thread*>(thread)->run();
    return 0;
}

}  // namespace

Thread::~Thread() { CloseHandle(mThread); }

// The new thread may enter run before mThread and mRunning are set, so run must not rely on
// isRunning.
bool Thread::start(const char*, Priority) {
    long stackSize = configuredStackSize();
    // A negative size reaches the shell as a huge unsigned one.
    HANDLE thread = CreateThread(nullptr, static_cast<SIZE_T>(stackSize), &threadEntry, this, 0, nullptr);
    // Only a rejected custom size is retried, with the default; other failures are final.
    if (!thread && stackSize != 0 && GetLastError() == ERROR_INVALID_PARAMETER) {
        Debug(DebugType::Error) << "failed to set stack size for new thread to " << static_cast<unsigned long>(stackSize)
                                << " bytes";
        thread = CreateThread(nullptr, 0, &threadEntry, this, 0, nullptr);
    }
    if (thread) {
        CloseHandle(mThread);  // a thread started before runs on unwatched
        mThread = thread;
    }
    mRunning = thread != nullptr;
    return mRunning;
}

bool Thread::stop() {
    // The wait has no limit, so the caller must first make run end.
    if (!mThread || WaitForSingleObject(mThread, INFINITE) != WAIT_OBJECT_0)
        return false;
    CloseHandle(mThread);
    mThread = nullptr;
    mRunning = false;
    return true;
}

struct Mutex::Native {
    std::mutex mutex;
};

Mutex::Mutex() : mNative(new Native) {}

Mutex::~Mutex() { delete mNative; }

void Mutex::lock() { mNative->mutex.lock(); }

void Mutex::unlock() { mNative->mutex.unlock(); }

// The first try comes before any wait: a time-out of 0 still tries once, then sleeps about a
// millisecond and gives false.
bool Mutex::trylock(unsigned int timeoutMs) {
    double deadline = counterSeconds() + timeoutMs / 1000.0;
    for (;;) {
        if (mNative->mutex.try_lock())
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(1000));
        if (deadline < counterSeconds())
            return false;
    }
}

}  // namespace quor::tal2
