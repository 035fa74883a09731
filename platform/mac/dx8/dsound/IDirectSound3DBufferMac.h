#pragma once
// The 3D part of one sound buffer: it keeps every DirectSound 3D parameter and turns the position into the
// buffer's left, right and distance gains at each commit (immediate setters commit at once). Velocity, cones
// and the mode's other effects are kept but not heard.
#include "platform/mac/DSound.h"
#include "platform/mac/dx8/dsound/DirectSoundOwners.h"
#include "platform/mac/dx8/dsound/SelfCounted.h"

class IDirectSound3DBuffer_Mac final : public SelfCounted<IDirectSound3DBuffer> {
public:
    IDirectSound3DBuffer_Mac();
    ~IDirectSound3DBuffer_Mac() override;

    HRESULT GetAllParameters(DS3DBUFFER* parameters) override;
    HRESULT GetConeAngles(DWORD* inside, DWORD* outside) override;
    HRESULT GetConeOrientation(D3DVECTOR* orientation) override;
    HRESULT GetConeOutsideVolume(LONG* volume) override;
    HRESULT GetMaxDistance(D3DVALUE* distance) override;
    HRESULT GetMinDistance(D3DVALUE* distance) override;
    HRESULT GetMode(DWORD* mode) override;
    HRESULT GetPosition(D3DVECTOR* position) override;
    HRESULT GetVelocity(D3DVECTOR* velocity) override;
    HRESULT SetAllParameters(const DS3DBUFFER* parameters, DWORD apply) override;
    HRESULT SetConeAngles(DWORD inside, DWORD outside, DWORD apply) override;
    HRESULT SetConeOrientation(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) override;
    HRESULT SetConeOutsideVolume(LONG volume, DWORD apply) override;
    HRESULT SetMaxDistance(D3DVALUE distance, DWORD apply) override;
    HRESULT SetMinDistance(D3DVALUE distance, DWORD apply) override;
    HRESULT SetMode(DWORD mode, DWORD apply) override;
    HRESULT SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) override;
    HRESULT SetVelocity(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) override;

    void MacApplyPosition();
    // Kept, not heard: their change flags stay raised.
    void MacApplyVelocity() {}
    void MacApplyConeAngles() {}
    void MacApplyConeOrientation() {}
    void MacApplyConeOutsideVolume() {}
    void MacApplyMode() {}
    void MacCommitDeferredSettings();
    void MacUpdateListener();
    void MacSetBuffer(Sound3DBufferOwner* buffer) { mBuffer = buffer; }
    void MacMarkPositionDirty() { mChanged[kPosition] = true; }

private:
    enum Change { kPosition, kVelocity, kConeAngles, kConeOrientation, kConeOutsideVolume, kMode, kChangeCount };
    IDirectSound3DListener_Mac* listener() const;
    // Checks the apply flag, changes the parameters, raises the flag and commits when immediate.
    template <class Edit>
    HRESULT set(DWORD apply, int flag, Edit&& edit);

    DS3DBUFFER mParameters{};
    Sound3DBufferOwner* mBuffer = nullptr;
    bool mChanged[kChangeCount] = {};
};
