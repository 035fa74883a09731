/*
 * Makes the device's sound buffers, keeps them in a table of slots and lends them the channels of
 * one sound bank. Creation and duplication both go through place, which finds a slot, has the
 * buffer built for it and records it; MacReleaseSoundBuffer takes it out again. A buffer about to
 * play asks MacSndChannelBankAllocate for a channel, whose callback later leads back to that
 * buffer for more sound. Slot and channel changes hold the bank's lock, which is recursive, so a
 * buffer already holding it can call in here. The 3D listener is made on demand and reaches the
 * buffers' 3D parts through the same table.
 */
#include "platform/mac/dx8/dsound/IDirectSoundMac.h"

#include "platform/host/audio/SoundSystem.h"
#include "platform/mac/dx8/dsound/IDirectSound3DBufferMac.h"
#include "platform/mac/dx8/dsound/IDirectSound3DListenerMac.h"
#include "platform/mac/dx8/dsound/IDirectSoundBufferMac.h"

#include <cstring>

using tarvos::host::audio::ChannelBank;
using tarvos::host::audio::SndCommand;
using tarvos::host::audio::SoundChannel;
using tarvos::host::audio::SoundSystem;

IDirectSound_Mac* IDirectSound_Mac::s_IDirectSound_Mac = nullptr;

namespace {

// One callback for every channel; the buffer rides in the command.
void channelCallback(SoundChannel*, const SndCommand& command) {
    // The buffer put its own address in param2 when it queued the callback command; a command
    // without one is ignored.
    if (auto* buffer = reinterpret_cast<IDirectSoundBuffer_Mac*>(command.param2))
        buffer->MacChannelCallback();
}

}  // namespace

HRESULT DirectSoundCreate(const GUID*, IDirectSound** out, void*) {
    if (!out)
        return DSERR_INVALIDPARAM;
    auto* sound = new IDirectSound_Mac();
    // This is the caller's reference; s_IDirectSound_Mac is a bare pointer that adds none.
    sound->AddRef();
    *out = sound;
    return DS_OK;
}

HRESULT DirectSoundCreate8(const GUID* device, IDirectSound8** out, void* outer) {
    return DirectSoundCreate(device, out, outer);
}

IDirectSound_Mac::IDirectSound_Mac() {
    // The earlier device loses a reference before the new sound system is made, so if that was its
    // last one, its channels are closed first.
    if (s_IDirectSound_Mac)
        s_IDirectSound_Mac->Release();
    mSound = std::make_unique<SoundSystem>(&channelCallback);
    s_IDirectSound_Mac = this;
}

IDirectSound_Mac::~IDirectSound_Mac() {
    // The channels fall quiet and the output stops before anything they play from goes.
    mSound.reset();
    // A taken listener can outlive the device, so its link back is cut first. One that nobody took
    // still has the maker's reference, which is dropped here.
    if (IDirectSound3DListener_Mac* listener = mListener) {
        listener->MacSetDirectSound(nullptr);
        mListener = nullptr;
        if (!mListenerTaken)
            listener->Release();
    }
    // A device that outlived its replacement must not clear the pointer to the newer one.
    if (s_IDirectSound_Mac == this)
        s_IDirectSound_Mac = nullptr;
}

std::recursive_mutex& IDirectSound_Mac::lock() { return mSound->bank().lock(); }

HRESULT IDirectSound_Mac::QueryInterface(REFIID, void** out) {
    if (out)
        *out = nullptr;
    return DSERR_NOINTERFACE;
}

// The lowest free index wins, or -1 when the table is full. Released slots are thus reused before
// untouched ones, along with the sample memory cached for them.
int IDirectSound_Mac::firstFreeSlot() const {
    for (int slot = 0; slot < kSoundBufferMaxCount; ++slot)
        if (!mSoundBuffers[static_cast<std::size_t>(slot)])
            return slot;
    return -1;
}

template <class Make>
HRESULT IDirectSound_Mac::place(IDirectSoundBuffer8** out, Make&& make) {
    *out = nullptr;
    // Held from the search to the store, so that no other thread can be given the same slot in
    // between.
    std::lock_guard<std::recursive_mutex> guard(lock());
    const int slot = firstFreeSlot();
    // Every slot taken.
    if (slot < 0)
        return DSERR_OUTOFMEMORY;
    HRESULT result = DS_OK;
    IDirectSoundBuffer_Mac* buffer = make(slot, result);
    // make has put the reason in result; the table is unchanged and the slot stays free.
    if (!buffer)
        return result;
    // The reference belongs to the caller. The table holds a bare pointer, so a buffer has to
    // leave it through MacReleaseSoundBuffer before it is gone.
    buffer->AddRef();
    mSoundBuffers[static_cast<std::size_t>(slot)] = buffer;
    *out = buffer;
    return DS_OK;
}

HRESULT IDirectSound_Mac::CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer8** out, void*) {
    if (!out)
        return DSERR_INVALIDPARAM;
    *out = nullptr;
    if (!description)
        return DSERR_INVALIDPARAM;
    return place(out, [&](int slot, HRESULT& result) {
        IDirectSoundBuffer_Mac* buffer = IDirectSoundBuffer_Mac::create(slot, *description, mSampleMemory, result);
        // Play asks the owner for a channel and fails without one, so the link is set before the
        // buffer is handed out.
        if (buffer)
            buffer->MacSetDirectSound(this);
        return buffer;
    });
}

