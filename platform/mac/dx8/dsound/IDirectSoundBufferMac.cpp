/*
 * Makes, copies and destroys sound buffers, gives out their 3D interfaces and turns volume, pan
 * and 3D gains into one volume command for the channel. Sample memory comes from a cache by slot
 * number, and the DirectSound object gets the slot back in the destructor. Each buffer with an
 * owner holds a reference to it, taken in MacSetDirectSound or duplicate and released last. State
 * shared with the mixer is changed under the owner's lock, which guard takes. Gains are stored
 * even when no channel is attached.
 */
#include "platform/mac/dx8/dsound/IDirectSoundBufferMac.h"

#include "platform/host/audio/SoundChannel.h"
#include "platform/mac/PSL.h"
#include "platform/mac/dx8/dsound/IDirectSound3DBufferMac.h"
#include "platform/mac/dx8/dsound/IDirectSound3DListenerMac.h"
#include "platform/mac/dx8/dsound/SampleMemoryCache.h"
#include "platform/mac/dx8/dsound/SelfCounted.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using tarvos::host::audio::SndCommand;
using tarvos::host::audio::volumeCmd;

// Scales buffers that have no 3D part; asking any buffer for its 3D interface sets it back to 1.0.
float gAmbientVolumeLimit = 1.0f;
bool IDirectSoundBuffer_Mac::m_PrimaryCreated = false;
float IDirectSoundBuffer_Mac::s_MasterVolumeMultiplier = 1.0f;

namespace {

// The description's refusal, or null for one the buffer can play.
const char* refusal(const DSBUFFERDESC& description) {
    if (description.dwBufferBytes == 0)
        return "a size of 0 bytes";
    const WAVEFORMATEX* format = description.lpwfxFormat;
    // The later checks read through this pointer, so it has to be tested before them.
    if (!format)
        return "no wave format";
    if (format->wFormatTag != WAVE_FORMAT_PCM)
        return "a wave format other than PCM";
    if (format->wBitsPerSample != 8 && format->wBitsPerSample != 16)
        return "samples of other than 8 or 16 bits";
    if (format->nChannels != 1 && format->nChannels != 2)
        return "other than 1 or 2 channels";
    if (format->nSamplesPerSec == 0)
        return "a sample rate of 0";
    return nullptr;
}

}  // namespace

// Gives the step in bytes by which playing advances. For 16-bit stereo at 44100 Hz: 44100 / 2 is
// 22050, times 2 channels is 44100, divided by 1000 is 44, times 20 is 880. The whole-number
// division comes before the 20, so steps below the upper bound are multiples of 20.
DWORD soundChunkBytes(const WAVEFORMATEX& format, DWORD frequency) {
    const std::uint64_t bytesPerSample = format.wBitsPerSample / 8;
    if (bytesPerSample == 0)
        return 20;
    const std::uint64_t chunk = (format.nChannels * (frequency / bytesPerSample)) / 1000 * 20;
    // Below 2000 Hz for 16-bit mono the steps would be 0 bytes and the chain would never advance.
    return static_cast<DWORD>(std::clamp<std::uint64_t>(chunk, 20, 0x7FFFFFFF));
}

// The ratio of the wanted rate to the format's own, in 16.16 fixed point: 22050 Hz for a 44100 Hz
// format gives 0x8000, or half speed.
std::uint32_t soundRateMultiplier(const WAVEFORMATEX& format, DWORD frequency) {
    if (format.nSamplesPerSec == 0)
        return tarvos::host::audio::kUnityRate;
    // Widened before the shift, because a frequency of 65536 or more would overflow 32 bits. A
    // ratio too large for the result is held at the maximum and does not wrap.
    const std::uint64_t ratio = (static_cast<std::uint64_t>(frequency) << 16) / format.nSamplesPerSec;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(ratio, 0xFFFFFFFF));
}

// Turns hundredths of a decibel into an amplitude from 0 to 256. The factor in the loop is one
// decibel down, so -600 runs it six times for about 0.501 and returns 128.
int soundAmplitude(LONG volume) {
    if (volume <= DSBVOLUME_MIN)
        return 0;
    // Division drops the fraction towards zero: -199 counts as -1 decibel, and -99 is still full
    // volume.
    const LONG decibels = volume / 100;
    if (decibels >= 0)
        return 256;
    float factor = 1.0f;
    for (LONG step = 0; step < -decibels; ++step)
        factor = static_cast<float>(factor * 0.8912509383736036);
    return static_cast<int>(256.0f * factor);
}

