/*
 * Passes the listener's settings to the device's 3D listener and keeps a copy of each for the
 * getters. initialize must run first, after the driver has made its primary buffer: until then the
 * setters neither send nor store anything. What the setters send is heard only after update.
 */
#include "sound/tarn/pc/Listener3d.h"

#include "sound/tarn/pc/Driver.h"

namespace quor::tarn::pc {

Listener3d::~Listener3d() {
    if (mListener)
        mListener->Release();
}

bool Listener3d::initialize() {
    IDirectSoundBuffer* primary = mDriver.getPrimaryBuffer();
    void* listener = nullptr;
    // The new interface is fetched before the old one is released, so a failed call keeps the
    // listener in use.
    if (!primary || primary->QueryInterface(IID_IDirectSound3DListener, &listener) != DS_OK || !listener)
        return false;
    if (mListener)
        mListener->Release();
    mListener = static_cast<IDirectSound3DListener*>(listener);
    return true;
}

void Listener3d::setDopplerFactor(float factor) {
    // An unchanged factor is not sent again; the two other factors follow the same rule.
    if (!mListener || factor == mDopplerFactor)
        return;
    mDopplerFactor = factor;
    mListener->SetDopplerFactor(factor, DS3D_DEFERRED);
}

void Listener3d::setDistanceFactor(float factor) {
    if (!mListener || factor == mDistanceFactor)
        return;
    mDistanceFactor = factor;
    mListener->SetDistanceFactor(factor, DS3D_DEFERRED);
}

void Listener3d::setRollOffFactor(float factor) {
    if (!mListener || factor == mRollOffFactor)
        return;
    mRollOffFactor = factor;
    mListener->SetRolloffFactor(factor, DS3D_DEFERRED);
}

// Front and top go together in one call, and unlike the factors they are sent every time, changed
// or not.
void Listener3d::setOrientation(const Vec3& front, const Vec3& top) {
    if (!mListener)
        return;
    mFront = front;
    mTop = top;
    mListener->SetOrientation(front.x, front.y, front.z, top.x, top.y, top.z, DS3D_DEFERRED);
}

void Listener3d::setPosition(const Vec3& position) {
    if (!mListener)
        return;
    mPosition = position;
    mListener->SetPosition(position.x, position.y, position.z, DS3D_DEFERRED);
}

void Listener3d::setVelocity(const Vec3& velocity) {
    if (!mListener)
        return;
    mVelocity = velocity;
    mListener->SetVelocity(velocity.x, velocity.y, velocity.z, DS3D_DEFERRED);
}

void Listener3d::update() {
    // One commit for all deferred settings, so a move and a turn made since the last update take
    // effect together.
    if (mListener)
        mListener->CommitDeferredSettings();
}

}  // namespace quor::tarn::pc
