/*
 * Drives one 2D or 3D sample buffer on behalf of a tone. load makes the buffer, play and stop act
 * on it at once, and update writes the collected settings to it. Volume, position and velocity
 * wait in members until that update, while frequency and the distance limits go straight to the
 * buffer and are lost if none is loaded. Without a buffer, calls that need one do nothing or
 * return zero or false.
 */
#include "sound/engine/ToneStream.h"

#include "platform/mac/CRuntime.h"
#include "sound/engine/RegionLock.h"
#include "sound/engine/SoundEffect.h"
#include "sound/engine/Voice.h"
#include "sound/tarn/IBuffer2dData.h"
#include "sound/tarn/IBuffer3dData.h"

namespace quor::gw {

namespace {

float clampUnit(float value) { return value > 1.0f ? 1.0f : value < 0.0f ? 0.0f : value; }

// A new buffer of the kind with the file loaded; null when it cannot be made or loaded.
template <class Buffer>
std::unique_ptr<Buffer> loaded(const std::string& file) {
    // Owned from the start, so a buffer whose file fails to load is freed on return.
    std::unique_ptr<Buffer> made(Buffer::create());
    if (!made || !made->load(file))
        return nullptr;
    return made;
}

}  // namespace

ToneStream::ToneStream() = default;

ToneStream::~ToneStream() = default;

void ToneStream::setVolume(float volume) { m_volume = clampUnit(volume); }

void ToneStream::setRandomStartPitch(float low, float high) {
    m_randomPitchLow = low;
    m_randomPitchHigh = high;
}

void ToneStream::setFrequency(unsigned int frequency) {
    if (!m_buffer)
        return;
    RegionLock lock(*m_buffer);
    m_buffer->setPitch(static_cast<float>(frequency));
}

unsigned int ToneStream::getFrequency() {
    if (!m_buffer)
        return 0;
    RegionLock lock(*m_buffer);
    return static_cast<unsigned int>(m_buffer->getFrequency());
}

bool ToneStream::isPlaying() {
    if (!m_buffer)
        return false;
    RegionLock lock(*m_buffer);
    return m_buffer->isPlaying();
}

void ToneStream::setMinDistance(float distance) {
    if (tarn::IBuffer3dData* buffer = buffer3d()) {
        RegionLock lock(*buffer);
        buffer->setMinDistance(distance);
    }
}

float ToneStream::getMinDistance() {
    tarn::IBuffer3dData* buffer = buffer3d();
    if (!buffer)
        return 0.0f;
    RegionLock lock(*buffer);
    return buffer->getMinDistance();
}

void ToneStream::setMaxDistance(float distance) {
    if (tarn::IBuffer3dData* buffer = buffer3d()) {
        RegionLock lock(*buffer);
        buffer->setMaxDistance(distance);
    }
}

float ToneStream::getMaxDistance() {
    tarn::IBuffer3dData* buffer = buffer3d();
    if (!buffer)
        return 0.0f;
    RegionLock lock(*buffer);
    return buffer->getMaxDistance();
}

void ToneStream::setVoiceManagement(unsigned int flags) {
    // The 0x10 bit is for 3D tones only and goes before the conflict test: 0x18 on a 2D tone
    // becomes 0x08 and is accepted, while a 3D tone refuses it and keeps its old flags. Call this
    // after load, as m_is3D is false until then.
    if (!m_is3D)
        flags &= ~0x10u;
    if ((flags & 0x08u) && (flags & 0x10u))
        return;
    m_voiceManagement = flags & 0x38u;
}

void ToneStream::setVoiceAllocation(unsigned int flags) {
    // Bits 2 and 4 exclude each other: 6 leaves the old flags in place, while 3 is stored as 2.
    if ((flags & 2u) && (flags & 4u))
        return;
    m_voiceAllocation = flags & 6u;
}

bool ToneStream::play(Voice* voice) {
    // A voice without an output buffer is refused; a null voice is allowed and plays without
    // looping.
    if (!m_buffer || (voice && !voice->m_dsBuffer))
        return false;
    RegionLock lock(*m_buffer);
    return voice ? m_buffer->play(voice->m_dsBuffer.get(), voice->m_loop) : m_buffer->play(nullptr, false);
}

// True means there is a buffer, not that it was playing.
bool ToneStream::stop() {
    if (!m_buffer)
        return false;
    RegionLock lock(*m_buffer);
    switch (m_stopFlag) {
    case StopFlag::Immediate:
        m_buffer->stop(false);
        break;
    case StopFlag::ImmediateReset:
        m_buffer->stop(true);
        break;
    case StopFlag::FinishSample:
        // A looping buffer finishes the pass it is in; a one-shot plays to its end anyway.
        if (m_buffer->isLooping())
            m_buffer->play(nullptr, false);
        break;
    }
    return true;
}

void ToneStream::cutOff() {
    if (!m_buffer)
        return;
    RegionLock lock(*m_buffer);
    // The same reset as ImmediateReset, but m_stopFlag is neither read nor changed.
    m_buffer->stop(true);
}

void cutOff(ITone& tone) {
    if (auto* stream = dynamic_cast<ToneStream*>(&tone))
        stream->cutOff();
    else
        tone.stop();
}

void ToneStream::update(float seconds) {
    if (m_buffer)
        applyEffects(seconds);
}

bool ToneStream::load(const std::string& file, bool is3D, bool stream) {
    if (file.empty())
        return false;
    // A loaded tone never changes its sample: a repeated load only reports whether the request
    // matches what it holds.
    if (m_buffer)
        return file == m_fileName && is3D == m_is3D && stream == m_stream;
    m_is3D = is3D;
    m_stream = stream;
    if (is3D) {
        std::unique_ptr<tarn::IBuffer3dData> made = loaded<tarn::IBuffer3dData>(file);
        if (!made)
            return false;
        made->setPosition(quor::tal2::Vec3(0.0f, 0.0f, 0.0f));
        made->setVelocity(quor::tal2::Vec3(0.0f, 0.0f, 0.0f));
        made->setMinDistance(1.0f);
        made->setMaxDistance(1.0e9f);
        // Taken before the move, while the pointer still has its 3D type. m_buffer owns the same
        // object, so both stay valid together.
        m_buffer3d = made.get();
        m_buffer = std::move(made);
    } else {
        std::unique_ptr<tarn::IBuffer2dData> made = loaded<tarn::IBuffer2dData>(file);
        if (!made)
            return false;
        m_hasStereo = made->hasStereoData();
        m_buffer = std::move(made);
    }
    m_fileName = file;
    return true;
}

void ToneStream::applyEffects(float seconds) {
    // Asked before the lock below, because isPlaying takes the region lock itself.
    const bool playing = isPlaying();
    if (!playing) {
        // While the tone is silent each update starts again from 1.0 and draws a new random
        // offset, so offsets do not add up. Once it plays, the last one drawn stays for the whole
        // sound.
        m_pitch = 1.0f;
        m_randomPitchChosen = 0.0f;
    }
    if (m_randomPitchChosen == 0.0f) {
        const float r = static_cast<float>(crtRand());
        // Maps r from 0..32767 onto -low..+high: with low 0.1 and high 0.3, r = 0 gives -0.1 and r
        // = 32767 gives 0.3.
        m_randomPitchOffset = -m_randomPitchLow + (m_randomPitchLow + m_randomPitchHigh) * r / 32767.0f;
        m_randomPitchChosen = 1.0f;
        m_pitch += m_randomPitchOffset;
    }
    if (m_pitchEffect) {
        m_pitchEffectTime += seconds;
        // While playing, the effect is evaluated only when more than m_pitchChangeTime has passed.
        // The timer starts at FLT_MAX, so the first effect applies at once.
        if (m_pitchEffectTime > ITone::m_pitchChangeTime || !playing) {
            // Modulation starts from 1.0 rather than the last pitch, so it does not compound, and
            // the random offset is added again afterwards.
            m_pitch = 1.0f;
            m_pitchEffect->modulate(m_pitch);
            m_pitch += m_randomPitchOffset;
            m_pitchEffectTime = 0.0f;
        }
        // The effect serves one update only; its owner must set it again before the next. Without
        // one, a playing tone keeps its last pitch.
        m_pitchEffect = nullptr;
    }
    // Held to the end, so pitch, volume and position are set and applied in one step.
    RegionLock lock(*m_buffer);
    m_buffer->setLinearPitch(m_pitch);
    m_buffer->setVolume(m_volume * ITone::m_globalVolume);
    if (tarn::IBuffer3dData* buffer = buffer3d()) {
        buffer->setPosition(m_position);
        buffer->setVelocity(m_velocity);
    }
    m_buffer->applySettings();
}

}  // namespace quor::gw
