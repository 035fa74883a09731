#include "core/Thread.h"

#include "core/Debug.h"
#include "platform/host/NativeThread.h"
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
    return double(count.QuadPart) / double(frequency.QuadPart);
}

}  // namespace

Thread::Thread() : mNative(new tarvos::host::NativeThread()) {}

Thread::~Thread() { delete mNative; }

void Thread::entry(void* thread) { static_cast<Thread*>(thread)->run(); }

bool Thread::start(const char*, Priority) {
    long stackSize = configuredStackSize();
    bool refused = false;
    mRunning = mNative->start(stackSize, &Thread::entry, this, refused);
    if (refused)
        Debug(DebugType::Error) << "failed to set stack size for new thread to " << static_cast<unsigned long>(stackSize)
                                << " bytes";
    return mRunning;
}

bool Thread::stop() {
    if (!mNative->join())
        return false;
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
