#include "menu/SoundAction.h"

#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(SoundAction, Action, "quor::vyne::SoundAction")
VYNE_DEFINE_CLASS(VolumedSoundAction, SoundAction, "quor::vyne::VolumedSoundAction")

bool SoundAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (sound != 0)
        system.soundPlay(sound, playVolume());
    return false;
}

bool SoundAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamSound(system, sound, "Sound");
}

bool VolumedSoundAction::onStream(System& system, Stream& stream) {
    return SoundAction::onStream(system, stream) && stream.streamFloat(volume, "Volume (0-1)");
}

}  // namespace quor::vyne
