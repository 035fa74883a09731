#pragma once
// Where the mixer's output goes: an SDL audio stream whose callback pulls it (the game), a null device that
// pulls it in real time (a headless program), or nowhere, the caller pulling exact frame counts (tests).
#include <cstdint>
#include <memory>

namespace tarvos::host::audio {

class Mixer;

enum class OutputMode {
    Automatic,  // SDL unless TARVOS_HEADLESS=1 without SDL_AUDIODRIVER, or SDL has no audio; else the null device
    Sdl,        // SDL, the null device when it cannot open
    RealTime,   // the null device
    Pulled,     // no device: the caller renders
};

// The mode the next sound system opens with; Automatic at start.
void setOutputMode(OutputMode mode);
OutputMode outputMode();

inline constexpr std::uint32_t kRequestedRate = 44100;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // The rate obtained.
    virtual std::uint32_t rate() const = 0;
    // Pulls from the mixer until the output is destroyed.
    virtual void start(Mixer& mixer) = 0;

    // The output for the mode; null for Pulled.
    static std::unique_ptr<SoundOutput> open(OutputMode mode);
};

// The null device: renders the frames due since it started, every few milliseconds, into scratch memory.
std::unique_ptr<SoundOutput> openRealTimeOutput();
// Null when SDL's audio cannot start.
std::unique_ptr<SoundOutput> openSdlOutput();

}  // namespace tarvos::host::audio
