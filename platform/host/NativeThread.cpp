/*
 * Starts detached threads through pthreads and wraps the monotonic clock and a sleep on it. The
 * entry function and its argument travel to the new thread in a small heap record, and both time
 * functions use the same clock, so a deadline can be computed from a reading.
 */
#include "platform/host/NativeThread.h"

#include <pthread.h>
#include <time.h>

#include <cerrno>

namespace tarvos::host {

namespace {

struct Start {
    void (*entry)(void*);
    void* argument;
};

void* threadMain(void* start) {
    // Copied and freed before the entry runs, so the record is not leaked if the entry ends the
    // thread without returning.
    Start copy = *static_cast<Start*>(start);
    delete static_cast<Start*>(start);
    copy.entry(copy.argument);
    return nullptr;
}

}  // namespace

int startDetachedThread(std::size_t stackSize, void (*entry)(void*), void* argument) {
    pthread_attr_t attributes;
    int error = pthread_attr_init(&attributes);
    if (error != 0)
        return error;
    if (stackSize != 0)
        error = pthread_attr_setstacksize(&attributes, stackSize);
    if (error == 0)
        error = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    if (error == 0) {
        auto* start = new Start{entry, argument};
        pthread_t thread;
        error = pthread_create(&thread, &attributes, &threadMain, start);
        // No thread took over the record, so it is freed here; after a successful start it belongs
        // to threadMain.
        if (error != 0)
            delete start;
    }
    pthread_attr_destroy(&attributes);
    return error;
}

std::size_t currentThreadStackSize() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    size_t size = 0;
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
    return size;
}

std::uint64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying, so the product is computed in 64 bits.
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000ull + static_cast<std::uint64_t>(now.tv_nsec);
}

void sleepUntilMonotonic(std::uint64_t deadline) {
    timespec at{};
    // Split because tv_nsec must stay below one billion: 2500000000 becomes 2 s and 500000000 ns.
    at.tv_sec = static_cast<time_t>(deadline / 1000000000ull);
    at.tv_nsec = static_cast<long>(deadline % 1000000000ull);
    // A signal cuts the sleep short; the deadline stays where it was.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

}  // namespace tarvos::host
