/*
 * Declares the listener as settings, a matrix derived from them and one change flag for each group
 * of settings. The public setters come from DirectSound callers, while the Mac methods serve the
 * 3D buffers and the DirectSound object. The matrix is only as new as the last
 * MacCreateListenerMatrix, so buffers reach it through a commit.
 */
#pragma once
// The DirectSound object's one listener: its position and heading (as a matrix) are what the 3D buffers'
// gains are reckoned from; the other factors are kept but not heard.
#include "platform/mac/D3DXMath.h"
#include "platform/mac/DSound.h"
#include "platform/mac/dx8/dsound/DirectSoundOwners.h"
#include "platform/mac/dx8/dsound/SelfCounted.h"

class IDirectSound3DListener_Mac final : public SelfCounted<IDirectSound3DListener> {
public:
    IDirectSound3DListener_Mac();
    ~IDirectSound3DListener_Mac() override;

    HRESULT GetAllParameters(DS3DLISTENER* parameters) override;
    HRESULT GetDistanceFactor(D3DVALUE* factor) override;
    HRESULT GetDopplerFactor(D3DVALUE* factor) override;
    HRESULT GetOrientation(D3DVECTOR* front, D3DVECTOR* top) override;
    HRESULT GetPosition(D3DVECTOR* position) override;
    HRESULT GetRolloffFactor(D3DVALUE* factor) override;
    HRESULT GetVelocity(D3DVECTOR* velocity) override;
    HRESULT SetAllParameters(const DS3DLISTENER* parameters, DWORD apply) override;
    HRESULT SetDistanceFactor(D3DVALUE factor, DWORD apply) override;
    HRESULT SetDopplerFactor(D3DVALUE factor, DWORD apply) override;
    HRESULT SetOrientation(D3DVALUE frontX, D3DVALUE frontY, D3DVALUE frontZ, D3DVALUE topX, D3DVALUE topY,
        D3DVALUE topZ, DWORD apply) override;
    HRESULT SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) override;
    HRESULT SetRolloffFactor(D3DVALUE factor, DWORD apply) override;
    HRESULT SetVelocity(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) override;
    HRESULT CommitDeferredSettings() override;

    // The four steps below have nothing to compute; they exist so that the shared setter can
    // finish an immediate change like any other.
    void MacApplyDistanceFactor() { mChanged[kDistanceFactor] = false; }
    void MacApplyDopplerFactor() { mChanged[kDoppler] = false; }
    void MacApplyRolloff() { mChanged[kRolloff] = false; }
    void MacApplyVelocity() { mChanged[kVelocity] = false; }
    // Every live 3D buffer of the device commits, whichever buffer asked.
    void MacProcess3DBuffers(Sound3DBufferOwner* buffer);
    void MacCommitDeferredBufferSettings(Sound3DBufferOwner* buffer);
    // The owner is held as a plain pointer, without a reference. It must outlive the listener or
    // be set to null first, because the destructor calls it.
    void MacSetDirectSound(DirectSoundOwner* owner) { mOwner = owner; }
    void MacCreateListenerMatrix();
    void MacGetListenerMatrix(matrix44& matrix) const { matrix = mMatrix; }
    // Gives the newest position, even a deferred one the matrix does not hold yet; after a commit
    // the two agree.
    const D3DVECTOR& position() const { return mParameters.vPosition; }

private:
    // Position and orientation share a flag because both go into the one matrix. kChangeCount
    // sizes mChanged and must stay last.
    enum Change { kDistanceFactor, kDoppler, kOrientationOrPosition, kRolloff, kVelocity, kChangeCount };
    template <class Edit>
    HRESULT set(DWORD apply, int flag, Edit&& edit, void (IDirectSound3DListener_Mac::*applyNow)());

    DS3DLISTENER mParameters{};
    DirectSoundOwner* mOwner = nullptr;
    matrix44 mMatrix;
    bool mChanged[kChangeCount] = {};
};
