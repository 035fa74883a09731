/*
 * Calls the voice manager's streaming update on a separate thread, sleeping to absolute deadlines
 * between passes. The object and the thread each hold the shared block: stop sets the finish flag
 * there, run answers with ended and the notice, and stop then joins or detaches the thread.
 */
#include "game/view/StreamingTask.h"

#include "platform/mac/Multiprocessing.h"
#include "sound/api/ISoundManager.h"

#include <condition_variable>
#include <system_error>
#include <utility>

namespace quor::gw {

struct StreamingTask::Shared {
    explicit Shared(std::shared_ptr<std::atomic<int>> rate) : frequency(std::move(rate)) {}

    std::shared_ptr<std::atomic<int>> frequency;
    std::atomic<bool> finish{false};
    std::mutex voiceQueue;
    // The notice of the task's end.
    std::mutex noticeLock;
    std::condition_variable notice;
    bool ended = false;
};

void (*StreamingTask::sleepUntil)(std::uint64_t) = &MPDelayUntilNanoseconds;
std::chrono::milliseconds StreamingTask::endWait(10000);

StreamingTask::StreamingTask(std::shared_ptr<std::atomic<int>> frequency)
    : mShared(std::make_shared<Shared>(std::move(frequency))) {}

// Destroying a std::thread that is still joinable terminates the program; stop leaves it joined or
// detached.
StreamingTask::~StreamingTask() {
    if (running())
        stop();
}

std::int64_t StreamingTask::intervalMilliseconds(int frequency) {
    // A rate of 0 or below has no interval of its own: the streams still get a pass each second.
    return frequency > 0 ? 1000 / frequency : 1000;
}

bool StreamingTask::start() {
    try {
        // run is static and gets its own reference to the block, so it never touches this object,
        // which may be gone after a detach.
        mThread = std::thread(&StreamingTask::run, mShared);
    } catch (const std::system_error&) {
        return false;
    }
    mStarted = true;
    return true;
}

bool StreamingTask::alive() const {
    if (!mStarted)
        return false;
    std::lock_guard<std::mutex> lock(mShared->noticeLock);
    return !mShared->ended;
}

void StreamingTask::run(std::shared_ptr<Shared> shared) {
    // A fixed schedule from the start: a late pass does not move the deadlines after it.
    std::uint64_t deadline = UpTimeNanoseconds();
    while (!shared->finish.load()) {
        if (voiceManager)
            voiceManager->updateStreaming();
        // The rate is read anew each pass: at 30 the deadline moves by 33 ms, or 33,000,000 ns.
        deadline += static_cast<std::uint64_t>(intervalMilliseconds(shared->frequency->load())) * 1000000ull;
        sleepUntil(deadline);
    }
    // Setting ended under the lock keeps the notice from falling between stop's test of it and its
    // sleep.
    std::lock_guard<std::mutex> lock(shared->noticeLock);
    shared->ended = true;
    shared->notice.notify_all();
}

bool StreamingTask::stop(std::chrono::milliseconds wait) {
    if (!running())
        return true;
    mShared->finish.store(true);
    bool ended;
    {
        std::unique_lock<std::mutex> lock(mShared->noticeLock);
        // The thread sees the finish flag only after its current sleep, which at a rate of 1 can
        // take a second.
        ended = mShared->notice.wait_for(lock, wait, [this] { return mShared->ended; });
    }
    if (ended)
        mThread.join();
    else
        mThread.detach();
    return ended;
}

std::mutex& StreamingTask::voiceQueueMutex() { return mShared->voiceQueue; }

std::uintptr_t StreamingTask::id() const { return reinterpret_cast<std::uintptr_t>(mShared.get()); }

}  // namespace quor::gw
