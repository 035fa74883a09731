#pragma once
// The tone: one sample buffer of the output layer (2D or 3D) with the parameters its owners set, written to
// the buffer once per update in one locked step. Every use of the buffer holds its critical region.
#include "sound/api/ITone.h"

#include <cfloat>
#include <memory>
#include <string>

namespace quor::tarn {
class IBufferData;
class IBuffer2dData;
class IBuffer3dData;
}  // namespace quor::tarn

namespace quor::gw {

class ToneStream final : public ITone {
public:
    ToneStream();
    ~ToneStream() override;
    ToneStream(const ToneStream&) = delete;
    ToneStream& operator=(const ToneStream&) = delete;

    void setVolume(float volume) override;
    void setRandomStartPitch(float low, float high) override;
    void setPitchEffect(ISoundEffect* effect) override { m_pitchEffect = effect; }
    void setFrequency(unsigned int frequency) override;
    unsigned int getFrequency() override;
    bool isPlaying() override;
    void setStopFlag(StopFlag::Type flag) override { m_stopFlag = flag; }
    void setPan(float) override {}
    float getPan() override { return 0.0f; }
    void setPosition(const quor::tal2::Vec3& position) override { m_position = position; }
    quor::tal2::Vec3 getPosition() override { return m_position; }
    void setVelocity(quor::tal2::Vec3& velocity) override { m_velocity = velocity; }
    void setMinDistance(float distance) override;
    float getMinDistance() override;
    void setMaxDistance(float distance) override;
    float getMaxDistance() override;
    void setPriority(int priority) override { m_priority = priority; }
    int getPriority() override { return m_priority; }
    void setVoiceManagement(unsigned int flags) override;
    void setVoiceAllocation(unsigned int flags) override;

    bool play(Voice* voice) override;
    bool stop() override;
    void update(float seconds) override;
    bool load(const std::string& file, bool is3D, bool stream) override;
    bool is3D() override { return m_is3D; }
    bool hasStereo() override { return m_hasStereo; }
    void setListenerDistance(float distance) override { m_listenerDistance = distance; }
    float getListenerDistance() override { return m_listenerDistance; }

    float getVolume() const { return m_volume; }
    const quor::tal2::Vec3& getVelocity() const { return m_velocity; }
    float getLinearPitch() const { return m_pitch; }
    unsigned int getVoiceManagement() const { return m_voiceManagement; }
    unsigned int getVoiceAllocation() const { return m_voiceAllocation; }
    // The sample buffer, null before a load succeeded.
    tarn::IBufferData* buffer() const { return m_buffer.get(); }
    // Stops at once whatever the stop flag: the tone loses its voice or its slot, so a pass it was told to
    // finish could never end.
    void cutOff();

private:
    void applyEffects(float seconds);
    // The sample buffer as 3D, null for a 2D tone.
    tarn::IBuffer3dData* buffer3d() const { return m_buffer3d; }

    float m_volume = 1.0f;
    ISoundEffect* m_pitchEffect = nullptr;
    float m_pitchEffectTime = FLT_MAX;
    float m_randomPitchLow = 0.0f;
    float m_randomPitchHigh = 0.0f;
    float m_randomPitchOffset = 0.0f;
    float m_randomPitchChosen = 0.0f;
    float m_pitch = 1.0f;
    StopFlag::Type m_stopFlag = StopFlag::ImmediateReset;
    bool m_is3D = false;
    float m_listenerDistance = 0.0f;
    bool m_hasStereo = false;
    quor::tal2::Vec3 m_position;
    quor::tal2::Vec3 m_velocity;
    int m_priority = 0;
    unsigned int m_voiceManagement = 0;
    unsigned int m_voiceAllocation = 0;
    std::unique_ptr<tarn::IBufferData> m_buffer;
    tarn::IBuffer3dData* m_buffer3d = nullptr;
    std::string m_fileName;
    bool m_stream = false;
};

// The tone's cutOff; stop for a tone of another kind.
void cutOff(ITone& tone);

}  // namespace quor::gw
