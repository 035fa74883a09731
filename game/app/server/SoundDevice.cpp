// The server program has no sound device: opening it and choosing its format do nothing.
#include "game/app/SoundSetup.h"

namespace quor::gw {

bool SoundSetup::initSound() { return true; }

bool SoundSetup::initSoundFormat() { return true; }

bool SoundSetup::shutdownSound() { return true; }

bool SoundSetup::hasStreamingTask() const { return false; }

}  // namespace quor::gw
