// Streaming a sample buffer into its voice's looping ring: the whole free part at the start, then at each
// update what the play cursor has passed, looping the sample or following it with silence.
#include "platform/mac/DSound.h"
#include "sound/tarn/pc/BufferData.h"

#include <cstring>

namespace quor::tarn::pc {

namespace {

// Signed and wider than the device's DWORD, so that differences between cursors can go below zero.
struct Cursors {
    std::int64_t play = 0, write = 0;
};

Cursors cursorsOf(IDirectSoundBuffer8* buffer) {
    DWORD play = 0, write = 0;
    buffer->GetCurrentPosition(&play, &write);
    return {play, write};
}

}  // namespace

// Copies the sample round and round into the two parts of a lock; there are two when the locked
// bytes wrap past the ring's end. With length 100 and read offset 250, reading starts at 50, and a
// part of 120 gets 50 bytes, then 70 from the start. The length must be above 0, as it divides.
// mReadOffset is left for the caller to move.
void BufferData::fillLooping(void* first, unsigned int firstBytes, void* second, unsigned int secondBytes) {
    const std::uint8_t* sample = mEntry->m_bytes.data();
    const std::int64_t length = mEntry->m_length;
    std::int64_t read = mReadOffset % length;
    for (auto [part, bytes] : {std::pair{static_cast<std::uint8_t*>(first), firstBytes},
             std::pair{static_cast<std::uint8_t*>(second), secondBytes}}) {
        std::int64_t left = part ? bytes : 0;
        while (left > 0) {
            const std::int64_t run = left < length - read ? left : length - read;
            std::memcpy(part, sample + read, static_cast<std::size_t>(run));
            part += run;
            left -= run;
            read = (read + run) % length;
        }
    }
}

// Copies what is left of the sample and zeroes the remainder of both parts. With length 100, read
// offset 70 and parts of 20 and 40, the first gets 20 sample bytes, the second 10 and then 30
// zeros. A read offset at or past the end leaves a rest of 0, so both parts are zeroed.
void BufferData::fillThenSilence(void* first, unsigned int firstBytes, void* second, unsigned int secondBytes) {
    const std::int64_t length = mEntry->m_length;
    std::int64_t rest = mReadOffset < length ? length - mReadOffset : 0;
    const std::uint8_t* sample = mEntry->m_bytes.data() + (length - rest);
    for (auto [part, bytes] : {std::pair{static_cast<std::uint8_t*>(first), firstBytes},
             std::pair{static_cast<std::uint8_t*>(second), secondBytes}}) {
        if (!part)
            continue;
        const std::int64_t run = rest < bytes ? rest : bytes;
        std::memcpy(part, sample, static_cast<std::size_t>(run));
        std::memset(part + run, 0, static_cast<std::size_t>(bytes - run));
        sample += run;
        rest -= run;
    }
}

bool BufferData::fill(unsigned int offset, unsigned int bytes, unsigned int flags, bool thenSilence) {
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0, secondBytes = 0;
    if (mDeviceBuffer->Lock(offset, bytes, &first, &firstBytes, &second, &secondBytes, flags) != DS_OK)
        return false;
    // Once silence has followed the sample, every later fill is silence too, whatever the read
    // offset says; play clears the flag.
    if (mSilenceWritten) {
        if (first)
            std::memset(first, 0, firstBytes);
        if (second)
            std::memset(second, 0, secondBytes);
    } else if (thenSilence) {
        fillThenSilence(first, firstBytes, second, secondBytes);
        mSilenceWritten = true;
    } else {
        fillLooping(first, firstBytes, second, secondBytes);
    }
    mDeviceBuffer->Unlock(first, firstBytes, second, secondBytes);
    return true;
}

bool BufferData::restart() {
    const Cursors at = cursorsOf(mDeviceBuffer);
    // The bytes from the play cursor forward to the write cursor are not free. In a ring of 1000
    // with play at 900 and write at 100, 200 are ahead and 800 are free. Equal cursors count as a
    // whole ring ahead, leaving 0 free.
    const std::int64_t ahead = at.write - at.play + (at.play >= at.write ? mRingSize : 0);
    const std::int64_t bytes = mRingSize - ahead;
    // A sample that ends within the ring (or with it) is followed by silence, so it never starts again.
    const bool thenSilence = !mLooping && mEntry->m_length <= bytes;
    fill(static_cast<unsigned int>(at.write), static_cast<unsigned int>(bytes), DSBLOCK_FROMWRITECURSOR, thenSilence);
    mReadOffset = bytes;
    // May reach or pass the ring's end; update brings it back with a modulo before using it.
    mWriteOffset = at.write + bytes;
    // Playback jumps to the first byte written, so mPlayed counts from the sample's start.
    const bool moved = mDeviceBuffer->SetCurrentPosition(static_cast<DWORD>(at.write)) == DS_OK;
    mLastPlayCursor = at.write;
    mPlayed = 0;
    mWritten = bytes;
    mEndPosition = 0;
    mEnding = false;
    mReleaseRequested = false;
    return moved;
}

// Positions here count bytes since restart, not ring offsets. With length 100, 230 played and 50
// ahead, the write cursor is at 280 and the end at 300; a cursor exactly at 300 gives 400, one
// more whole pass.
void BufferData::markEnd(std::int64_t play, std::int64_t write) {
    const std::int64_t length = mEntry->m_length;
    const std::int64_t ahead = play == write ? mRingSize : (write - play + mRingSize) % mRingSize;
    const std::int64_t cursor = mPlayed + ahead;
    mEndPosition = cursor + length - cursor % length;
    if (mEndPosition < mWritten) {
        // Back to the pass's end in the ring (written runs less than a ring ahead of played, so of the end).
        mWriteOffset = ((mWriteOffset - (mWritten - mEndPosition)) % mRingSize + mRingSize) % mRingSize;
        mWritten = mEndPosition;
        // The looped bytes already written past the end are overwritten with zeros by the coming
        // fills.
        mSilenceWritten = true;
    }
    mEnding = true;
    mReleaseRequested = false;
}

// In a ring of 1000 with play at 300 and write at 400, a write offset of 900 has 400 bytes free:
// 100 to the ring's end and 300 from its start. An offset at or past a play cursor that is not
// below the write cursor gives 0, and the fill waits for a later update.
std::int64_t BufferData::freeBytes(std::int64_t play, std::int64_t write) const {
    if (mWriteOffset < play)
        return play - mWriteOffset;
    return play < write ? mRingSize - mWriteOffset + play : 0;
}

void BufferData::update(float) {
    if (!mDeviceBuffer)
        return;
    // Bytes released under a playing buffer: nothing is left to stream.
    if (!hasSampleBytes()) {
        // stop clears mDeviceBuffer, so each stop in this method is followed by a return.
        stop(true);
        return;
    }
    const std::int64_t length = mEntry->m_length;
    const Cursors at = cursorsOf(mDeviceBuffer);
    // A play cursor below the last one has wrapped: from 900 to 100 in a ring of 1000 is 200
    // bytes. At most one wrap can be seen, so update must run at least once in the time the ring
    // takes to play through.
    mPlayed += at.play >= mLastPlayCursor ? at.play - mLastPlayCursor : mRingSize - mLastPlayCursor + at.play;
    mLastPlayCursor = at.play;
    if (!mLooping && mPlayed >= length) {
        stop(true);
        return;
    }
    // Comes after mPlayed is brought up to date, since the end position is counted from it.
    if (mReleaseRequested)
        markEnd(at.play, at.write);
    if (mEnding && mPlayed >= mEndPosition) {
        stop(true);
        return;
    }
    mWriteOffset %= mRingSize;
    mReadOffset %= length;
    const std::int64_t bytes = freeBytes(at.play, at.write);
    if (bytes <= 0)
        return;
    const std::int64_t rest = length - mReadOffset;
    // The sample's end within the bytes (or at their end) is followed by silence.
    const bool thenSilence = (!mLooping || mEnding) && rest <= bytes;
    fill(static_cast<unsigned int>(mWriteOffset), static_cast<unsigned int>(bytes), 0, thenSilence);
    mReadOffset += bytes;
    mWriteOffset += bytes;
    // Runs on without wrapping, so that markEnd can compare it with the end position.
    mWritten += bytes;
}

}  // namespace quor::tarn::pc
