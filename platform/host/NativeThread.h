#pragma once
// A thread of the host system with a chosen stack size, for the engine's Thread.
#include <cstddef>

namespace tarvos::host {

class NativeThread {
public:
    NativeThread();
    ~NativeThread();
    NativeThread(const NativeThread&) = delete;
    NativeThread& operator=(const NativeThread&) = delete;

    // Runs entry(argument) on a new thread. stackSize 0 keeps the platform default; a size the platform
    // refuses sets stackRefused and the thread gets the default. False when no thread could be created.
    bool start(long stackSize, void (*entry)(void*), void* argument, bool& stackRefused);
    // Waits until the thread has ended; false when that is not possible (never started, already joined).
    bool join();

    struct Record;

private:
    Record* mRecord;
};

// The stack size of the calling thread in bytes, 0 when unknown.
std::size_t currentThreadStackSize();

}  // namespace tarvos::host
