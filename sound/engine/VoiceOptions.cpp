/*
 * Copies the sound host's current settings into a record at each call, so a changed hardware
 * switch counts from the next tone added.
 */
#include "sound/engine/VoiceOptions.h"

#include "sound/api/SoundHost.h"

namespace quor::gw {

VoiceOptions VoiceOptions::read() {
    VoiceOptions options;
    if (!soundHost)
        return options;
    options.quality = soundHost->getSoundQuality();
    options.hardware = soundHost->getSoundHardware();
    // 0 becomes 1 and 7 becomes 3, which keeps the pool's index, detail - 1, within 0 to 2.
    const int detail = soundHost->getSoundDetail();
    // The detail picks a component of three.
    options.detail = detail < 1 ? 1 : detail > 3 ? 3 : detail;
    options.cacheMilliseconds = soundHost->getSoundBufferCacheSize();
    options.reserveMono = soundHost->getReserve2dMonoChans();
    options.reserveStereo = soundHost->getReserve2dStereoChans();
    options.relax = soundHost->getRelaxHwReservations();
    return options;
}

}  // namespace quor::gw
