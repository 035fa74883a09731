#include "platform/host/audio/SoundSystem.h"

namespace tarvos::host::audio {

SoundSystem::SoundSystem(SoundCallback callback, OutputMode mode)
    : mBank(callback), mOutput(SoundOutput::open(mode)),
      mMixer(std::make_unique<Mixer>(mBank, mOutput ? mOutput->rate() : kRequestedRate)) {
    if (mOutput)
        mOutput->start(*mMixer);
}

SoundSystem::~SoundSystem() {
    // The output stops pulling before the mixer and the channels go.
    mOutput.reset();
}

}  // namespace tarvos::host::audio
