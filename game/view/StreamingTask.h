#pragma once
// The voice manager's streaming task: a thread of its own (with the platform's normal stack) that refills
// the streaming voices on a fixed schedule at the sound setup's stream rate, apart from the frames. The
// voice queue's lock, the finish flag and the notice of the task's end live in a block that the task holds
// too, so a task that does not end when asked finds nothing freed under it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace quor::gw {

class StreamingTask {
public:
    // The task reads the stream rate (passes per second) from the block the sound setup shares with it.
    explicit StreamingTask(std::shared_ptr<std::atomic<int>> frequency);
    // Stops a task still running, as stop with the usual wait.
    ~StreamingTask();
    StreamingTask(const StreamingTask&) = delete;
    StreamingTask& operator=(const StreamingTask&) = delete;

    // Starts the thread; false when the system refuses one.
    bool start();
    // Sets the finish flag and waits for the task's end at most that long (endWait: 10 s): true when it ended
    // or never ran (the thread is joined then), false when it goes on by itself.
    bool stop() { return stop(endWait); }
    bool stop(std::chrono::milliseconds wait);
    // Started, and neither joined nor left to itself yet.
    bool running() const { return mThread.joinable(); }
    // Started and not ended yet (a task left to itself included).
    bool alive() const;
    // The lock the voice manager holds while it streams.
    std::mutex& voiceQueueMutex();
    // An id for the profiler's thread table.
    std::uintptr_t id() const;

    // Milliseconds between two passes at the rate: 1000 / rate truncated, and one pass a second for a rate
    // of 0 or below.
    static std::int64_t intervalMilliseconds(int frequency);
    // The sleep until a deadline of the monotonic clock (nanoseconds); tests put their own in.
    static void (*sleepUntil)(std::uint64_t deadline);
    static std::chrono::milliseconds endWait;

private:
    struct Shared;

    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> mShared;
    std::thread mThread;
    bool mStarted = false;
};

}  // namespace quor::gw
