#pragma once
// The sound library's host as the game fills it: the sound options page's quality, hardware switch and detail,
// and the sound setup's hardware voice limit and voice pool sizes, each read from the game's slot when asked.
// Without an options page or a sound setup, what it would give is the sound library's own default.
#include "sound/api/SoundHost.h"

namespace quor::gw {

class GameSoundHost final : public ISoundHost {
public:
    int getSoundQuality() override;
    bool getSoundHardware() override;
    int getSoundDetail() override;
    // No cap without a sound setup.
    int getSoundHardwareVoiceLimit() override;
    int getSoundBufferCacheSize() override;
    quor::tal2::Vec3 getReserve2dMonoChans() override;
    quor::tal2::Vec3 getReserve2dStereoChans() override;
    quor::tal2::Vec3 getRelaxHwReservations() override;
};

}  // namespace quor::gw
