#pragma once
// What the DirectSound objects ask of the objects that made them. The DirectSound object makes its buffers and
// its listener, and a buffer makes its 3D part; a made object reaches its maker only through these, so that the
// files run one way: listener, 3D buffer, buffer, DirectSound object.
#include "platform/mac/DSound.h"

#include <mutex>

namespace tarvos::host::audio {
class SoundChannel;
}
class IDirectSoundBuffer_Mac;
class IDirectSound3DListener_Mac;

// The DirectSound object, as its buffers and its listener reach it.
class DirectSoundOwner : public IDirectSound {
public:
    // The lock of the channels and the buffers (the mixer holds it while it renders).
    virtual std::recursive_mutex& lock() = 0;
    // A free channel, reset and taken from any buffer that still names it; null when all 32 play.
    virtual tarvos::host::audio::SoundChannel* MacSndChannelBankAllocate() = 0;
    // The buffer's destructor: its slot is free again.
    virtual void MacReleaseSoundBuffer(IDirectSoundBuffer_Mac* buffer) = 0;
    virtual void MacAttemptToRestoreAmbientVolume() = 0;
    // The listener, made on the first request.
    virtual IDirectSound3DListener_Mac* MacGet3DListener() = 0;
    // The listener as the caller takes it (its one reference becomes the caller's).
    virtual IDirectSound3DListener_Mac* MacTake3DListener() = 0;
    // The listener if there is one; null makes none.
    virtual IDirectSound3DListener_Mac* MacCurrent3DListener() const = 0;
    // The listener's destructor: the next request makes a new one.
    virtual void MacForget3DListener() = 0;
    // The 3D part of every live buffer commits its deferred settings, or marks its position changed.
    virtual void MacCommit3DBuffers() = 0;
    virtual void MacMark3DPositionsDirty() = 0;

protected:
    ~DirectSoundOwner() = default;
};

// A sound buffer, as its 3D part reaches it.
class Sound3DBufferOwner {
public:
    // The 3D part's destructor.
    virtual void MacForget3DBuffer() = 0;
    virtual void MacSetPanVolumeMultipliers(float left, float right, float distance) = 0;
    virtual DirectSoundOwner* MacGetDirectSound() const = 0;

protected:
    ~Sound3DBufferOwner() = default;
};
