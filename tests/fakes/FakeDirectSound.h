#pragma once
// A recording DirectSound device for the sound layer's tests: in-memory buffers whose play and write cursors
// a test moves by hand, each call that changes something logged as a short line ("Lock 300 800",
// "SetCurrentPosition 300", "SetVolume -600", "SetFrequency 44100", "3d.SetPosition 1 2 3 deferred",
// "listener.SetDopplerFactor 2 deferred", "listener.CommitDeferredSettings"). The device refuses the
// step a test names; the live objects are counted.
#include "platform/mac/DSound.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::test {

using SoundLog = std::vector<std::string>;

// A primary or secondary buffer, with its 3D view and (the primary's) listener in the same object.
class FakeSoundBuffer final : public IDirectSoundBuffer8, public IDirectSound3DBuffer, public IDirectSound3DListener {
public:
    FakeSoundBuffer(SoundLog& log, DWORD bytes, bool primary);
    ~FakeSoundBuffer();

    HRESULT QueryInterface(REFIID id, void** out) override;
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override;

    HRESULT GetCaps(DSBCAPS* caps) override;
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override;
    HRESULT GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written) override;
    HRESULT GetVolume(LONG* value) override { return *value = volume, DS_OK; }
    HRESULT GetPan(LONG* value) override { return *value = pan, DS_OK; }
    HRESULT GetFrequency(DWORD* value) override { return *value = frequency, DS_OK; }
    HRESULT GetStatus(DWORD* status) override { return *status = 0, DS_OK; }
    HRESULT Initialize(IDirectSound*, const DSBUFFERDESC*) override { return DS_OK; }
    HRESULT Lock(DWORD offset, DWORD bytes, void** first, DWORD* firstBytes, void** second, DWORD* secondBytes,
        DWORD flags) override;
    HRESULT Play(DWORD, DWORD, DWORD flags) override;
    HRESULT SetCurrentPosition(DWORD position) override;
    HRESULT SetFormat(const WAVEFORMATEX* value) override;
    HRESULT SetVolume(LONG value) override;
    HRESULT SetPan(LONG value) override;
    HRESULT SetFrequency(DWORD value) override;
    HRESULT Stop() override;
    HRESULT Unlock(void*, DWORD, void*, DWORD) override { return DS_OK; }
    HRESULT Restore() override { return DS_OK; }
    HRESULT SetFX(DWORD, void*, DWORD*) override { return DS_OK; }
    HRESULT AcquireResources(DWORD, DWORD, DWORD*) override { return DS_OK; }
    HRESULT GetObjectInPath(REFGUID, DWORD, REFGUID, void**) override { return DSERR_NOINTERFACE; }

    // The 3D view.
    HRESULT GetAllParameters(DS3DBUFFER*) override { return DS_OK; }
    HRESULT GetConeAngles(DWORD* inside, DWORD* outside) override;
    HRESULT GetConeOrientation(D3DVECTOR* value) override { return *value = coneOrientation, DS_OK; }
    HRESULT GetConeOutsideVolume(LONG* value) override { return *value = coneOutsideVolume, DS_OK; }
    HRESULT GetMaxDistance(D3DVALUE* value) override { return *value = maxDistance, DS_OK; }
    HRESULT GetMinDistance(D3DVALUE* value) override { return *value = minDistance, DS_OK; }
    HRESULT GetMode(DWORD* mode) override { return *mode = 0, DS_OK; }
    HRESULT GetPosition(D3DVECTOR* value) override { return *value = position, DS_OK; }
    HRESULT GetVelocity(D3DVECTOR* value) override { return *value = velocity, DS_OK; }
    HRESULT SetAllParameters(const DS3DBUFFER*, DWORD) override { return DS_OK; }
    HRESULT SetConeAngles(DWORD inside, DWORD outside, DWORD apply) override;
    HRESULT SetConeOrientation(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) override;
    HRESULT SetConeOutsideVolume(LONG value, DWORD apply) override;
    HRESULT SetMaxDistance(D3DVALUE value, DWORD apply) override;
    HRESULT SetMinDistance(D3DVALUE value, DWORD apply) override;
    HRESULT SetMode(DWORD, DWORD) override { return DS_OK; }
    HRESULT SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) override;
    HRESULT SetVelocity(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) override;

    // The listener (answered by the primary buffer, with a reference for the caller). Its position and
    // velocity calls share the 3D view's overrides: they log "listener." on the primary, "3d." otherwise.
    HRESULT GetAllParameters(DS3DLISTENER*) override { return DS_OK; }
    HRESULT GetDistanceFactor(D3DVALUE* value) override { return *value = 1, DS_OK; }
    HRESULT GetDopplerFactor(D3DVALUE* value) override { return *value = 0, DS_OK; }
    HRESULT GetOrientation(D3DVECTOR*, D3DVECTOR*) override { return DS_OK; }
    HRESULT GetRolloffFactor(D3DVALUE* value) override { return *value = 1, DS_OK; }
    HRESULT SetAllParameters(const DS3DLISTENER*, DWORD) override { return DS_OK; }
    HRESULT SetDistanceFactor(D3DVALUE value, DWORD apply) override;
    HRESULT SetDopplerFactor(D3DVALUE value, DWORD apply) override;
    HRESULT SetOrientation(D3DVALUE frontX, D3DVALUE frontY, D3DVALUE frontZ, D3DVALUE topX, D3DVALUE topY,
        D3DVALUE topZ, DWORD apply) override;
    HRESULT SetRolloffFactor(D3DVALUE value, DWORD apply) override;
    HRESULT CommitDeferredSettings() override;

    SoundLog& log;
    bool primary;
    int refs = 1;
    std::vector<std::uint8_t> memory;
    DWORD play = 0, write = 0;
    LONG volume = 0, pan = 0;
    DWORD frequency = 22050;
    WAVEFORMATEX format{};
    D3DVECTOR position{}, velocity{}, coneOrientation{0, 0, 1};
    D3DVALUE minDistance = 1, maxDistance = 1e9f;
    DWORD coneInside = 360, coneOutside = 360;
    LONG coneOutsideVolume = 0;
    // What the buffer was made with.
    DWORD flags = 0;
    GUID algorithm{};
    // Live buffers of all devices.
    static inline int alive = 0;
    // Play calls of all buffers; the one numbered refusePlayAt (from 1; 0 none) is refused.
    static inline int plays = 0;
    static inline int refusePlayAt = 0;
    // Off: nothing is logged (a benchmark's many calls).
    bool recording = true;

