/*
 * Plays one channel's commands into the mixer's running sums. Queued commands wait until no buffer
 * is playing, while immediate ones act at once. mixInto alternates between running the queue and
 * stepping through the current buffer until the frames are filled or nothing is left to play.
 * mPosition, a frame number with 32 fraction bits, carries the place in the sound from pass to
 * pass and from one queued buffer to the next. Nothing here takes a lock, so callers rely on the
 * bank's.
 */
#include "platform/host/audio/SoundChannel.h"

#include <cstring>

namespace tarvos::host::audio {

namespace {

// Buffers that end without giving a frame, in a row, before a pass gives up on the channel: a chain of
// empty buffers must not spin the mixer.
constexpr int kMaxEmptyBuffers = 64;

template <int Bits>
int readSample(const std::uint8_t* samples, std::size_t index) {
    if constexpr (Bits == 16) {
        std::int16_t value;
        // Copied bytewise, since the sample data need not be aligned for 16-bit reads.
        std::memcpy(&value, samples + index * 2, sizeof value);
        return value;
    } else {
        // Unsigned bytes centre on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        return (static_cast<int>(samples[index]) - 128) * 256;
    }
}

// The side's volume applied to a sample, truncated.
int scaled(int sample, int volume) { return static_cast<int>(static_cast<std::int64_t>(sample) * volume / 256); }

// Nearest-sample stepping through the header's frames; returns the output frames given and advances the
// position, stopping at the buffer's end.
template <int Bits, int Channels>
std::size_t mixFrames(const ExtSoundHeader& header, std::uint64_t& position, std::uint64_t step, int left, int right,
    std::int32_t* sums, std::size_t frames) {
    const std::uint64_t frameCount = header.numFrames;
    std::size_t given = 0;
    for (; given < frames; ++given) {
        const std::uint64_t frame = position >> 32;
        if (frame >= frameCount)
            break;
        const std::size_t first = static_cast<std::size_t>(frame) * Channels;
        const int leftSample = readSample<Bits>(header.samplePtr, first);
        const int rightSample = Channels == 2 ? readSample<Bits>(header.samplePtr, first + 1) : leftSample;
        // Added rather than stored, because other channels share these sums. A volume of 256
        // leaves the sample unchanged.
        sums[2 * given] += scaled(leftSample, left);
        sums[2 * given + 1] += scaled(rightSample, right);
        position += step;
    }
    return given;
}

}  // namespace

void SoundChannel::doCommand(const SndCommand& command) { mQueue.push_back(command); }

void SoundChannel::doImmediate(const SndCommand& command) {
    switch (command.cmd) {
    case bufferCmd:
        // An immediate buffer replaces the current one and starts at its first frame, unlike a
        // queued one.
        mPosition = 0;
        start(command);
        break;
    case callBackCmd:
        if (mCallback)
            mCallback(this, command);
        break;
    case rateMultiplierCmd:
        mRateMultiplier = static_cast<UnsignedFixed>(command.param2);
        break;
    case volumeCmd:
        mVolume = static_cast<std::uint32_t>(command.param2);
        break;
    case flushCmd:
        // Drops only waiting commands; the buffer now playing goes on.
        mQueue.clear();
        break;
    case quietCmd:
        // Stops the current buffer but keeps the queue, which resumes at the next mixInto.
        mPlaying = false;
        mPosition = 0;
        break;
    default:
        break;
    }
}

void SoundChannel::start(const SndCommand& command) {
    // A buffer command without a header plays nothing.
    const auto* header = reinterpret_cast<const ExtSoundHeader*>(command.param2);
    // The header is copied, so the caller may reuse it, but the samples it points to must last
    // until the buffer has played.
    mHeader = header ? *header : ExtSoundHeader{};
    mPlaying = true;
}

void SoundChannel::runQueue() {
    while (!mPlaying && !mQueue.empty()) {
        // Copied and removed before it runs, because a callback may itself add to or clear this
        // queue.
        const SndCommand command = mQueue.front();
        mQueue.pop_front();
        // A queued buffer follows the one before it: the position's overshoot carries over.
        if (command.cmd == bufferCmd)
            start(command);
        else
            doImmediate(command);
    }
}

void SoundChannel::mixInto(std::int32_t* sums, std::size_t frames, std::uint32_t deviceRate) {
    std::size_t done = 0;
    int empty = 0;
    while (done < frames) {
        if (!mPlaying) {
            runQueue();
            if (!mPlaying)
                return;
        }
        const std::size_t given = mixPlaying(sums + 2 * done, frames - done, deviceRate);
        empty = given == 0 ? empty + 1 : 0;
        // Gives up for this pass only; the rest of it stays silent for this channel and the queue
        // continues in the next.
        if (empty > kMaxEmptyBuffers)
            return;
        done += given;
    }
}

std::size_t SoundChannel::mixPlaying(std::int32_t* sums, std::size_t frames, std::uint32_t deviceRate) {
    const ExtSoundHeader& header = mHeader;
    std::size_t given = 0;
    const bool readable = header.samplePtr && deviceRate > 0 && (header.sampleSize == 8 || header.sampleSize == 16) &&
                          (header.numChannels == 1 || header.numChannels == 2);
    if (readable) {
        // Both rates carry 16 fraction bits, so their product has the 32 that mPosition uses. A
        // 22050 Hz sound at multiplier 1.0 on a 44100 Hz device steps half a frame, playing each
        // frame twice.
        const std::uint64_t step = static_cast<std::uint64_t>(header.sampleRate) * mRateMultiplier / deviceRate;
        const int left = leftVolume(), right = rightVolume();
        const bool wide = header.sampleSize == 16, stereo = header.numChannels == 2;
        if (wide && stereo)
            given = mixFrames<16, 2>(header, mPosition, step, left, right, sums, frames);
        else if (wide)
            given = mixFrames<16, 1>(header, mPosition, step, left, right, sums, frames);
        else if (stereo)
            given = mixFrames<8, 2>(header, mPosition, step, left, right, sums, frames);
        else
            given = mixFrames<8, 1>(header, mPosition, step, left, right, sums, frames);
    }
    if (given < frames || !readable) {
        // Ended: the next queued buffer starts where this one's last step went beyond it.
        const std::uint64_t length = readable ? static_cast<std::uint64_t>(header.numFrames) << 32 : mPosition;
        // With 100 frames and a step of 1.5, the 67th output frame leaves the position at 100.5,
        // so the next buffer starts at 0.5 and the join keeps its timing. An unreadable buffer
        // resets the position to 0.
        mPosition = mPosition > length ? mPosition - length : 0;
        mPlaying = false;
    }
    return given;
}

// Writes an unsigned integer as a big-endian 80-bit extended float: 44100 has its top bit at 15,
// giving exponent 16398 and the bytes 40 0E AC 44, then six zeros.
void toExtended80(std::uint32_t value, std::uint8_t out[10]) {
    std::memset(out, 0, 10);
    if (value == 0)
        return;
    // Zero has returned already; without a set bit this search would run below bit 0.
    int top = 31;
    while (!(value >> top))
        --top;
    const unsigned exponent = 16383u + static_cast<unsigned>(top);
    // Moves the top set bit to bit 63, since this format stores the leading 1 explicitly.
    const std::uint64_t mantissa = static_cast<std::uint64_t>(value) << (63 - top);
    out[0] = static_cast<std::uint8_t>(exponent >> 8);
    out[1] = static_cast<std::uint8_t>(exponent);
    for (int i = 0; i < 8; ++i)
        out[2 + i] = static_cast<std::uint8_t>(mantissa >> (56 - 8 * i));
}

}  // namespace tarvos::host::audio