// On failure the return is null and result says why. The new buffer has no owner yet;
// MacSetDirectSound gives it one.
IDirectSoundBuffer_Mac* IDirectSoundBuffer_Mac::create(int slot, const DSBUFFERDESC& description,
    SampleMemoryCache& cache, HRESULT& result) {
    result = DS_OK;
    // A primary buffer takes no sample memory, so it is made before the size and format are looked
    // at.
    if (description.dwFlags & DSBCAPS_PRIMARYBUFFER) {
        auto* primary = new IDirectSoundBuffer_Mac();
        primary->mKind = kPrimary;
        m_PrimaryCreated = true;
        return primary;
    }
    if (const char* why = refusal(description)) {
        std::fprintf(stderr, "DirectSound: a sound buffer with %s is refused\n", why);
        result = DSERR_INVALIDPARAM;
        return nullptr;
    }
    std::uint8_t* memory = cache.acquire(slot, description.dwBufferBytes);
    if (!memory) {
        result = DSERR_OUTOFMEMORY;
        return nullptr;
    }
    auto* buffer = new IDirectSoundBuffer_Mac();
    buffer->mMemory = memory;
    buffer->mSize = description.dwBufferBytes;
    buffer->mFormat = *description.lpwfxFormat;
    buffer->MacInitSoundInfo();
    buffer->mPlayCursor = 0;
    // Starts one chunk ahead of the play cursor, but not past the end. With a chunk of 880 a
    // buffer of 500 bytes gets 500, the end position that Lock reads as the start.
    buffer->mWriteCursor = std::min(buffer->mChunkSize, buffer->mSize);
    buffer->mKind = (description.dwFlags & DSBCAPS_STATIC) ? kStatic : kSecondary;
    return buffer;
}

IDirectSoundBuffer_Mac* IDirectSoundBuffer_Mac::duplicate(int slot, const IDirectSoundBuffer_Mac& source,
    SampleMemoryCache& cache, HRESULT& result) {
    result = DS_OK;
    std::uint8_t* memory = cache.acquire(slot, source.mSize);
    if (!memory) {
        result = DSERR_OUTOFMEMORY;
        return nullptr;
    }
    // The copy has its own samples, so writing to one buffer later does not change the other.
    std::memcpy(memory, source.mMemory, source.mSize);
    auto* copy = new IDirectSoundBuffer_Mac();
    copy->mKind = source.mKind;
    copy->mVolume = source.mVolume;
    copy->mFrequency = source.mFrequency;
    copy->mLastFrequency = source.mLastFrequency;
    copy->mPan = source.mPan;
    copy->mLeftGain = source.mLeftGain;
    copy->mRightGain = source.mRightGain;
    copy->mDistanceGain = source.mDistanceGain;
    copy->mLooping = source.mLooping;
    copy->mMemory = memory;
    copy->mSize = source.mSize;
    copy->mHeader = source.mHeader;
    // The header points into the source's memory, so the same offset is taken in the copy's: a
    // pointer 880 bytes into the source becomes memory + 880.
    copy->mHeader.samplePtr = memory + (source.mHeader.samplePtr - source.mMemory);
    copy->mFormat = source.mFormat;
    copy->mPlayCursor = source.mPlayCursor;
    copy->mWriteCursor = source.mWriteCursor;
    copy->mChunkSize = source.mChunkSize;
    copy->mPendingChunkSize = source.mPendingChunkSize;
    copy->mRestartPending = source.mRestartPending;
    // The owner is set here with its own reference, so MacSetDirectSound must not be called on a
    // copy; it would end in ErrorDie.
    copy->mOwner = source.mOwner;
    if (copy->mOwner)
        copy->mOwner->AddRef();
    return copy;
}

IDirectSoundBuffer_Mac::~IDirectSoundBuffer_Mac() {
    // Quiet first: no channel may play from this buffer once it is gone.
    if (mKind != kPrimary)
        Stop();
    if (m3DBuffer) {
        // A caller may still hold the 3D part after this buffer is gone. Cutting its pointer first
        // keeps its later commits and its destructor from calling back here.
        m3DBuffer->MacSetBuffer(nullptr);
        m3DBuffer->Release();
        m3DBuffer = nullptr;
    }
    if (mKind == kPrimary)
        m_PrimaryCreated = false;
    if (mOwner) {
        mOwner->MacReleaseSoundBuffer(this);
        mOwner->MacAttemptToRestoreAmbientVolume();
        // Last: this may end the device.
        mOwner->Release();
    }
}

