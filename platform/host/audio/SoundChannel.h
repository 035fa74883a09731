#pragma once
// One sound channel: a command queue that never blocks (it grows) and the buffer it plays. Every call is
// made with the channel bank's lock held; the mixer holds it while it renders.
#include "platform/host/audio/SoundCommand.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace tarvos::host::audio {

class SoundChannel;
// Runs when a queued callBackCmd is reached, under the bank's lock.
using SoundCallback = void (*)(SoundChannel* channel, const SndCommand& command);

class SoundChannel {
public:
    explicit SoundChannel(SoundCallback callback) : mCallback(callback) {}

    // Queued: runs once every command before it has run and the buffer playing has ended.
    void doCommand(const SndCommand& command);
    // At once: a buffer starts now in place of the one playing; the others change the channel's state.
    void doImmediate(const SndCommand& command);
    // Busy while a buffer plays or commands wait.
    bool busy() const { return mPlaying || !mQueue.empty(); }

    UnsignedFixed rateMultiplier() const { return mRateMultiplier; }
    std::uint32_t volume() const { return mVolume; }
    int leftVolume() const { return static_cast<int>(mVolume & 0xFFFF); }
    int rightVolume() const { return static_cast<int>(mVolume >> 16); }
    std::size_t queuedCommands() const { return mQueue.size(); }

    // Adds frames of stereo output at the device rate into the sums (left, right, left, ...), running the
    // queue as buffers end.
    void mixInto(std::int32_t* sums, std::size_t frames, std::uint32_t deviceRate);

private:
    // Copies the command's header: the caller may change its own for the next chunk at once.
    void start(const SndCommand& command);
    // Runs queued commands until a buffer plays or none is left.
    void runQueue();
    std::size_t mixPlaying(std::int32_t* sums, std::size_t frames, std::uint32_t deviceRate);

    SoundCallback mCallback;
    std::deque<SndCommand> mQueue;
    ExtSoundHeader mHeader;
    bool mPlaying = false;
    // The position in the playing buffer's frames, 32 fractional bits.
    std::uint64_t mPosition = 0;
    UnsignedFixed mRateMultiplier = kUnityRate;
    std::uint32_t mVolume = kUnityVolume;
};

}  // namespace tarvos::host::audio
