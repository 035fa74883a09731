#include "game/app/SoundSetup.h"

#include <limits>

namespace quor::gw {

SoundSetup::SoundSetup() { setSoundUpdateFrequency(15.0f); }

void SoundSetup::setSoundUpdateFrequency(float frequency) {
    mUpdatePeriod = frequency == 0.0f ? std::numeric_limits<float>::max() : 1.0f / frequency;
}

float SoundSetup::getSoundUpdateFrequency() { return mUpdatePeriod == 0.0f ? 0.0f : 1.0f / mUpdatePeriod; }

}  // namespace quor::gw
