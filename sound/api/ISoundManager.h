#pragma once
// The sound driver's manager as the world's sound commands reach it: the playback mode of the tone
// buffers, and the device listener it makes. The program that plays sound fills the slot.
namespace quor::tarn {
class IListener3d;
}

namespace quor::gw {

class ISoundManager {
public:
    // Every tone buffer to hardware (software) playback, that mode set and the other cleared, the voices
    // flushed; nothing when the mode is set already.
    virtual void playInHardware() = 0;
    virtual void playInSoftware() = 0;
    // Every tone buffer back to automatic playback, both modes cleared, the voices flushed; nothing when
    // neither mode is set.
    virtual void playInAvailable() = 0;
    // A new device listener that the caller deletes; null when the driver has none.
    virtual tarn::IListener3d* createListener3d() = 0;

protected:
    ~ISoundManager() = default;
};

// The voice pool.
class IVoiceManager {
public:
    // Sets the most voices, flushes them and rebuilds the pool.
    virtual void setMaxVoices(unsigned int voices) = 0;
    // The number of voices the pool really has.
    virtual unsigned int getMaxVoices() = 0;

protected:
    ~IVoiceManager() = default;
};

// Null while no sound runs (always in the server program).
extern ISoundManager* soundManager;
extern IVoiceManager* voiceManager;

}  // namespace quor::gw
