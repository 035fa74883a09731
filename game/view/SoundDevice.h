#pragma once
// The game application's sound device: the driver, the listener, the volume groups and the voice manager's
// streaming task opened and closed, the output format, the sound engine's update and the voices rebuilt, and
// the sound overlays (SoundOverlay.cpp). Without a sound driver in the program no device opens: the program
// runs without sound. While it lives, its host answers the sound library's questions to the game.
#include "game/api/ISoundDevice.h"
#include "game/view/GameSoundHost.h"

#include <cstdint>

namespace quor::tarn {
class IFileStreamIn;
}

namespace quor::gw {

class StreamingTask;

class SoundDevice final : public ISoundDevice {
public:
    SoundDevice();
    ~SoundDevice() override;

    bool open(void* window, const std::shared_ptr<std::atomic<int>>& streamUpdateFrequency) override;
    bool setFormat() override;
    // A task that does not end within its wait keeps its voice queue lock and notice until it ends.
    void close(bool opened) override;
    bool hasStreamingTask() const override;
    void update(float time) override;
    void rebuildVoices() override;
    void drawInfo(const TextDrawer& text) override;
    void drawSources() override;

private:
    GameSoundHost mHost;
    ISoundHost* mPreviousHost = nullptr;
    std::unique_ptr<quor::tarn::IFileStreamIn> mStream;
    // The task (shared: a task that outlives a shut-down keeps what it shares until it ends).
    std::shared_ptr<StreamingTask> mStreamingTask;
    std::uintptr_t mStreamingTaskId = 0;
};

}  // namespace quor::gw
