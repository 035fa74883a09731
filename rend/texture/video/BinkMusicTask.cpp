/*
 * Plays one music file on a thread of its own: start hands the single instance its owner, video
 * and volume and launches run, which services the decoder until stop raises the exit flag and
 * waits for the thread. The plain fields are written only before the thread starts and after it
 * has ended, so run reads them without a lock; just the flag and the volume change meanwhile, and
 * both are atomic.
 */
#include "rend/texture/video/BinkMusicTask.h"

#include "rend/texture/video/VideoDecoder.h"

#include <chrono>
#include <thread>

namespace quor::tal2::rend {

namespace {

constexpr std::chrono::milliseconds kServicePeriod{16};

}  // namespace

BinkMusicTask& BinkMusicTask::task() {
    static BinkMusicTask instance;
    return instance;
}

bool BinkMusicTask::start(const void* owner, IVideo* video, const std::atomic<int>* volume) {
    stop();
    BinkMusicTask& music = task();
    music.mOwner = owner;
    music.mVideo = video;
    music.mVolume = volume;
    music.mExit = false;
    if (music.Thread::start("BinkMusic", PriorityNormal))
        return true;
    // With the owner null again, playing() reports no music and stop returns at once.
    music.mOwner = nullptr;
    return false;
}

void BinkMusicTask::stop() {
    BinkMusicTask& music = task();
    if (!music.mOwner)
        return;
    music.mExit = true;
    // Waits for the end, however long: the file is closed only after the task stopped reading it.
    music.Thread::stop();
    music.mOwner = nullptr;
    music.mVideo = nullptr;
    music.mVolume = nullptr;
    music.mExit = false;
}

void BinkMusicTask::run() {
    auto wake = std::chrono::steady_clock::now();
    while (!mExit) {
        // Loaded afresh on each pass, so a change by the owner takes effect without restarting the
        // task.
        mVideo->setVolume(0, mVolume->load());
        if (mVideo->wait() == 0) {
            mVideo->doFrame();
            mVideo->nextFrame();
        }
        // Deadlines are counted from the start, not from the end of the work, so delays do not add
        // up: if the first pass takes 20 ms, the wait for 16 returns at once and the next one
        // still ends at 32.
        wake += kServicePeriod;
        std::this_thread::sleep_until(wake);
    }
}

}  // namespace quor::tal2::rend
