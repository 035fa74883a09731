/*
 * Holds the listener's settings and builds from its position and front vector the matrix that the
 * 3D buffers read. Setters raise a flag and, when immediate, run the step that lowers it. A new
 * position or orientation rebuilds the matrix and marks the buffers' positions changed; their
 * gains follow at the next commit, which CommitDeferredSettings or an immediate setter of a 3D
 * buffer starts. A commit brings the matrix up to date first and then lets the buffers reckon.
 */
#include "platform/mac/dx8/dsound/IDirectSound3DListenerMac.h"

#include "platform/mac/dx8/dsound/Sound3DMath.h"

namespace {

// Taken from the heading angle both in the constructor and in MacCreateListenerMatrix; the two
// must use the same offset, or the default heading would not match later ones.
constexpr float kQuarterTurn = 3.14159265358979f / 2.0f;

}  // namespace

IDirectSound3DListener_Mac::IDirectSound3DListener_Mac() {
    // GetAllParameters copies the whole block out, dwSize included, so it has to be right from the
    // start.
    mParameters.dwSize = sizeof(DS3DLISTENER);
    mParameters.flDistanceFactor = 1.0f;
    // The heading of the default orientation, so that the matrix is a rotation before any is set.
    RotateRadMatrix44(mMatrix, 'y', GetXZAngle(vector4()) - kQuarterTurn);
}

IDirectSound3DListener_Mac::~IDirectSound3DListener_Mac() {
    // Otherwise the DirectSound object would go on handing out this listener. The owner is not
    // released, since no reference to it was taken.
    if (mOwner)
        mOwner->MacForget3DListener();
}

// The flag is raised before applyNow runs, because applyNow is what lowers it; in the other order
// an immediate change would stay marked as pending. A bad apply flag changes nothing.
template <class Edit>
HRESULT IDirectSound3DListener_Mac::set(DWORD apply, int flag, Edit&& edit,
    void (IDirectSound3DListener_Mac::*applyNow)()) {
    if (!validApplyFlag(apply))
        return DSERR_INVALIDPARAM;
    edit();
    mChanged[flag] = true;
    if (apply == DS3D_IMMEDIATE)
        (this->*applyNow)();
    return DS_OK;
}

HRESULT IDirectSound3DListener_Mac::GetAllParameters(DS3DLISTENER* parameters) {
    if (!parameters || parameters->dwSize != sizeof(DS3DLISTENER))
        return DSERR_INVALIDPARAM;
    *parameters = mParameters;
    return DS_OK;
}

HRESULT IDirectSound3DListener_Mac::GetDistanceFactor(D3DVALUE* f) { return copyOut(f, mParameters.flDistanceFactor); }
HRESULT IDirectSound3DListener_Mac::GetDopplerFactor(D3DVALUE* f) { return copyOut(f, mParameters.flDopplerFactor); }
HRESULT IDirectSound3DListener_Mac::GetRolloffFactor(D3DVALUE* f) { return copyOut(f, mParameters.flRolloffFactor); }
HRESULT IDirectSound3DListener_Mac::GetPosition(D3DVECTOR* v) { return copyOut(v, mParameters.vPosition); }
HRESULT IDirectSound3DListener_Mac::GetVelocity(D3DVECTOR* v) { return copyOut(v, mParameters.vVelocity); }

HRESULT IDirectSound3DListener_Mac::GetOrientation(D3DVECTOR* front, D3DVECTOR* top) {
    if (!front || !top)
        return DSERR_INVALIDPARAM;
    *front = mParameters.vOrientFront;
    *top = mParameters.vOrientTop;
    return DS_OK;
}

HRESULT IDirectSound3DListener_Mac::SetAllParameters(const DS3DLISTENER* parameters, DWORD apply) {
    if (!parameters || parameters->dwSize != sizeof(DS3DLISTENER) || !validApplyFlag(apply))
        return DSERR_INVALIDPARAM;
    mParameters = *parameters;
    // This includes the flag shared by position and orientation, so the commit rebuilds the matrix
    // even if neither differs.
    for (bool& changed : mChanged)
        changed = true;
    if (apply == DS3D_IMMEDIATE)
        CommitDeferredSettings();
    return DS_OK;
}

