// A buffer's playing: the chunk chain its channel's callback keeps going, and the calls that start, stop,
// move and re-pitch it. All of it runs under the sound bank's lock.
#include "platform/host/audio/SoundChannel.h"
#include "platform/mac/PSL.h"
#include "platform/mac/dx8/dsound/IDirectSoundBufferMac.h"

#include <algorithm>

using tarvos::host::audio::bufferCmd;
using tarvos::host::audio::callBackCmd;
using tarvos::host::audio::ExtSoundHeader;
using tarvos::host::audio::flushCmd;
using tarvos::host::audio::kExtSoundHeaderEncoding;
using tarvos::host::audio::quietCmd;
using tarvos::host::audio::rateMultiplierCmd;
using tarvos::host::audio::toExtended80;

namespace {

// The flush comes first, so that no queued chunk or callback is left to carry on once the current
// sound is cut.
void quietChannel(tarvos::host::audio::SoundChannel* channel) {
    if (!channel)
        return;
    channel->doImmediate({flushCmd, 0, 0});
    channel->doImmediate({quietCmd, 0, 0});
}

}  // namespace

// The layout of the header the channel reads, which SetFormat does not change.
DWORD IDirectSoundBuffer_Mac::bytesPerFrame() const {
    // 16-bit stereo gives 4. At least 1, because callers divide by it, even while the header is
    // still empty.
    return std::max<DWORD>(1, static_cast<DWORD>(mHeader.sampleSize / 8) * mHeader.numChannels);
}

std::uint32_t IDirectSoundBuffer_Mac::framesAtPlayCursor(DWORD chunkBytes) const {
    // A cursor at or past the end leaves 0 bytes rather than a wrapped difference.
    const DWORD left = mPlayCursor < mSize ? mSize - mPlayCursor : 0;
    return std::min(chunkBytes, left) / bytesPerFrame();
}

// Rebuilds the header from the format and sets the frequency back to the format's rate. The
// cursors stay, so the frame count, worked out last from the new layout and chunk size, is for the
// current position.
void IDirectSoundBuffer_Mac::MacInitSoundInfo() {
    if (mFormat.wFormatTag != WAVE_FORMAT_PCM)
        PSL::ErrorDie("kErrFatalErrorNotCaught", "Invalid wave format");
    mHeader = ExtSoundHeader{};
    mHeader.samplePtr = mMemory;
    mHeader.numChannels = mFormat.nChannels;
    // 16.16 fixed point, which leaves 16 bits for the whole rate.
    mHeader.sampleRate = mFormat.nSamplesPerSec << 16;
    mHeader.encode = kExtSoundHeaderEncoding;
    mHeader.baseFrequency = 60;
    toExtended80(mFormat.nSamplesPerSec, mHeader.AIFFSampleRate);
    mHeader.sampleSize = mFormat.wBitsPerSample;
    mFrequency = mLastFrequency = mFormat.nSamplesPerSec;
    mChunkSize = soundChunkBytes(mFormat, mFrequency);
    mHeader.numFrames = framesAtPlayCursor(mChunkSize);
}

// A buffer whose sound ran out keeps its channel pointer, so the channel itself has to be asked.
bool IDirectSoundBuffer_Mac::MacSndIsPlaying() const {
    if (mStopped || !mChannel)
        return false;
    return mChannel->busy();
}

void IDirectSoundBuffer_Mac::MacForgetChannel(const SoundChannel* channel) {
    if (mChannel == channel)
        mChannel = nullptr;
}

// The callback is queued behind the chunk and so runs once that has played. The command carries
// the address of mHeader, so the header has to be brought up to date before this call.
void IDirectSoundBuffer_Mac::queueChunk() {
    mChannel->doCommand({bufferCmd, 0, reinterpret_cast<std::uintptr_t>(&mHeader)});
    mChannel->doCommand({callBackCmd, 0, reinterpret_cast<std::uintptr_t>(this)});
}

HRESULT IDirectSoundBuffer_Mac::Play(DWORD, DWORD, DWORD flags) {
    auto lock = guard();
    // Cleared first, since MacSndIsPlaying answers false while it is set.
    mStopped = false;
    if (mKind == kPrimary)
        return DS_OK;
    MacAdjustSampleRate();
    if (!mChannel) {
        mChannel = mOwner ? mOwner->MacSndChannelBankAllocate() : nullptr;
        if (!mChannel)
            return DSERR_OUTOFMEMORY;
    }
    // A buffer already playing goes on undisturbed, and the new looping flag is not taken up.
    if (MacSndIsPlaying())
        return DS_OK;
    MacPlaySndBuffer((flags & DSBPLAY_LOOPING) != 0);
    return DS_OK;
}

// Starts the chain at the play cursor: the first chunk at once, then the callback that queues the
// rest.
void IDirectSoundBuffer_Mac::MacPlaySndBuffer(bool loop) {
    if (!mChannel)
        return;
    mHeader.samplePtr = mMemory + std::min(mPlayCursor, mSize);
    mChunkSize = soundChunkBytes(mFormat, mFrequency);
    mHeader.numFrames = framesAtPlayCursor(mChunkSize);
    mLooping = loop;
    // A newly lent channel is at unity rate, and SetFrequency sends later changes itself.
    if (mFrequency != mFormat.nSamplesPerSec)
        mChannel->doImmediate({rateMultiplierCmd, 0, soundRateMultiplier(mFormat, mFrequency)});
    MacApplyVolumeAndPan();
    // Queues grow: nothing here waits for the mixer, which waits for this lock.
    mChannel->doImmediate({bufferCmd, 0, reinterpret_cast<std::uintptr_t>(&mHeader)});
    mChannel->doCommand({callBackCmd, 0, reinterpret_cast<std::uintptr_t>(this)});
}

