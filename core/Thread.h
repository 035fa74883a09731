#pragma once
// The engine's threads and mutexes. Everything else runs on the main thread; the few other threads
// (network receive loops, the name resolver) are Thread subclasses whose run holds their loop, and they
// share data with the main thread under a Mutex. Create and destroy both on the main thread.
//
// The environment variable TARVOS_STACKSIZE sets the stack size in bytes of every started thread;
// unset or 0 keeps the platform default.
namespace quor::tal2 {

class Thread {
public:
    // Accepted by start and otherwise without effect.
    enum Priority { PriorityLowest = 0, PriorityLow = 1, PriorityNormal = 2, PriorityHigh = 3, PriorityHighest = 4 };

    Thread() = default;
    // Neither stops nor joins: the object must outlive its thread.
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts run on a new thread; name and priority are ignored. False when no thread could be created.
    bool start(const char* name, Priority priority);
    // Waits until run has returned (it does not ask run to end). False when the wait is not possible.
    bool stop();
    bool isRunning() const { return mRunning; }

    virtual void run() = 0;

private:
    void* mThread = nullptr;  // the porting shell's handle of the started thread, until stop
    bool mRunning = false;
};

class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();
    // Tries about every millisecond until the time-out has passed; true when the mutex was taken.
    bool trylock(unsigned int timeoutMs);

private:
    struct Native;
    Native* mNative;
};

}  // namespace quor::tal2