HRESULT IDirectSound3DListener_Mac::SetDistanceFactor(D3DVALUE factor, DWORD apply) {
    return set(
        apply, kDistanceFactor, [&] { mParameters.flDistanceFactor = factor; },
        &IDirectSound3DListener_Mac::MacApplyDistanceFactor);
}

HRESULT IDirectSound3DListener_Mac::SetDopplerFactor(D3DVALUE factor, DWORD apply) {
    return set(
        apply, kDoppler, [&] { mParameters.flDopplerFactor = factor; },
        &IDirectSound3DListener_Mac::MacApplyDopplerFactor);
}

HRESULT IDirectSound3DListener_Mac::SetRolloffFactor(D3DVALUE factor, DWORD apply) {
    return set(
        apply, kRolloff, [&] { mParameters.flRolloffFactor = factor; }, &IDirectSound3DListener_Mac::MacApplyRolloff);
}

HRESULT IDirectSound3DListener_Mac::SetVelocity(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
    return set(
        apply, kVelocity,
        [&] {
            mParameters.vVelocity = {x, y, z};
        },
        &IDirectSound3DListener_Mac::MacApplyVelocity);
}

HRESULT IDirectSound3DListener_Mac::SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
    // Immediate use rebuilds the matrix and marks the buffers, but does not itself run their
    // commit. Several listener changes can so be followed by one reckoning of the gains.
    return set(
        apply, kOrientationOrPosition,
        [&] {
            mParameters.vPosition = {x, y, z};
        },
        &IDirectSound3DListener_Mac::MacCreateListenerMatrix);
}

HRESULT IDirectSound3DListener_Mac::SetOrientation(D3DVALUE frontX, D3DVALUE frontY, D3DVALUE frontZ, D3DVALUE topX,
    D3DVALUE topY, D3DVALUE topZ, DWORD apply) {
    return set(
        apply, kOrientationOrPosition,
        [&] {
            mParameters.vOrientFront = {frontX, frontY, frontZ};
            mParameters.vOrientTop = {topX, topY, topZ};
        },
        &IDirectSound3DListener_Mac::MacCreateListenerMatrix);
}

HRESULT IDirectSound3DListener_Mac::CommitDeferredSettings() {
    // Null stands for no particular buffer. The result is DS_OK even when there is no DirectSound
    // object and so nothing to commit.
    MacCommitDeferredBufferSettings(nullptr);
    return DS_OK;
}

void IDirectSound3DListener_Mac::MacCommitDeferredBufferSettings(Sound3DBufferOwner* buffer) {
    // Must come before MacProcess3DBuffers: it raises the position flag of the buffers, which they
    // then act on. The other way round they would reckon from the old heading and stay marked
    // until another commit.
    if (mChanged[kOrientationOrPosition])
        MacCreateListenerMatrix();
    // These settings are not heard, so committing them is no more than lowering their flags.
    mChanged[kVelocity] = mChanged[kDistanceFactor] = mChanged[kDoppler] = mChanged[kRolloff] = false;
    MacProcess3DBuffers(buffer);
}

void IDirectSound3DListener_Mac::MacProcess3DBuffers(Sound3DBufferOwner*) {
    if (mOwner)
        mOwner->MacCommit3DBuffers();
}

// The heading comes from the front vector's x and z alone, as a turn about the y axis. A tilt up
// or down and the top vector are kept in the settings but do not enter the matrix.
void IDirectSound3DListener_Mac::MacCreateListenerMatrix() {
    const D3DVECTOR& front = mParameters.vOrientFront;
    RotateRadMatrix44(mMatrix, 'y', GetXZAngle(vector4(front.x, front.y, front.z, 0.0f)) - kQuarterTurn);
    // Elements 12 to 14 hold the translation, which is the negated position: a listener at (5, 1,
    // 2) stores -5, -1 and -2.
    mMatrix.m[12] = -mParameters.vPosition.x;
    mMatrix.m[13] = -mParameters.vPosition.y;
    mMatrix.m[14] = -mParameters.vPosition.z;
    if (mOwner)
        mOwner->MacMark3DPositionsDirty();
    mChanged[kOrientationOrPosition] = false;
}
