#pragma once
// The conversions from the engine's linear values to the device's units, in single precision as the
// device's figures need (in double, half volume would give -599 and twice the pitch of 22050 Hz 44099 Hz).
#include "core/MathScalar.h"

#include <cmath>

namespace quor::tarn::pc {

inline constexpr int kSilentVolume = -10000;

// Hundredths of a decibel, 6 dB per halving, -10000 to 0; a volume that is not a number is silent.
inline int deviceVolume(float volume) {
    if (!(volume > 0.0f))
        return kSilentVolume;
    if (volume > 1.0f)
        volume = 1.0f;
    const int units = quor::tal2::truncToInt(100.0f * 1.442695f * 6.0f * std::log(volume));
    return units < kSilentVolume ? kSilentVolume : (units > 0 ? 0 : units);
}

// A linear pitch that is not a number plays unchanged; below 0.001 it is 0.001.
inline float usablePitch(float pitch) {
    if (!(pitch == pitch))
        return 1.0f;
    return pitch < 0.001f ? 0.001f : pitch;
}

// log2 of a usable linear pitch.
inline float pitchExponent(float linearPitch) { return 1.442695f * std::log(linearPitch); }

// The rate that plays a sample of the rate at the pitch exponent, within [lowest, highest] when highest is
// above 0 (no device: no limit).
inline unsigned int pitchedFrequency(unsigned int rate, float exponent, unsigned int lowest, unsigned int highest) {
    const unsigned int frequency = quor::tal2::truncToUnsigned(static_cast<float>(rate) * std::exp2(exponent));
    if (highest == 0)
        return frequency;
    return frequency < lowest ? lowest : (frequency > highest ? highest : frequency);
}

}  // namespace quor::tarn::pc
