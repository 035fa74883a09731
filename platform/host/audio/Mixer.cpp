/*
 * Renders in passes of at most 1024 frames, so one scratch buffer serves requests of any length.
 * The bank's lock covers only the summing of channels and is released between passes, giving
 * callers a chance to change channels during a long request.
 */
#include "platform/host/audio/Mixer.h"

#include "platform/host/audio/ChannelBank.h"

#include <algorithm>
#include <cstdlib>

namespace tarvos::host::audio {

namespace {
constexpr std::size_t kPassFrames = 1024;
}

Mixer::Mixer(ChannelBank& bank, std::uint32_t deviceRate) : mBank(bank), mRate(deviceRate), mSums(2 * kPassFrames) {}

void Mixer::render(std::int16_t* out, std::size_t frames) {
    for (std::size_t done = 0; done < frames;) {
        const std::size_t pass = std::min(kPassFrames, frames - done);
        std::fill(mSums.begin(), mSums.begin() + static_cast<std::ptrdiff_t>(2 * pass), 0);
        {
            std::lock_guard<std::recursive_mutex> guard(mBank.lock());
            for (int i = 0; i < ChannelBank::kChannelCount; ++i)
                mBank.channel(i).mixInto(mSums.data(), pass, mRate);
            mFramesRendered += pass;
        }
        std::int16_t* target = out + 2 * done;
        int peak = mPeak.load();
        for (std::size_t i = 0; i < 2 * pass; ++i) {
            // Clamping waits until all channels are summed: 20000 + 20000 - 15000 gives 25000,
            // though the first two alone exceed the range.
            const std::int32_t value = std::clamp<std::int32_t>(mSums[i], -32768, 32767);
            target[i] = static_cast<std::int16_t>(value);
            peak = std::max(peak, std::abs(value));
        }
        mPeak.store(peak);
        done += pass;
    }
}

}  // namespace tarvos::host::audio
