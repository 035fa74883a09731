#pragma once
// The DirectSound device: 32 sound channels opened once over our own mixer, the table of at most 256 live
// buffers with their slots' sample memory, and the 3D listener (made on first request).
#include "platform/mac/DSound.h"
#include "platform/mac/dx8/IUnknownMac.h"
#include "platform/mac/dx8/dsound/DirectSoundOwners.h"
#include "platform/mac/dx8/dsound/SampleMemoryCache.h"

#include <array>
#include <memory>
#include <mutex>

namespace tarvos::host::audio {
class SoundSystem;
}

class IDirectSound_Mac final : public InterfaceCounted<DirectSoundOwner> {
public:
    using SoundChannel = tarvos::host::audio::SoundChannel;
    static constexpr int kSoundBufferMaxCount = SampleMemoryCache::kSlots;

    // The live device (at most one).
    static IDirectSound_Mac* s_IDirectSound_Mac;

    IDirectSound_Mac();
    ~IDirectSound_Mac() override;

    HRESULT QueryInterface(REFIID id, void** out) override;
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer8** out, void* outer) override;
    HRESULT GetCaps(DSCAPS* caps) override;
    HRESULT DuplicateSoundBuffer(IDirectSoundBuffer8* source, IDirectSoundBuffer8** out) override;
    HRESULT SetCooperativeLevel(HWND, DWORD) override { return DS_OK; }
    HRESULT Compact() override { return DS_OK; }
    HRESULT GetSpeakerConfig(DWORD*) override { return DS_OK; }
    HRESULT SetSpeakerConfig(DWORD) override { return DS_OK; }
    HRESULT Initialize(const GUID*) override { return DS_OK; }

    void MacReleaseSoundBuffer(IDirectSoundBuffer_Mac* buffer) override;
    SoundChannel* MacSndChannelBankAllocate() override;
    int MacGetNumFreeSndChannels();
    void MacAttemptToRestoreAmbientVolume() override;
    IDirectSound3DListener_Mac* MacGet3DListener() override;
    IDirectSound3DListener_Mac* MacTake3DListener() override;
    IDirectSound3DListener_Mac* MacCurrent3DListener() const override { return mListener; }
    void MacForget3DListener() override {
        mListener = nullptr;
        mListenerTaken = false;
    }
    void MacCommit3DBuffers() override;
    void MacMark3DPositionsDirty() override;
    int MacGetSoundBufferMaxCount() const { return kSoundBufferMaxCount; }
    IDirectSoundBuffer_Mac* MacGetSoundBuffer(int slot);

    std::recursive_mutex& lock() override;
    tarvos::host::audio::SoundSystem& soundSystem() { return *mSound; }
    const SampleMemoryCache& sampleMemory() const { return mSampleMemory; }

private:
    int firstFreeSlot() const;
    // A buffer made by make (slot, result) in the first free slot, with the caller's reference.
    template <class Make>
    HRESULT place(IDirectSoundBuffer8** out, Make&& make);
    // Runs f on the 3D part of every live buffer.
    template <class F>
    void forEach3DBuffer(F&& f);

    std::unique_ptr<tarvos::host::audio::SoundSystem> mSound;
    std::array<IDirectSoundBuffer_Mac*, kSoundBufferMaxCount> mSoundBuffers{};
    // Declared after the table: the blocks go only once every buffer has.
    SampleMemoryCache mSampleMemory;
    IDirectSound3DListener_Mac* mListener = nullptr;
    // A listener never taken is still this object's to release.
    bool mListenerTaken = false;
};
