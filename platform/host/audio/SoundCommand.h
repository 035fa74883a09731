#pragma once
// The sound channels' commands and the sample header a buffer command plays: our own stand-in for the few
// Sound Manager records the DirectSound emulation uses.
#include <cstdint>

namespace tarvos::host::audio {

enum SoundCommandKind : std::uint16_t {
    quietCmd = 3,
    flushCmd = 4,
    callBackCmd = 13,
    volumeCmd = 46,
    rateMultiplierCmd = 86,
    bufferCmd = 81,
};

struct SndCommand {
    std::uint16_t cmd = 0;
    std::int16_t param1 = 0;
    // A pointer for bufferCmd (the header) and callBackCmd (the caller's); a number otherwise.
    std::uintptr_t param2 = 0;
};

// 16.16 fixed point.
using UnsignedFixed = std::uint32_t;
inline constexpr UnsignedFixed kUnityRate = 0x00010000;
// Right in the high 16 bits, left in the low; 256 = unity.
inline constexpr std::uint32_t kUnityVolume = 0x01000100;
inline constexpr std::uint8_t kExtSoundHeaderEncoding = 0xFF;

// The samples a bufferCmd plays: frames of numChannels samples of sampleSize bits; 16-bit samples are signed
// host-order words, 8-bit ones unsigned around 128. The channel copies the header when it starts playing it.
struct ExtSoundHeader {
    const std::uint8_t* samplePtr = nullptr;
    std::uint32_t numChannels = 0;
    UnsignedFixed sampleRate = 0;
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;
    std::uint8_t encode = 0;
    std::uint8_t baseFrequency = 0;
    std::uint32_t numFrames = 0;
    // The rate as an 80-bit big-endian extended float.
    std::uint8_t AIFFSampleRate[10] = {};
    std::uintptr_t markerChunk = 0;
    std::uintptr_t instrumentChunks = 0;
    std::uintptr_t AESRecording = 0;
    std::uint16_t sampleSize = 0;
};

// The 80-bit extended form of a whole number (0 gives all zero bytes).
void toExtended80(std::uint32_t value, std::uint8_t out[10]);

}  // namespace tarvos::host::audio
