/*
 * Hands out sounds as small ids and runs their buffers each frame. A caller gets a buffer id from
 * getBufferId, makes a sound of it with add, and must activate that sound before getToneControl or
 * play, which accept only the current one. play, and activate for a loop, enter the buffer in
 * m_playingBuffers; update works through that set and drops the buffers that no longer play. A
 * buffer id is an index into m_toneBuffers, so single entries are never removed.
 */
#include "sound/engine/SoundManager.h"

#include "sound/api/ITone.h"
#include "sound/engine/IToneBuffer.h"
#include "sound/engine/VoiceManager.h"

namespace quor::gw {

std::vector<std::unique_ptr<IToneBuffer>> SoundManager::m_toneBuffers;
std::map<ToneBufferDesc, BufferId> SoundManager::m_fileToBufferId;
std::set<BufferId> SoundManager::m_playingBuffers;
SoundId SoundManager::m_activeSound;
IToneControl* SoundManager::m_activeTone = nullptr;
float SoundManager::m_globalVolume = 1.0f;
bool SoundManager::m_forceHardwareOnly = false;
bool SoundManager::m_forceSoftwareOnly = false;

namespace {

constexpr unsigned int kByPriority = 0x20, kHardware = 2, kSoftware = 4;

}  // namespace

BufferId SoundManager::getBufferId(const ToneBufferDesc& description) {
    const auto found = m_fileToBufferId.find(description);
    return found != m_fileToBufferId.end() ? found->second : createToneBuffer(description);
}

BufferId SoundManager::createToneBuffer(const ToneBufferDesc& description) {
    // Index 0 holds a null entry, so that id 0 can mean no buffer.
    if (m_toneBuffers.empty())
        m_toneBuffers.emplace_back();
    std::unique_ptr<IToneBuffer> buffer(IToneBuffer::create());
    // Nothing is recorded for a sample that does not load: the next request tries again.
    if (!buffer || !buffer->create(description))
        return 0;
    buffer->setVoiceManagement(kByPriority);
    if (m_forceHardwareOnly)
        buffer->setVoiceAllocation(kHardware);
    else if (m_forceSoftwareOnly)
        buffer->setVoiceAllocation(kSoftware);
    // The size before the push is the index the buffer will get: with the null entry and two
    // buffers it is 3.
    const auto id = static_cast<BufferId>(m_toneBuffers.size());
    m_fileToBufferId[description] = id;
    m_toneBuffers.push_back(std::move(buffer));
    return id;
}

IToneBuffer* SoundManager::getToneBuffer(BufferId buffer) {
    return buffer != 0 && buffer < m_toneBuffers.size() ? m_toneBuffers[buffer].get() : nullptr;
}

void SoundManager::add(const BufferId& buffer, SoundId& sound) {
    sound.buffer = buffer;
    sound.tone = 0;
}

bool SoundManager::activate(SoundId& sound) {
    IToneBuffer* buffer = getToneBuffer(sound.buffer);
    if (!buffer)
        return clearActiveSound(nullptr);
    m_activeTone = buffer->getToneControl(sound.tone);
    if (!m_activeTone) {
        const bool loop = buffer->getDescription().loop;
        // A one-shot whose tone is gone has ended.
        if (!loop && sound.tone != 0)
            return clearActiveSound(&sound);
        // Reached by a sound that has no tone yet and by a loop that lost its tone. The loop is
        // started right here; a one-shot stays silent until play.
        sound.tone = buffer->getFreeTone();
        m_activeTone = buffer->getToneControl(sound.tone);
        if (loop) {
            buffer->play(sound.tone);
            m_playingBuffers.insert(sound.buffer);
        }
    }
    m_activeSound = sound;
    return true;
}

// The test for 0 is needed because clearActiveSound zeroes the buffer of m_activeSound, which a
// cleared id could otherwise match.
bool SoundManager::isValidId(const SoundId& sound) { return sound.buffer != 0 && sound == m_activeSound; }

IToneControl* SoundManager::getToneControl(const SoundId& sound) {
    if (isValidId(sound))
        return m_activeTone;
    clearActiveSound(nullptr);
    return nullptr;
}

void SoundManager::play(const SoundId& sound) {
    IToneBuffer* buffer = isValidId(sound) ? getToneBuffer(sound.buffer) : nullptr;
    if (!buffer) {
        clearActiveSound(nullptr);
        return;
    }
    buffer->play(sound.tone);
    m_playingBuffers.insert(sound.buffer);
}

void SoundManager::removeSound(SoundId& sound) {
    if (sound.buffer == 0)
        return;
    if (IToneBuffer* buffer = getToneBuffer(sound.buffer))
        buffer->removeTone(sound.tone);
    // This drops the current sound even when a different one was removed, so the caller must
    // activate again before using a tone.
    clearActiveSound(&sound);
}

bool SoundManager::clearActiveSound(SoundId* sound) {
    if (sound)
        sound->clear();
    m_activeSound.buffer = 0;
    m_activeTone = nullptr;
    return false;
}

void SoundManager::update(float seconds) {
    // The order is fixed: the buffers' first pass comes before the voice pool's update, and the
    // second pass after it, when each buffer is asked whether it still plays.
    VoiceManager::initFrame();
    for (BufferId id : m_playingBuffers)
        m_toneBuffers[id]->updatePreVoiceManager(seconds);
    VoiceManager::update(seconds);
    for (auto id = m_playingBuffers.begin(); id != m_playingBuffers.end();) {
        IToneBuffer& buffer = *m_toneBuffers[*id];
        buffer.updatePostVoiceManager();
        // erase returns the following position, since the erased iterator can no longer be
        // advanced.
        id = buffer.isPlaying() ? std::next(id) : m_playingBuffers.erase(id);
    }
}

void SoundManager::deleteAllSounds() {
    // The voices let go of the tones first: the streaming task must not reach a deleted one.
    VoiceManager::flush();
    m_playingBuffers.clear();
    m_toneBuffers.clear();
    // Descriptions must go together with the buffers, or getBufferId would return indexes into an
    // emptied table. Numbering then restarts at 1, so ids from before must not be used again.
    m_fileToBufferId.clear();
    clearActiveSound(nullptr);
}

// A volume of 2.5 becomes 1 and -1 becomes 0; ITone gets the limited value too.
void SoundManager::setGlobalVolume(float volume) {
    // Not a number is silence.
    m_globalVolume = volume > 1.0f ? 1.0f : volume > 0.0f ? volume : 0.0f;
    ITone::setGlobalVolume(m_globalVolume);
}

void SoundManager::setAllocation(unsigned int allocation, bool hardware, bool software) {
    // Starts at 1 because entry 0 is null. The two modes are stored as well, so that
    // createToneBuffer gives later buffers the same allocation.
    for (std::size_t id = 1; id < m_toneBuffers.size(); ++id)
        m_toneBuffers[id]->setVoiceAllocation(allocation);
    m_forceHardwareOnly = hardware;
    m_forceSoftwareOnly = software;
    VoiceManager::flush();
}

void SoundManager::playInHardware() {
    if (!m_forceHardwareOnly)
        setAllocation(kHardware, true, false);
}

void SoundManager::playInSoftware() {
    if (!m_forceSoftwareOnly)
        setAllocation(kSoftware, false, true);
}

void SoundManager::playInAvailable() {
    // With no mode forced there is nothing to undo, and the voices are spared a flush.
    if (m_forceHardwareOnly || m_forceSoftwareOnly)
        setAllocation(0, false, false);
}

}  // namespace quor::gw
