#pragma once
// The one music task of the program: it keeps one music texture's file playing, serviced every 16 ms at
// absolute times, until it is asked to stop. Only the main thread starts and stops it.
#include "core/Thread.h"

#include <atomic>

namespace quor::tal2::rend {

class IVideo;

class BinkMusicTask final : public Thread {
public:
    // The texture whose music plays, or null.
    static const void* playing() { return task().mOwner; }
    // Stops a task that runs, then plays the video at the volume until stop; false when no thread starts.
    static bool start(const void* owner, IVideo* video, const std::atomic<int>* volume);
    // Returns once the task has ended.
    static void stop();

    void run() override;

private:
    static BinkMusicTask& task();

    const void* mOwner = nullptr;
    IVideo* mVideo = nullptr;
    const std::atomic<int>* mVolume = nullptr;
    std::atomic<bool> mExit{false};
};

}  // namespace quor::tal2::rend
