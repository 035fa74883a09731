#pragma once
// What the sound library takes from the game: the sound options page's quality, hardware switch and detail,
// which the voice pool reads when it builds its voices, and the sound setup's cap on hardware voices and the
// pool's sizes. The game's view fills the slot while its sound device lives; with none the quality is the lowest
// (11025 Hz), the voices are in software at detail 1, every pool size is 0 and the hardware voices are not
// capped.
#include "core/Vector.h"

namespace quor::gw {

class ISoundHost {
public:
    // 2 gives 44100 Hz voices, 1 22050 Hz, anything else 11025 Hz.
    virtual int getSoundQuality() = 0;
    // Voices in hardware.
    virtual bool getSoundHardware() = 0;
    // 1, 2 or 3: the component of the reservations the pool takes (the pool holds other values to the nearest).
    virtual int getSoundDetail() = 0;
    // The most hardware 3D voices the driver reports.
    virtual int getSoundHardwareVoiceLimit() = 0;
    // Milliseconds of sound in each voice buffer.
    virtual int getSoundBufferCacheSize() = 0;
    // The voices set aside per sound detail (2D mono, 2D stereo), and the share of them made in software per band
    // of voice counts (up to 17, 25, 33 voices).
    virtual quor::tal2::Vec3 getReserve2dMonoChans() = 0;
    virtual quor::tal2::Vec3 getReserve2dStereoChans() = 0;
    virtual quor::tal2::Vec3 getRelaxHwReservations() = 0;

protected:
    ~ISoundHost() = default;
};

// Null while no game fills it (the server program, tests that do not).
extern ISoundHost* soundHost;

}  // namespace quor::gw
