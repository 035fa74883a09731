#pragma once
// A tone's parameters as its owners set them: tone buffers, sound patches and game objects. Values are stored
// when set and reach the sample buffer at the tone's next update.
#include "core/Vector.h"

namespace quor::gw {

class ISoundEffect;

// How a tone stops: at once, at once and back to its start, or (a looping one) after the pass it is in.
struct StopFlag {
    enum Type : int { Immediate = 0, ImmediateReset = 1, FinishSample = 2 };
};

class IToneControl {
public:
    // Clamped to 0..1.
    virtual void setVolume(float volume) = 0;
    // The pitch offset of each start is drawn from -low..+high.
    virtual void setRandomStartPitch(float low, float high) = 0;
    // Not owned; used by the next update only.
    virtual void setPitchEffect(ISoundEffect* effect) = 0;
    // Hz.
    virtual void setFrequency(unsigned int frequency) = 0;
    virtual unsigned int getFrequency() = 0;
    virtual bool isPlaying() = 0;
    virtual void setStopFlag(StopFlag::Type flag) = 0;
    virtual void setPan(float pan) = 0;
    virtual float getPan() = 0;
    virtual void setPosition(const quor::tal2::Vec3& position) = 0;
    virtual quor::tal2::Vec3 getPosition() = 0;
    virtual void setVelocity(quor::tal2::Vec3& velocity) = 0;
    // 3D tones only; a 2D tone reads 0.
    virtual void setMinDistance(float distance) = 0;
    virtual float getMinDistance() = 0;
    virtual void setMaxDistance(float distance) = 0;
    virtual float getMaxDistance() = 0;
    virtual void setPriority(int priority) = 0;
    virtual int getPriority() = 0;
    // DirectSound's termination flags (0x08 time, 0x10 distance, 0x20 priority) and location flags
    // (2 hardware, 4 software), held for the owner.
    virtual void setVoiceManagement(unsigned int flags) = 0;
    virtual void setVoiceAllocation(unsigned int flags) = 0;

protected:
    ~IToneControl() = default;
};

}  // namespace quor::gw
