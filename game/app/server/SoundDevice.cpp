// The server program has no sound device: opening it and choosing its format do nothing, and it draws no
// sound overlays.
#include "game/app/SoundSetup.h"

namespace quor::gw {

bool SoundSetup::initSound() { return true; }

bool SoundSetup::initSoundFormat() { return true; }

bool SoundSetup::shutdownSound() { return true; }

bool SoundSetup::hasStreamingTask() const { return false; }

void SoundSetup::drawSoundInfo() {}

void SoundSetup::drawSoundObjects() {}

}  // namespace quor::gw
