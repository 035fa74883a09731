#pragma once
// What the voice pool reads of the game's sound options and sound setup (through the sound host) when it makes
// voices. Without a host the quality is none (11025 Hz), the hardware switch off, the sound detail 1 and every
// size 0.
#include "core/Vector.h"

namespace quor::gw {

struct VoiceOptions {
    // 2 gives 44100 Hz, 1 22050 Hz, anything else 11025 Hz.
    int quality = 0;
    bool hardware = false;
    // 1 to 3; a page's value outside is the nearest of them.
    int detail = 1;
    int cacheMilliseconds = 0;
    quor::tal2::Vec3 reserveMono, reserveStereo, relax;

    int sampleRate() const { return quality == 2 ? 44100 : quality == 1 ? 22050 : 11025; }

    static VoiceOptions read();
};

}  // namespace quor::gw
