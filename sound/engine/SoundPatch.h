#pragma once
// A sound patch: the playable unit of a sound script. Each update it measures its buffers' control sources,
// computes their volumes, starts, steers and stops their sounds through the sound manager, and tells the
// patch manager whether it still plays.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "sound/api/IPerformance.h"
#include "sound/engine/BufferControl.h"
#include "sound/engine/ControlSources.h"
#include "sound/engine/SoundId.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::gw {

class ISoundPatchTemplate;
class IToneControl;
struct SoundPatchId;
struct SoundPatchTemplateData;

class SoundPatch final : public ISoundPatch {
public:
    SoundPatch() = default;
    SoundPatch(const SoundPatch&) = delete;
    SoundPatch& operator=(const SoundPatch&) = delete;
    // Cuts its looping sounds and leaves the patch manager; one-shots play to their end.
    ~SoundPatch();

    // One buffer per template data; false for no template, no buffer, or a sample that does not load.
    bool load(ISoundPatchTemplate* patchTemplate);
    void play() override;
    void stop() override;
    void update(float seconds);
    bool isPlaying();
    // Ignored unless below the buffer count.
    void setRandomPlay(unsigned int buffers);
    void setModifier(unsigned int index, float value);
    void setPosition(const tal2::Vec3& position) { m_position = position; }
    void setTransform(const tal2::Mat4* transform) { m_transform = transform; }
    void setObject(tal2::world::IObject* object) { m_object = object; }
    void attachToListener(bool attach) { m_attachToListener = attach; }
    // Replaced at the next update by the object's speed (zero without one).
    void setVelocity(const tal2::Vec3& velocity) { m_velocity = velocity; }
    bool getPosition(unsigned int buffer, tal2::Vec3& position) override;
    // The buffer's playing tone; null past the end or for a silent slot.
    IToneControl* getToneControl(unsigned int buffer);

    unsigned int bufferCount() const { return static_cast<unsigned int>(m_buffers.size()); }
    // Null for a silent slot or past the end.
    const BufferControl* control(unsigned int buffer) const;
    bool isRegistered() const { return m_managerId != nullptr; }

private:
    struct Buffer {
        BufferId id = 0;  // 0: a silent slot, which has nothing below
        std::unique_ptr<SoundId> sound;
        std::unique_ptr<BufferControl> control;
        std::unique_ptr<ControlSources> sources;
        bool active = false;
        bool started = false;
    };

    bool loadBuffer(const std::string& file, bool is3D, bool loop, bool stream);
    void setBufferControl(unsigned int i, const SoundPatchTemplateData& data);
    void randomizeBuffers();
    void updateVelocity(float seconds);
    void updateBuffer(unsigned int i);
    float calculateVolume(unsigned int i);
    void playBuffer(unsigned int i);
    void stopBuffer(unsigned int i);
    void updateControls(unsigned int i, float volume);
    float distanceToListener(unsigned int i);
    bool isActive(unsigned int i) const;
    bool hasTimeRelease(unsigned int i) const;
    bool waitingTrigger(unsigned int i) const;
    bool waitingTriggers() const;
    bool buffersTerminated();
    bool isStopped() const { return m_releaseTime >= 0.0f; }

    std::vector<Buffer> m_buffers;
    bool m_playRequested = false;
    bool m_loopPlaying = false;
    unsigned int m_randomPlay = 0;
    std::vector<unsigned int> m_randomOrder;
    float m_time = 0.0f;
    float m_releaseTime = -1.0f;
    bool m_stopRequested = false;
    bool m_sounding = false;
    tal2::Vec3 m_position{0.0f, 0.0f, 0.0f};
    tal2::Vec3 m_acceleration{0.0f, 0.0f, 0.0f};
    const tal2::Mat4* m_transform = nullptr;
    tal2::Vec3 m_velocity{0.0f, 0.0f, 0.0f};
    tal2::world::IObject* m_object = nullptr;
    bool m_attachToListener = false;
    SoundPatchId* m_managerId = nullptr;
};

}  // namespace quor::gw