HRESULT IDirectSound_Mac::DuplicateSoundBuffer(IDirectSoundBuffer8* source, IDirectSoundBuffer8** out) {
    // The cast gives null for a null source as well as for a buffer of another class, so one test
    // refuses both.
    auto* original = dynamic_cast<IDirectSoundBuffer_Mac*>(source);
    if (!original || !out || original->kind() != IDirectSoundBuffer_Mac::kStatic)
        return DSERR_INVALIDPARAM;
    return place(out, [&](int slot, HRESULT& result) {
        return IDirectSoundBuffer_Mac::duplicate(slot, *original, mSampleMemory, result);
    });
}

HRESULT IDirectSound_Mac::GetCaps(DSCAPS* caps) {
    if (!caps)
        return DSERR_INVALIDPARAM;
    // dwSize is the caller's field and has to survive the clearing.
    const DWORD size = caps->dwSize;
    std::memset(caps, 0, sizeof *caps);
    caps->dwSize = size;
    caps->dwFlags = 0xF7F;
    caps->dwMinSecondarySampleRate = 8000;
    caps->dwMaxSecondarySampleRate = 48000;
    caps->dwPrimaryBuffers = 1;
    caps->dwMaxHwMixingAllBuffers = caps->dwMaxHwMixingStaticBuffers = caps->dwMaxHwMixingStreamingBuffers =
        ChannelBank::kChannelCount;
    // A snapshot: with 5 of the 32 channels busy it reports 27, and the next Play can change that.
    const DWORD free = static_cast<DWORD>(MacGetNumFreeSndChannels());
    caps->dwFreeHwMixingAllBuffers = caps->dwFreeHwMixingStaticBuffers = caps->dwFreeHwMixingStreamingBuffers = free;
    return DS_OK;
}

// Only empties the table entry: the buffer is not deleted and the slot's memory stays cached. A
// buffer that is not in the table changes nothing.
void IDirectSound_Mac::MacReleaseSoundBuffer(IDirectSoundBuffer_Mac* buffer) {
    std::lock_guard<std::recursive_mutex> guard(lock());
    for (auto& slot : mSoundBuffers)
        if (slot == buffer) {
            slot = nullptr;
            return;
        }
}

// Lends the first channel that is not busy, or null when all are. An idle channel may still be
// held by a buffer whose sound ran out, so it is taken from that buffer before it is returned.
SoundChannel* IDirectSound_Mac::MacSndChannelBankAllocate() {
    std::lock_guard<std::recursive_mutex> guard(lock());
    ChannelBank& bank = mSound->bank();
    for (int i = 0; i < ChannelBank::kChannelCount; ++i) {
        SoundChannel& channel = bank.channel(i);
        if (channel.busy())
            continue;
        // Rate and volume stay with the channel, so the last user's settings are undone here.
        // MacPlaySndBuffer relies on this when it skips the rate command for a sound at its own
        // rate.
        channel.doImmediate({tarvos::host::audio::rateMultiplierCmd, 0, tarvos::host::audio::kUnityRate});
        channel.doImmediate({tarvos::host::audio::volumeCmd, 0, tarvos::host::audio::kUnityVolume});
        // Without this the former holder would go on sending volume, rate and stop commands to
        // another buffer's sound.
        for (IDirectSoundBuffer_Mac* buffer : mSoundBuffers)
            if (buffer)
                buffer->MacForgetChannel(&channel);
        return &channel;
    }
    return nullptr;
}

int IDirectSound_Mac::MacGetNumFreeSndChannels() {
    std::lock_guard<std::recursive_mutex> guard(lock());
    int free = 0;
    for (int i = 0; i < ChannelBank::kChannelCount; ++i)
        free += !mSound->bank().channel(i).busy();
    return free;
}

// One live buffer with a 3D part is enough to leave the limit as it is; it returns to 1 only when
// none is left.
void IDirectSound_Mac::MacAttemptToRestoreAmbientVolume() {
    for (IDirectSoundBuffer_Mac* buffer : mSoundBuffers)
        if (buffer && buffer->MacGet3DBuffer())
            return;
    gAmbientVolumeLimit = 1.0f;
}

// The caller takes over the maker's reference, so there is no AddRef, and the flag keeps the
// destructor from releasing it.
IDirectSound3DListener_Mac* IDirectSound_Mac::MacTake3DListener() {
    IDirectSound3DListener_Mac* listener = MacGet3DListener();
    mListenerTaken = true;
    return listener;
}

IDirectSound3DListener_Mac* IDirectSound_Mac::MacGet3DListener() {
    if (!mListener) {
        mListener = new IDirectSound3DListener_Mac();
        mListener->MacSetDirectSound(this);
    }
    return mListener;
}

// Skips empty slots and buffers without a 3D part, so f gets a valid reference.
template <class F>
void IDirectSound_Mac::forEach3DBuffer(F&& f) {
    for (IDirectSoundBuffer_Mac* buffer : mSoundBuffers)
        if (IDirectSound3DBuffer_Mac* part = buffer ? buffer->MacGet3DBuffer() : nullptr)
            f(*part);
}

void IDirectSound_Mac::MacCommit3DBuffers() {
    forEach3DBuffer([](IDirectSound3DBuffer_Mac& part) { part.MacCommitDeferredSettings(); });
}

void IDirectSound_Mac::MacMark3DPositionsDirty() {
    forEach3DBuffer([](IDirectSound3DBuffer_Mac& part) { part.MacMarkPositionDirty(); });
}

// Null means either a slot number out of range or an empty slot.
IDirectSoundBuffer_Mac* IDirectSound_Mac::MacGetSoundBuffer(int slot) {
    if (slot < 0 || slot >= kSoundBufferMaxCount)
        return nullptr;
    return mSoundBuffers[static_cast<std::size_t>(slot)];
}
