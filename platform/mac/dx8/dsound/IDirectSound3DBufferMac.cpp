/*
 * Keeps the 3D settings of one sound buffer and turns its place relative to the listener into
 * left, right and distance gains. A setter stores its value and raises a change flag; an immediate
 * one then goes through the listener, which brings its matrix up to date and has the device's 3D
 * buffers commit. That commit comes back to MacCommitDeferredSettings here, and MacApplyPosition
 * hands the gains to the sound buffer. Without a sound buffer, a DirectSound object or a listener,
 * changes are stored and their flags stay raised.
 */
#include "platform/mac/dx8/dsound/IDirectSound3DBufferMac.h"

#include "platform/mac/dx8/dsound/IDirectSound3DListenerMac.h"
#include "platform/mac/dx8/dsound/Sound3DMath.h"

#include <cmath>

// Settings not named here start at zero, so the sound sits at the origin. No change flag is
// raised, so the sound buffer keeps its own gains until a setter or the listener marks the
// position changed.
IDirectSound3DBuffer_Mac::IDirectSound3DBuffer_Mac() {
    mParameters.dwSize = sizeof(DS3DBUFFER);
    mParameters.flMinDistance = 1.0f;
    mParameters.flMaxDistance = 1e9f;
    mParameters.dwMode = DS3DMODE_NORMAL;
}

IDirectSound3DBuffer_Mac::~IDirectSound3DBuffer_Mac() {
    // A sound buffer that is destroyed first clears mBuffer through MacSetBuffer, so this call
    // never reaches a dead one.
    if (mBuffer)
        mBuffer->MacForget3DBuffer();
}

template <class Edit>
HRESULT IDirectSound3DBuffer_Mac::set(DWORD apply, int flag, Edit&& edit) {
    // Checked before the edit, so a refused call leaves both the settings and the flags as they
    // were.
    if (!validApplyFlag(apply))
        return DSERR_INVALIDPARAM;
    edit();
    mChanged[flag] = true;
    if (apply == DS3D_IMMEDIATE)
        MacUpdateListener();
    return DS_OK;
}

// The caller must fill in dwSize before the call. The values are the latest ones set, including
// deferred ones that have not been committed.
HRESULT IDirectSound3DBuffer_Mac::GetAllParameters(DS3DBUFFER* parameters) {
    if (!parameters || parameters->dwSize != sizeof(DS3DBUFFER))
        return DSERR_INVALIDPARAM;
    *parameters = mParameters;
    return DS_OK;
}

HRESULT IDirectSound3DBuffer_Mac::GetConeAngles(DWORD* inside, DWORD* outside) {
    if (!inside || !outside)
        return DSERR_INVALIDPARAM;
    *inside = mParameters.dwInsideConeAngle;
    *outside = mParameters.dwOutsideConeAngle;
    return DS_OK;
}

HRESULT IDirectSound3DBuffer_Mac::GetConeOrientation(D3DVECTOR* v) { return copyOut(v, mParameters.vConeOrientation); }
HRESULT IDirectSound3DBuffer_Mac::GetConeOutsideVolume(LONG* v) { return copyOut(v, mParameters.lConeOutsideVolume); }
HRESULT IDirectSound3DBuffer_Mac::GetMaxDistance(D3DVALUE* d) { return copyOut(d, mParameters.flMaxDistance); }
HRESULT IDirectSound3DBuffer_Mac::GetMinDistance(D3DVALUE* d) { return copyOut(d, mParameters.flMinDistance); }
HRESULT IDirectSound3DBuffer_Mac::GetMode(DWORD* mode) { return copyOut(mode, mParameters.dwMode); }
HRESULT IDirectSound3DBuffer_Mac::GetPosition(D3DVECTOR* v) { return copyOut(v, mParameters.vPosition); }
HRESULT IDirectSound3DBuffer_Mac::GetVelocity(D3DVECTOR* v) { return copyOut(v, mParameters.vVelocity); }

HRESULT IDirectSound3DBuffer_Mac::SetAllParameters(const DS3DBUFFER* parameters, DWORD apply) {
    if (!parameters || parameters->dwSize != sizeof(DS3DBUFFER) || !validApplyFlag(apply))
        return DSERR_INVALIDPARAM;
    mParameters = *parameters;
    // The new block is not compared with the old one, so each setting counts as changed.
    for (bool& changed : mChanged)
        changed = true;
    if (apply == DS3D_IMMEDIATE)
        MacUpdateListener();
    return DS_OK;
}

HRESULT IDirectSound3DBuffer_Mac::SetConeAngles(DWORD inside, DWORD outside, DWORD apply) {
    return set(apply, kConeAngles, [&] {
        mParameters.dwInsideConeAngle = inside;
        mParameters.dwOutsideConeAngle = outside;
    });
}