// Without an owner there is no mutex, and the returned lock is empty. The mutex is recursive, so a
// thread that already holds it can enter another guarded method.
std::unique_lock<std::recursive_mutex> IDirectSoundBuffer_Mac::guard() const {
    if (!mOwner)
        return {};
    return std::unique_lock<std::recursive_mutex>(mOwner->lock());
}

void IDirectSoundBuffer_Mac::MacSetDirectSound(DirectSoundOwner* owner) {
    // An owner can be given once; a second one would leave the first one's reference unreleased.
    if (mOwner)
        PSL::ErrorDie("kErrFatalErrorNotCaught", "Multiple IDirectSound assignments");
    mOwner = owner;
    mOwner->AddRef();
}

HRESULT IDirectSoundBuffer_Mac::QueryInterface(REFIID id, void** out) {
    if (!out)
        return DSERR_INVALIDPARAM;
    *out = nullptr;
    // The 3D part is made on the first request and the same one is returned afterwards. The caller
    // gets a reference of its own, beside the one the destructor releases.
    if (id == IID_IDirectSound3DBuffer) {
        if (!m3DBuffer)
            MacCreate3DBuffer();
        gAmbientVolumeLimit = 1.0f;
        m3DBuffer->AddRef();
        *out = static_cast<IDirectSound3DBuffer*>(m3DBuffer);
        return DS_OK;
    }
    if (id == IID_IDirectSound3DListener) {
        if (!mOwner)
            return DSERR_NOINTERFACE;
        *out = static_cast<IDirectSound3DListener*>(mOwner->MacTake3DListener());
        return DS_OK;
    }
    if (id == IID_IDirectSoundBuffer8) {
        AddRef();
        *out = static_cast<IDirectSoundBuffer8*>(this);
        return DS_OK;
    }
    return DSERR_NOINTERFACE;
}

void IDirectSoundBuffer_Mac::MacCreate3DBuffer() {
    // The 3D part only looks for an existing listener and never makes one. Without this call its
    // immediate settings could stay pending for want of a listener.
    if (mOwner)
        mOwner->MacGet3DListener();
    m3DBuffer = new IDirectSound3DBuffer_Mac();
    m3DBuffer->MacSetBuffer(this);
}

HRESULT IDirectSoundBuffer_Mac::GetCaps(DSBCAPS* caps) {
    if (!caps)
        return DSERR_INVALIDPARAM;
    std::memset(caps, 0, sizeof *caps);
    caps->dwSize = sizeof *caps;
    caps->dwBufferBytes = mSize;
    return DS_OK;
}

HRESULT IDirectSoundBuffer_Mac::SetFormat(const WAVEFORMATEX* format) {
    if (!format)
        return DSERR_INVALIDPARAM;
    auto lock = guard();
    mFormat = *format;
    return DS_OK;
}

HRESULT IDirectSoundBuffer_Mac::GetFormat(WAVEFORMATEX* format, DWORD size, DWORD*) {
    if (!format || size != sizeof(WAVEFORMATEX))
        return DSERR_INVALIDPARAM;
    *format = mFormat;
    return DS_OK;
}

HRESULT IDirectSoundBuffer_Mac::GetVolume(LONG* volume) { return copyOut(volume, mVolume); }
HRESULT IDirectSoundBuffer_Mac::GetPan(LONG* pan) { return copyOut(pan, mPan); }
HRESULT IDirectSoundBuffer_Mac::GetFrequency(DWORD* frequency) { return copyOut(frequency, mFrequency); }

HRESULT IDirectSoundBuffer_Mac::GetStatus(DWORD* status) {
    if (!status)
        return DSERR_INVALIDPARAM;
    auto lock = guard();
    *status = 0;
    if (MacSndIsPlaying()) {
        *status |= DSBSTATUS_PLAYING;
        // Looping is reported only along with playing, so a stopped buffer set to loop does not
        // show it.
        if (mLooping)
            *status |= DSBSTATUS_LOOPING;
    }
    if (!mMemory)
        *status |= DSBSTATUS_BUFFERLOST;
    return DS_OK;
}

