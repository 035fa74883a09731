#pragma once
// Sums the bank's channels into 16-bit stereo at the device's rate: each channel steps through its samples
// at the header's rate times its multiplier, scaled by its side volumes; the sums are clamped to 16 bits.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvos::host::audio {

class ChannelBank;

class Mixer {
public:
    Mixer(ChannelBank& bank, std::uint32_t deviceRate);

    // frames of interleaved stereo (left, right) into out.
    void render(std::int16_t* out, std::size_t frames);
    std::uint32_t rate() const { return mRate; }
    // All frames rendered so far, and the largest sample magnitude among them.
    std::uint64_t framesRendered() const { return mFramesRendered.load(); }
    int peak() const { return mPeak.load(); }

private:
    ChannelBank& mBank;
    std::uint32_t mRate;
    std::vector<std::int32_t> mSums;
    std::atomic<std::uint64_t> mFramesRendered{0};
    std::atomic<int> mPeak{0};
};

}  // namespace tarvos::host::audio
