#pragma once
// A DirectSound buffer: its samples in memory of its own (from the slot's cache) and, while it plays, a
// borrowed channel it feeds in short chunks, the next chunk queued from the channel's callback. Volume, pan
// and frequency become commands on that channel. Everything that touches the playing state takes the
// sound bank's lock, which the mixer holds while it renders and runs the callbacks.
#include "platform/host/audio/SoundCommand.h"
#include "platform/mac/DSound.h"
#include "platform/mac/dx8/IUnknownMac.h"
#include "platform/mac/dx8/dsound/DirectSoundOwners.h"

#include <mutex>

class IDirectSound3DBuffer_Mac;
class SampleMemoryCache;

// Scales every buffer's side volumes; and, for buffers without a 3D part, the ambient sounds' limit.
extern float gAmbientVolumeLimit;

class IDirectSoundBuffer_Mac final : public InterfaceCounted<IDirectSoundBuffer8>, public Sound3DBufferOwner {
public:
    using SoundChannel = tarvos::host::audio::SoundChannel;
    enum Kind { kPrimary = 1, kStatic = 2, kSecondary = 3 };

    static bool m_PrimaryCreated;
    static float s_MasterVolumeMultiplier;

    // A new buffer in the slot, or null with DSERR_INVALIDPARAM (a refused description, reported on standard
    // error) or DSERR_OUTOFMEMORY.
    static IDirectSoundBuffer_Mac* create(int slot, const DSBUFFERDESC& description, SampleMemoryCache& cache,
        HRESULT& result);
    // A copy of a static buffer in the slot: its own memory holding the source's bytes; no channel, no 3D part.
    static IDirectSoundBuffer_Mac* duplicate(int slot, const IDirectSoundBuffer_Mac& source, SampleMemoryCache& cache,
        HRESULT& result);
    ~IDirectSoundBuffer_Mac() override;

    HRESULT QueryInterface(REFIID id, void** out) override;
    HRESULT GetCaps(DSBCAPS* caps) override;
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override;
    HRESULT GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written) override;
    HRESULT GetVolume(LONG* volume) override;
    HRESULT GetPan(LONG* pan) override;
    HRESULT GetFrequency(DWORD* frequency) override;
    HRESULT GetStatus(DWORD* status) override;
    HRESULT Initialize(IDirectSound*, const DSBUFFERDESC*) override { return DS_OK; }
    HRESULT Lock(DWORD offset, DWORD bytes, void** first, DWORD* firstBytes, void** second, DWORD* secondBytes,
        DWORD flags) override;
    HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) override;
    HRESULT SetCurrentPosition(DWORD position) override;
    HRESULT SetFormat(const WAVEFORMATEX* format) override;
    HRESULT SetVolume(LONG volume) override;
    HRESULT SetPan(LONG pan) override;
    HRESULT SetFrequency(DWORD frequency) override;
    HRESULT Stop() override;
    HRESULT Unlock(void* first, DWORD firstBytes, void* second, DWORD secondBytes) override;
    HRESULT Restore() override { return DS_OK; }
    HRESULT SetFX(DWORD, void*, DWORD*) override { return DS_OK; }
    HRESULT AcquireResources(DWORD, DWORD, DWORD*) override { return DS_OK; }
    HRESULT GetObjectInPath(REFGUID, DWORD, REFGUID, void**) override { return DS_OK; }

    bool MacSndIsPlaying() const;
    void MacApplyVolumeAndPan();
    void MacPlaySndBuffer(bool loop);
    void MacAdjustSampleRate();
    void MacInitSoundInfo();
    void MacSetDirectSound(DirectSoundOwner* owner);
    DirectSoundOwner* MacGetDirectSound() const override { return mOwner; }
    IDirectSound3DBuffer_Mac* MacGet3DBuffer() const { return m3DBuffer; }
    void MacCreate3DBuffer();
    void MacForget3DBuffer() override { m3DBuffer = nullptr; }
    void MacSetPanVolumeMultipliers(float left, float right, float distance) override;
    // The channel's callback for this buffer: queue the next chunk, or let the channel fall idle at the end.
    void MacChannelCallback();
    // A channel that another buffer took over.
    void MacForgetChannel(const SoundChannel* channel);

    Kind kind() const { return mKind; }
    SoundChannel* channel() const { return mChannel; }
    DWORD size() const { return mSize; }
    DWORD chunkSize() const { return mChunkSize; }
    const tarvos::host::audio::ExtSoundHeader& header() const { return mHeader; }
    float leftGain() const { return mLeftGain; }
    float rightGain() const { return mRightGain; }
    float distanceGain() const { return mDistanceGain; }

private:
    IDirectSoundBuffer_Mac() = default;
    std::unique_lock<std::recursive_mutex> guard() const;
    void advanceChunk();
    // Frames of the chunk at the play cursor: a full chunk, or what is left of the sample when that is less.
    std::uint32_t framesAtPlayCursor(DWORD chunkBytes) const;
    DWORD bytesPerFrame() const;
    void queueChunk();

    SoundChannel* mChannel = nullptr;
    Kind mKind = kSecondary;
    LONG mVolume = 0;
    DWORD mFrequency = 0;
    DWORD mLastFrequency = 0;
    LONG mPan = 0;
    float mLeftGain = 1.0f;
    float mRightGain = 1.0f;
    float mDistanceGain = 1.0f;
    bool mLooping = false;
    std::uint8_t* mMemory = nullptr;
    DWORD mSize = 0;
    tarvos::host::audio::ExtSoundHeader mHeader;
    WAVEFORMATEX mFormat{};
    DWORD mPlayCursor = 0;
    DWORD mWriteCursor = 0;
    DWORD mChunkSize = 0;
    DWORD mPendingChunkSize = 0;
    bool mRestartPending = false;
    bool mStopped = false;
    DirectSoundOwner* mOwner = nullptr;
    IDirectSound3DBuffer_Mac* m3DBuffer = nullptr;
};

// The bytes of one chunk at the frequency: 20 ms rounded down to 20-byte steps, at least one step.
DWORD soundChunkBytes(const WAVEFORMATEX& format, DWORD frequency);
// frequency / format rate in 16.16 fixed point, truncated.
std::uint32_t soundRateMultiplier(const WAVEFORMATEX& format, DWORD frequency);
// The channel amplitude of a volume in hundredths of a decibel: 256 at 0, 0 at DSBVOLUME_MIN.
int soundAmplitude(LONG volume);
