#pragma once
// Wakes a thread that waits in SocketManager::sleep from another thread at once, without touching the
// sockets it waits on: the network server's and client's shut-down end their receive threads with it
// rather than wait out the thread's wait.
namespace quor::network {

class SleepWaker {
public:
    SleepWaker();
    ~SleepWaker();
    SleepWaker(const SleepWaker&) = delete;
    SleepWaker& operator=(const SleepWaker&) = delete;

    // Makes the next (or the current) sleep that waits on this waker return.
    void wake();
    // Takes back every wake-up given so far.
    void drain();
    // The descriptor a sleep waits on; -1 when the system gave none (then only the time-out ends a wait).
    int getDescriptor() const { return mPair[0]; }

private:
    int mPair[2] = {-1, -1};
};

}  // namespace quor::network
