#pragma once
// The process's sound as the DirectSound emulation opens it: the channel bank, the mixer over it at the
// output's rate, and the output that pulls the mixer (none in the Pulled mode: the caller renders).
#include "platform/host/audio/ChannelBank.h"
#include "platform/host/audio/Mixer.h"
#include "platform/host/audio/SoundOutput.h"

#include <memory>

namespace tarvos::host::audio {

class SoundSystem {
public:
    explicit SoundSystem(SoundCallback callback, OutputMode mode = outputMode());
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    ChannelBank& bank() { return mBank; }
    Mixer& mixer() { return *mMixer; }

private:
    ChannelBank mBank;
    std::unique_ptr<SoundOutput> mOutput;
    std::unique_ptr<Mixer> mMixer;
};

}  // namespace tarvos::host::audio