// Gives direct pointers into the samples, in two pieces when the range runs past the end. The
// mutex is let go on return and is not held until Unlock.
HRESULT IDirectSoundBuffer_Mac::Lock(DWORD offset, DWORD bytes, void** first, DWORD* firstBytes, void** second,
    DWORD* secondBytes, DWORD flags) {
    auto lock = guard();
    MacAdjustSampleRate();
    // These limits apply with every flag, even where bytes or offset is then ignored.
    if (bytes > mSize || offset >= mSize || !first || !firstBytes)
        return DSERR_INVALIDPARAM;
    if (second)
        *second = nullptr;
    if (secondBytes)
        *secondBytes = 0;
    if (flags & DSBLOCK_ENTIREBUFFER) {
        *first = mMemory;
        *firstBytes = mSize;
        return DS_OK;
    }
    // The write cursor at the very end is the buffer's start.
    if (flags & DSBLOCK_FROMWRITECURSOR)
        offset = mWriteCursor < mSize ? mWriteCursor : 0;
    // In a buffer of 1000 bytes, 500 bytes from offset 800 leave room for 200: the first piece is
    // 200 bytes at 800 and the second 300 at the start. If second is null the caller gets just the
    // first 200.
    const DWORD room = mSize - offset;
    *first = mMemory + offset;
    *firstBytes = std::min(bytes, room);
    if (bytes > room && second) {
        *second = mMemory;
        if (secondBytes)
            *secondBytes = bytes - room;
    }
    return DS_OK;
}

HRESULT IDirectSoundBuffer_Mac::Unlock(void*, DWORD, void*, DWORD) {
    auto lock = guard();
    MacAdjustSampleRate();
    return DS_OK;
}

HRESULT IDirectSoundBuffer_Mac::SetVolume(LONG volume) {
    auto lock = guard();
    if (volume == mVolume)
        return DS_OK;
    mVolume = volume;
    MacApplyVolumeAndPan();
    return DS_OK;
}

HRESULT IDirectSoundBuffer_Mac::SetPan(LONG pan) {
    auto lock = guard();
    if (pan == mPan)
        return DS_OK;
    mPan = pan;
    // The side panned away from fades in a straight line: a pan of -2500 leaves the left at 1.0
    // and sets the right to 0.75. Beyond 10000 either way the gain turns negative, which the clamp
    // in MacApplyVolumeAndPan makes silence.
    if (pan < 0) {
        mLeftGain = 1.0f;
        mRightGain = static_cast<float>(10000 + pan) / 10000.0f;
    } else {
        mRightGain = 1.0f;
        mLeftGain = static_cast<float>(10000 - pan) / 10000.0f;
    }
    MacApplyVolumeAndPan();
    return DS_OK;
}

// Writes the same side gains as SetPan, so the later of the two calls is the one heard. mPan is
// left alone, and GetPan still returns the caller's value.
void IDirectSoundBuffer_Mac::MacSetPanVolumeMultipliers(float left, float right, float distance) {
    auto lock = guard();
    mLeftGain = left;
    mRightGain = right;
    mDistanceGain = distance;
    MacApplyVolumeAndPan();
}

// Without a channel nothing is sent, but the stored values remain for a later call. The callers
// here hold the lock.
void IDirectSoundBuffer_Mac::MacApplyVolumeAndPan() {
    if (!mChannel)
        return;
    // For a volume of -600 on a buffer with a 3D part, 128 times a distance gain of 0.5 is 64.
    // Side gains of 1.0 left and 0.4 right then give 64 and 25, packed as 0x00190040.
    int amplitude = soundAmplitude(mVolume);
    if (!m3DBuffer)
        amplitude = static_cast<int>(static_cast<float>(amplitude) * gAmbientVolumeLimit);
    amplitude = static_cast<int>(static_cast<float>(amplitude) * mDistanceGain);
    const auto side = [&](float gain) {
        // Each side has 16 bits of the command, so a level above 65535 on the left would spill
        // into the right. The lower bound matters too, as a negative float has no defined
        // conversion to unsigned.
        const float level = std::clamp(static_cast<float>(amplitude) * gain * s_MasterVolumeMultiplier, 0.0f, 65535.0f);
        return static_cast<std::uint32_t>(level);
    };
    mChannel->doImmediate(SndCommand{volumeCmd, 0, side(mRightGain) << 16 | side(mLeftGain)});
}
