// The game application's sound device. No sound driver is part of the program yet, so the device cannot be
// opened: the setup stays uninitialised and the program runs without sound.
#include "game/app/SoundSetup.h"

namespace quor::gw {

bool SoundSetup::initSound() { return false; }

bool SoundSetup::initSoundFormat() { return false; }

bool SoundSetup::shutdownSound() { return true; }

void SoundSetup::updateSound(float frameTime) {
    if (!mInitialised || frameTime == 0.0f)
        return;
    mAccumulatedTime += frameTime;
    if (mAccumulatedTime < mUpdatePeriod)
        return;
    mAccumulatedTime = 0.0f;
}

}  // namespace quor::gw