void IDirectSoundBuffer_Mac::MacChannelCallback() {
    // A write cursor of 0 means the chunk just played was the last. With nothing more queued the
    // channel falls idle.
    if (mWriteCursor == 0 && !mLooping)
        return;
    advanceChunk();
    if (!mStopped && mChannel)
        queueChunk();
}

// Moves the cursors and the header to the next chunk. With 1000 bytes, chunks of 400 and looping,
// the play cursor goes 0, 400, 800 while the write cursor goes 400, 800, 0; the chunk at 800 has
// 200 bytes, and the next call starts again at 0. Without looping the callback stops at that write
// cursor of 0.
void IDirectSoundBuffer_Mac::advanceChunk() {
    // A new chunk size waits until here because the write cursor already marks the end of the
    // chunk that was playing; the next one starts there without gap or overlap.
    if (mPendingChunkSize) {
        mChunkSize = mPendingChunkSize;
        mPendingChunkSize = 0;
    }
    if (mWriteCursor >= mSize) {
        // The chunk just played reached the end already (a buffer shorter than a chunk, or moved near its end).
        if (mLooping) {
            mPlayCursor = 0;
            mWriteCursor = std::min(mChunkSize, mSize);
            mRestartPending = false;
            mHeader.numFrames = framesAtPlayCursor(mChunkSize);
        } else {
            // An empty chunk is still queued after this; its callback sees the 0 and ends the
            // chain.
            mWriteCursor = 0;
            mHeader.numFrames = 0;
        }
    } else if (mWriteCursor + mChunkSize >= mSize) {
        mPlayCursor = mWriteCursor;
        mWriteCursor = 0;
        mHeader.numFrames = (mSize - mPlayCursor) / bytesPerFrame();
        // The write cursor is 0 now, which alone would look like the end; the flag makes the next
        // call start over.
        if (mLooping)
            mRestartPending = true;
    } else if (mRestartPending) {
        mRestartPending = false;
        mPlayCursor = 0;
        mWriteCursor = mChunkSize;
        mHeader.numFrames = framesAtPlayCursor(mChunkSize);
    } else {
        mPlayCursor = mWriteCursor;
        mWriteCursor += mChunkSize;
        mHeader.numFrames = framesAtPlayCursor(mChunkSize);
    }
    mHeader.samplePtr = mMemory + std::min(mPlayCursor, mSize);
}

// The cursors stay, so a later Play resumes at the start of the interrupted chunk, on whatever
// channel it is lent then.
HRESULT IDirectSoundBuffer_Mac::Stop() {
    auto lock = guard();
    if (MacSndIsPlaying()) {
        quietChannel(mChannel);
        mLooping = false;
    }
    mStopped = true;
    mChannel = nullptr;
    return DS_OK;
}

// Positions move a whole chunk at a time, when the callback runs; during the last chunk the write
// position is 0.
HRESULT IDirectSoundBuffer_Mac::GetCurrentPosition(DWORD* play, DWORD* write) {
    auto lock = guard();
    MacAdjustSampleRate();
    if (play)
        *play = mPlayCursor;
    if (write)
        *write = mWriteCursor;
    return DS_OK;
}

HRESULT IDirectSoundBuffer_Mac::SetCurrentPosition(DWORD position) {
    auto lock = guard();
    MacAdjustSampleRate();
    // At or past the end playback would read beyond the sample.
    if (position >= mSize)
        return DSERR_INVALIDPARAM;
    const bool playing = MacSndIsPlaying();
    // Otherwise the old chunk's callback would run on beside the restarted chain.
    if (playing)
        quietChannel(mChannel);
    mPlayCursor = position;
    // Held to the end: position 800 of 1000 with chunks of 400 gives 1000, which advanceChunk
    // takes as end reached.
    mWriteCursor = std::min(position + std::min(mChunkSize, mSize), mSize);
    // A restart left pending would send the next chunk back to 0.
    mRestartPending = false;
    if (playing)
        MacPlaySndBuffer(mLooping);
    return DS_OK;
}

HRESULT IDirectSoundBuffer_Mac::SetFrequency(DWORD frequency) {
    auto lock = guard();
    if (frequency == mFrequency || frequency == mLastFrequency)
        return DS_OK;
    if (frequency == DSBFREQUENCY_ORIGINAL)
        frequency = mFormat.nSamplesPerSec;
    mFrequency = mLastFrequency = frequency;
    // The pitch changes at once, but the chunk size only at the next chunk, as the current one was
    // measured with the old size.
    mPendingChunkSize = soundChunkBytes(mFormat, frequency);
    if (mChannel)
        mChannel->doImmediate({rateMultiplierCmd, 0, soundRateMultiplier(mFormat, frequency)});
    return DS_OK;
}

void IDirectSoundBuffer_Mac::MacAdjustSampleRate() {
    if (mKind == kPrimary || mFrequency == mFormat.nSamplesPerSec || mFrequency == mLastFrequency)
        return;
    const bool playing = MacSndIsPlaying();
    // Read before Stop, which clears mLooping.
    const bool looping = mLooping;
    if (playing)
        Stop();
    MacInitSoundInfo();
    if (playing)
        Play(0, 0, looping ? DSBPLAY_LOOPING : 0);
}
