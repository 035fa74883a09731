// The patch's buffers: loading them from a template, and starting, steering and placing their sounds.
#include "sound/api/IListener3d.h"
#include "sound/engine/SoundManager.h"
#include "sound/engine/SoundPatch.h"
#include "sound/engine/SoundPatchTemplate.h"
#include "world/api/IObject.h"

#include <cmath>

namespace quor::gw {

namespace {

float length(const tal2::Vec3& v) { return std::sqrt(v.dot(v)); }

}  // namespace

// Buffer i is built from template data i, and the walk ends at the first null data. The result is
// false for a null template, for one without data and when a buffer fails; in that last case the
// buffers added before it stay in m_buffers.
bool SoundPatch::load(ISoundPatchTemplate* patchTemplate) {
    if (!patchTemplate)
        return false;
    for (unsigned int i = 0; SoundPatchTemplateData* data = patchTemplate->getTemplateData(i); ++i) {
        if (!loadBuffer(data->m_fileName, data->m_is3D, data->m_loop, data->m_stream))
            return false;
        setRandomPlay(data->m_randomPlay);
        setBufferControl(i, *data);
    }
    return !m_buffers.empty();
}

// A path containing "/silence.wav" gets a buffer without sound, control or sources. It still takes
// its place in m_buffers, so that later indices match the template, and the other methods skip it
// by testing control for null. An id of 0 means failure, and then nothing is added.
bool SoundPatch::loadBuffer(const std::string& file, bool is3D, bool loop, bool stream) {
    Buffer buffer;
    if (file.find("/silence.wav") == std::string::npos) {
        buffer.id = SoundManager::getBufferId(ToneBufferDesc(file, is3D, loop, stream));
        if (buffer.id == 0)
            return false;
        buffer.sound = std::make_unique<SoundId>();
        buffer.control = std::make_unique<BufferControl>();
        buffer.sources = std::make_unique<ControlSources>();
    }
    m_buffers.push_back(std::move(buffer));
    return true;
}

void SoundPatch::setBufferControl(unsigned int i, const SoundPatchTemplateData& data) {
    BufferControl* controls = i < bufferCount() ? m_buffers[i].control.get() : nullptr;
    if (!controls)
        return;
    controls->setLooping(data.m_loop);
    controls->setVolume(data.m_volume);
    controls->setGroupVolume(data.m_group);
    controls->setPan(data.m_pan);
    controls->setTrigger(static_cast<unsigned int>(data.m_trigger));
    controls->setMinDistance(data.m_minDistance);
    controls->setRelativePosition(data.m_relativePosition);
    // Doppler is on by default in the template but counts for loops only: a one-shot gets false
    // here, and updateControls then gives it the listener's velocity.
    controls->hasDoppler(data.m_loop && data.m_doppler);
    controls->setPriority(data.m_priority);
    controls->setRandomStartPitch(data.m_randomStartPitchLow, data.m_randomStartPitchHigh);
    controls->setStopFlag(data.m_stopFlag);
    // The effects are created with a pointer to this buffer's sources, which updateBuffer refills.
    // The sources live on the heap, so the pointer stays good when m_buffers grows and moves its
    // elements.
    if (data.m_effect)
        for (unsigned int row = 0; row < CtrlDestParam::kCount; ++row)
            controls->addEffect(row, data.m_effect->createEffect(row, m_buffers[i].sources.get()));
}

const BufferControl* SoundPatch::control(unsigned int buffer) const {
    return buffer < bufferCount() ? m_buffers[buffer].control.get() : nullptr;
}

// Index i must be in range. The sources are filled before calculateVolume because the volume
// effect was created on them and would otherwise work with the values of the update before.
void SoundPatch::updateBuffer(unsigned int i) {
    Buffer& buffer = m_buffers[i];
    if (!buffer.control)
        return;
    ControlSources& sources = *buffer.sources;
    sources.setSpeed(length(m_velocity));
    sources.setAcceleration(length(m_acceleration));
    sources.setDistance(distanceToListener(i));
    sources.setAltitude(0.0f);
    sources.setTime(m_time);
    sources.setTimeRelease(m_releaseTime);
    const float volume = calculateVolume(i);
    if (volume > 0.0f) {
        // A loop is passed to playBuffer at each audible update and left alone there while active;
        // an active one-shot gets there only on a play or stop request.
        if (m_playRequested || buffer.control->isLooping() || m_stopRequested || !buffer.active)
            playBuffer(i);
        updateControls(i, volume);
    } else {
        stopBuffer(i);
    }
    // Set even when the volume was zero, so playBuffer refuses a one-shot that was silent at this
    // point instead of starting it late.
    if (!waitingTrigger(i))
        buffer.started = true;
}

// The buffer's own volume is clamped and written back: 1.7 becomes 1, and -0.2 becomes 0 and ends
// the calculation. The effect works on a local copy, so its change lasts for one update; its
// result is not clamped again.
float SoundPatch::calculateVolume(unsigned int i) {
    BufferControl& controls = *m_buffers[i].control;
    if (SoundManager::getGlobalVolume() == 0.0f)
        return 0.0f;
    if (controls.ownVolume() > 1.0f)
        controls.setVolume(1.0f);
    if (controls.ownVolume() <= 0.0f) {
        controls.setVolume(0.0f);
        return 0.0f;
    }
    float volume = controls.getVolume();
    if (ISoundEffect* effect = controls.getEffect(CtrlDestParam::Volume))
        effect->modulate(volume);
    return volume;
}

// A loop that stopBuffer silenced is started again here, unless the patch is stopped. A one-shot
// that has started is only marked active, which keeps updateBuffer from asking again at each
// update.
void SoundPatch::playBuffer(unsigned int i) {
    Buffer& buffer = m_buffers[i];
    if (!buffer.control)
        return;
    const bool looping = buffer.control->isLooping();
    if (buffer.active && looping)
        return;
    buffer.active = true;
    if (buffer.started && (!looping || isStopped()))
        return;
    buffer.started = true;
    SoundManager::add(buffer.id, *buffer.sound);
    SoundManager::activate(*buffer.sound);
    SoundManager::play(*buffer.sound);
}

// Only active loops are removed; a one-shot is left to play out. The started flag stays set, and
// playBuffer still lets a loop restart with it.
void SoundPatch::stopBuffer(unsigned int i) {
    Buffer& buffer = m_buffers[i];
    if (!buffer.control || !buffer.active || !buffer.control->isLooping())
        return;
    SoundManager::removeSound(*buffer.sound);
    buffer.active = false;
}

IToneControl* SoundPatch::getToneControl(unsigned int buffer) {
    if (buffer >= bufferCount() || !m_buffers[buffer].control)
        return nullptr;
    SoundManager::activate(*m_buffers[buffer].sound);
    return SoundManager::getToneControl(*m_buffers[buffer].sound);
}

void SoundPatch::updateControls(unsigned int i, float volume) {
    IToneControl* tone = getToneControl(i);
    if (!tone)
        return;
    const BufferControl& controls = *m_buffers[i].control;
    // May be null: an attached tone then keeps its last position, and a tone without doppler gets
    // zero velocity.
    tarn::IListener3d* listener = tarn::IListener3d::m_listener;
    tal2::Vec3 position;
    if (m_attachToListener) {
        if (listener)
            tone->setPosition(listener->getPosition());
    } else if (getPosition(i, position)) {
        tone->setPosition(position);
    }
    // Without doppler the tone moves with the listener: no relative speed.
    tal2::Vec3 velocity = controls.hasDoppler() ? m_velocity
                          : listener            ? listener->getVelocity()
                                                : tal2::Vec3(0.0f, 0.0f, 0.0f);
    tone->setVelocity(velocity);
    tone->setVolume(volume);
    tone->setPan(controls.getPan());
    tone->setPitchEffect(controls.getEffect(CtrlDestParam::Pitch));
    tone->setRandomStartPitch(controls.getRandomStartPitchLow(), controls.getRandomStartPitchHigh());
    tone->setMinDistance(controls.getMinDistance());
    tone->setPriority(controls.getPriority());
    tone->setStopFlag(controls.getStopFlag());
}

// The place comes from m_transform first, then from the object's matrix, then from the fixed
// m_position, which is used without the relative offset.
bool SoundPatch::getPosition(unsigned int buffer, tal2::Vec3& position) {
    if (!control(buffer))
        return false;
    const tal2::Mat4* matrix = m_transform ? m_transform : m_object ? &m_object->getAbsoluteTransformation() : nullptr;
    if (!matrix) {
        position = m_position;
        return true;
    }
    const tal2::Mat4& m = *matrix;
    const BufferControl& controls = *m_buffers[buffer].control;
    if (!controls.hasRelativePosition()) {
        position = tal2::Vec3(m(12), m(13), m(14));
        return true;
    }
    const tal2::Vec3& r = controls.getRelativePosition();
    // The offset is turned by the matrix and then moved by elements 12 to 14. With no rotation and
    // a translation of (10, 0, 5), the offset (1, 2, 0) gives (11, 2, 5).
    position = tal2::Vec3(r.x * m(0) + r.y * m(4) + r.z * m(8) + m(12), r.x * m(1) + r.y * m(5) + r.z * m(9) + m(13),
        r.x * m(2) + r.y * m(6) + r.z * m(10) + m(14));
    return true;
}

// Zero stands for a silent buffer or a missing listener, so a distance effect then sees the
// nearest case.
float SoundPatch::distanceToListener(unsigned int i) {
    tarn::IListener3d* listener = tarn::IListener3d::m_listener;
    if (!control(i) || !listener)
        return 0.0f;
    tal2::Vec3 position(0.0f, 0.0f, 0.0f);
    getPosition(i, position);
    return length(position - listener->getPosition());
}

}  // namespace quor::gw
