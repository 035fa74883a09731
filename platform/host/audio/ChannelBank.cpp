/*
 * Fills every slot at construction, so channel() finds an object at each valid index.
 */
#include "platform/host/audio/ChannelBank.h"

namespace tarvos::host::audio {

ChannelBank::ChannelBank(SoundCallback callback) {
    for (auto& channel : mChannels)
        channel = std::make_unique<SoundChannel>(callback);
}

}  // namespace tarvos::host::audio
