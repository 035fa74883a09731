#include "game/app/SoundSetup.h"

#include "sound/api/IDriver.h"

#include <limits>

namespace quor::gw {

SoundSetup::SoundSetup() : mSoundStreamUpdateFrequency(std::make_shared<std::atomic<int>>(20)) {
    setSoundUpdateFrequency(15.0f);
}

SoundSetup::~SoundSetup() = default;

void SoundSetup::setSoundUpdateFrequency(float frequency) {
    mUpdatePeriod = frequency == 0.0f ? std::numeric_limits<float>::max() : 1.0f / frequency;
}

float SoundSetup::getSoundUpdateFrequency() { return mUpdatePeriod == 0.0f ? 0.0f : 1.0f / mUpdatePeriod; }

}  // namespace quor::gw
