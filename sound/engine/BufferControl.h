#pragma once
// The controls of one buffer of a sound patch: its volume and volume group, pan, looping, trigger, stop
// behaviour, distance, offset, doppler, priority, start pitch, and one effect per control destination.
#include "core/Vector.h"
#include "sound/api/IToneControl.h"
#include "sound/engine/SoundEffect.h"
#include "sound/engine/SoundEffectTemplateData.h"

#include <array>
#include <memory>
#include <string>

namespace quor::gw {

struct GroupVolume;

class BufferControl {
public:
    void setVolume(float volume) { m_volume = volume; }
    void setPan(float pan) { m_pan = pan; }
    void setLooping(bool looping) { m_looping = looping; }
    void setStopFlag(StopFlag::Type flag) { m_stopFlag = flag; }
    void setTrigger(unsigned int trigger) { m_trigger = trigger; }
    void setMinDistance(float distance) { m_minDistance = distance; }
    void setRandomStartPitch(float low, float high) {
        m_randomStartPitchLow = low;
        m_randomStartPitchHigh = high;
    }
    void hasDoppler(bool doppler) { m_doppler = doppler; }
    void setPriority(int priority) { m_priority = priority; }
    void addEffect(unsigned int index, std::unique_ptr<ISoundEffect> effect);
    // A zero vector means none.
    void setRelativePosition(const tal2::Vec3& position);
    // An unknown group falls back to "Default"; with neither the buffer has no group.
    void setGroupVolume(const std::string& name);

    // The buffer's own volume times its group's.
    float getVolume() const;
    float ownVolume() const { return m_volume; }
    float getPan() const { return m_pan; }
    bool isLooping() const { return m_looping; }
    StopFlag::Type getStopFlag() const { return m_stopFlag; }
    unsigned int getTrigger() const { return m_trigger; }
    float getMinDistance() const { return m_minDistance; }
    float getRandomStartPitchLow() const { return m_randomStartPitchLow; }
    float getRandomStartPitchHigh() const { return m_randomStartPitchHigh; }
    bool hasDoppler() const { return m_doppler; }
    int getPriority() const { return m_priority; }
    bool hasRelativePosition() const { return m_hasRelativePosition; }
    const tal2::Vec3& getRelativePosition() const { return m_relativePosition; }
    const GroupVolume* getGroup() const { return m_groupVolume; }
    // Null for an empty slot or one past the slots.
    ISoundEffect* getEffect(unsigned int index) const;

private:
    float m_volume = 1.0f;
    GroupVolume* m_groupVolume = nullptr;
    bool m_looping = false;
    StopFlag::Type m_stopFlag = StopFlag::Immediate;
    float m_pan = 0.0f;
    unsigned int m_trigger = 0;
    float m_randomStartPitchLow = 0.0f;
    float m_randomStartPitchHigh = 0.0f;
    float m_minDistance = 0.0f;
    bool m_hasRelativePosition = false;
    tal2::Vec3 m_relativePosition{0.0f, 0.0f, 0.0f};
    bool m_doppler = true;
    int m_priority = 0;
    std::array<std::unique_ptr<ISoundEffect>, CtrlDestParam::kCount> m_effects;
};

}  // namespace quor::gw
