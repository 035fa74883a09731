#include "platform/host/NativeThread.h"

#include <pthread.h>

namespace tarvos::host {

struct NativeThread::Record {
    pthread_t handle{};
    bool started = false;
    void (*entry)(void*) = nullptr;
    void* argument = nullptr;
};

namespace {

void* threadMain(void* record) {
    auto* r = static_cast<NativeThread::Record*>(record);
    r->entry(r->argument);
    return nullptr;
}

}  // namespace

NativeThread::NativeThread() : mRecord(new Record) {}

NativeThread::~NativeThread() { delete mRecord; }

bool NativeThread::start(long stackSize, void (*entry)(void*), void* argument, bool& stackRefused) {
    stackRefused = false;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    // A negative size reaches the platform as a huge unsigned one, which it refuses.
    if (stackSize != 0 && pthread_attr_setstacksize(&attributes, static_cast<size_t>(stackSize)) != 0)
        stackRefused = true;
    mRecord->entry = entry;
    mRecord->argument = argument;
    bool ok = pthread_create(&mRecord->handle, &attributes, &threadMain, mRecord) == 0;
    pthread_attr_destroy(&attributes);
    mRecord->started = ok;
    return ok;
}

bool NativeThread::join() {
    if (!mRecord->started)
        return false;
    if (pthread_join(mRecord->handle, nullptr) != 0)
        return false;
    mRecord->started = false;
    return true;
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

}  // namespace tarvos::host