private:
    void note(const std::string& line) {
        if (recording)
            log.push_back(line);
    }
    std::string prefix() const { return primary ? "listener." : "3d."; }
};

class FakeDirectSound final : public IDirectSound8 {
public:
    // The step that fails, as the driver opens the device.
    enum class Refuse { Nothing, Create, CooperativeLevel, Caps, PrimaryBuffer };

    explicit FakeDirectSound(SoundLog& log);
    ~FakeDirectSound();

    HRESULT QueryInterface(REFIID, void** out) override { return *out = nullptr, DSERR_NOINTERFACE; }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override;
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer8** out, void* outer) override;
    HRESULT GetCaps(DSCAPS* value) override;
    HRESULT DuplicateSoundBuffer(IDirectSoundBuffer8*, IDirectSoundBuffer8** out) override {
        return *out = nullptr, DSERR_INVALIDPARAM;
    }
    HRESULT SetCooperativeLevel(HWND, DWORD level) override;
    HRESULT Compact() override { return DS_OK; }
    HRESULT GetSpeakerConfig(DWORD*) override { return DS_OK; }
    HRESULT SetSpeakerConfig(DWORD) override { return DS_OK; }
    HRESULT Initialize(const GUID*) override { return DS_OK; }

    // DirectSoundCreate8's form: a new device on the set-up log and caps, the last one made in `last`.
    static HRESULT create(const GUID* device, IDirectSound8** out, void* outer);
    static inline SoundLog* setupLog = nullptr;
    static inline Refuse refuse = Refuse::Nothing;
    static inline DSCAPS setupCaps{};
    static inline FakeDirectSound* last = nullptr;
    static inline int alive = 0;

    SoundLog& log;
    int refs = 1;
    DSCAPS caps{};
    int capsReads = 0;
};

}  // namespace tarvos::test
