#include "sound/engine/VoiceOptions.h"

#include "game/api/IMenuPages.h"
#include "game/api/ISoundSetup.h"

namespace quor::gw {

VoiceOptions VoiceOptions::read() {
    VoiceOptions options;
    if (menuPages) {
        options.quality = menuPages->getSoundQuality();
        options.hardware = menuPages->getSoundHardware();
        const int detail = menuPages->getSoundDetail();
        // The detail picks a component of three.
        options.detail = detail < 1 ? 1 : detail > 3 ? 3 : detail;
    }
    if (soundSetup) {
        options.cacheMilliseconds = soundSetup->getSoundBufferCacheSize();
        options.reserveMono = soundSetup->getReserve2dMonoChans();
        options.reserveStereo = soundSetup->getReserve2dStereoChans();
        options.relax = soundSetup->getRelaxHwReservations();
    }
    return options;
}

}  // namespace quor::gw