HRESULT IDirectSound3DBuffer_Mac::SetConeOrientation(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
    return set(apply, kConeOrientation, [&] { mParameters.vConeOrientation = {x, y, z}; });
}

HRESULT IDirectSound3DBuffer_Mac::SetConeOutsideVolume(LONG volume, DWORD apply) {
    return set(apply, kConeOutsideVolume, [&] { mParameters.lConeOutsideVolume = volume; });
}

HRESULT IDirectSound3DBuffer_Mac::SetMaxDistance(D3DVALUE distance, DWORD apply) {
    // The distance limits share the position's flag because MacApplyPosition reckons the distance
    // gain along with the side gains. A flag of their own would leave a new limit unheard until
    // the sound moved.
    return set(apply, kPosition, [&] { mParameters.flMaxDistance = distance; });
}

HRESULT IDirectSound3DBuffer_Mac::SetMinDistance(D3DVALUE distance, DWORD apply) {
    return set(apply, kPosition, [&] { mParameters.flMinDistance = distance; });
}

HRESULT IDirectSound3DBuffer_Mac::SetMode(DWORD mode, DWORD apply) {
    return set(apply, kMode, [&] { mParameters.dwMode = mode; });
}

HRESULT IDirectSound3DBuffer_Mac::SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
    return set(apply, kPosition, [&] { mParameters.vPosition = {x, y, z}; });
}

HRESULT IDirectSound3DBuffer_Mac::SetVelocity(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
    return set(apply, kVelocity, [&] { mParameters.vVelocity = {x, y, z}; });
}

// Looked up at each use and not stored, because the listener can be destroyed and made anew during
// this object's life.
IDirectSound3DListener_Mac* IDirectSound3DBuffer_Mac::listener() const {
    DirectSoundOwner* owner = mBuffer ? mBuffer->MacGetDirectSound() : nullptr;
    return owner ? owner->MacCurrent3DListener() : nullptr;
}

// Goes through the listener and not straight to MacCommitDeferredSettings, so that a pending
// listener move is in the matrix before gains are reckoned from it.
void IDirectSound3DBuffer_Mac::MacUpdateListener() {
    if (IDirectSound3DListener_Mac* hearer = listener())
        hearer->MacCommitDeferredBufferSettings(mBuffer);
}

// The position step is the one that reaches the sound buffer; the others have empty bodies, so the
// order of the steps has no effect on the result.
void IDirectSound3DBuffer_Mac::MacCommitDeferredSettings() {
    if (mChanged[kPosition])
        MacApplyPosition();
    if (mChanged[kVelocity])
        MacApplyVelocity();
    if (mChanged[kConeAngles])
        MacApplyConeAngles();
    if (mChanged[kConeOrientation])
        MacApplyConeOrientation();
    if (mChanged[kConeOutsideVolume])
        MacApplyConeOutsideVolume();
    if (mChanged[kMode])
        MacApplyMode();
}

void IDirectSound3DBuffer_Mac::MacApplyPosition() {
    IDirectSound3DListener_Mac* hearer = listener();
    // Leaving here keeps the flag raised, so the position is applied at a later commit once a
    // listener exists.
    if (!mChanged[kPosition] || !mBuffer || !hearer)
        return;
    const D3DVECTOR& at = mParameters.vPosition;
    const D3DVECTOR& from = hearer->position();
    // Relative to the listener, unless the mode says the position is already.
    const bool world = mParameters.dwMode == DS3DMODE_NORMAL;
    const vector3 offset = world ? vector3{at.x - from.x, at.y - from.y, at.z - from.z} : vector3{at.x, at.y, at.z};
    // Offsets on an axis take fixed gains. With the listener at (1, 0, 0) and the sound at (3, 0,
    // 0) the offset is (2, 0, 0), which gives 0.4 left and 1.0 right at a distance of 2.
    SideGains gains;
    if (offset.x == 0.0f && offset.z == 0.0f)
        gains = {1.0f, 1.0f};
    else if (offset.x == 0.0f)
        gains = offset.z < 0.0f ? SideGains{0.3f, 0.3f} : SideGains{1.0f, 1.0f};
    else if (offset.z == 0.0f)
        gains = offset.x < 0.0f ? SideGains{1.0f, 0.4f} : SideGains{0.4f, 1.0f};
    else {
        matrix44 heading;
        hearer->MacGetListenerMatrix(heading);
        gains = offAxisGains(vector4(offset) * heading);
    }
    // Height counts in the distance though it plays no part in choosing the side gains: an offset
    // of (0, 5, 0) has both sides at 1.0 and a distance of 5.
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    mBuffer->MacSetPanVolumeMultipliers(gains.left, gains.right,
        distanceGain(distance, mParameters.flMinDistance, mParameters.flMaxDistance));
    mChanged[kPosition] = false;
}
