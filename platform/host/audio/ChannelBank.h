#pragma once
// The 32 sound channels the DirectSound emulation opens once, their shared callback and the one lock that
// keeps the mixer and the callers apart: the mixer holds it for each pass and runs the callbacks under it;
// whoever changes a channel or what it plays takes it too (it may be taken again by the same thread).
#include "platform/host/audio/SoundChannel.h"

#include <array>
#include <memory>
#include <mutex>

namespace tarvos::host::audio {

class ChannelBank {
public:
    static constexpr int kChannelCount = 32;

    explicit ChannelBank(SoundCallback callback);
    ChannelBank(const ChannelBank&) = delete;
    ChannelBank& operator=(const ChannelBank&) = delete;

    SoundChannel& channel(int index) { return *mChannels[static_cast<std::size_t>(index)]; }
    std::recursive_mutex& lock() { return mLock; }

private:
    std::recursive_mutex mLock;
    std::array<std::unique_ptr<SoundChannel>, kChannelCount> mChannels;
};

}  // namespace tarvos::host::audio
