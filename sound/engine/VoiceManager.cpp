/*
 * Moves each voice between three lists: free, queued for this frame, and playing. In a frame,
 * initFrame first puts the voices still sounding back into the queue, add then queues new tones,
 * and update drains the queue into the playing list. That order matters, since takeQueuedVoice
 * looks only at queued voices. The streaming task never reads these lists: update hands it a
 * separate snapshot under the queue lock.
 */
#include "sound/engine/VoiceManager.h"

#include "sound/api/ITone.h"
#include "sound/engine/RegionLock.h"
#include "sound/engine/ToneStream.h"
#include "sound/engine/Voice.h"
#include "sound/engine/VoiceOptions.h"

#include <algorithm>

namespace quor::gw {

std::list<Voice*> VoiceManager::m_voiceQueue;
std::vector<Voice*> VoiceManager::m_playingVoices;
// The one list shared with the streaming task; update, updateStreaming and flush touch it only
// while holding the queue lock.
std::vector<VoiceManager::StreamingVoice> VoiceManager::m_playingVoicesAsync;
std::mutex* VoiceManager::m_voiceQueueMutex = nullptr;

unsigned int VoiceManager::getFreeVoices() {
    const auto playing = static_cast<unsigned int>(m_playingVoices.size());
    // The comparison keeps the unsigned subtraction from wrapping: 5 playing of 32 gives 27, and a
    // playing list as long as the pool or longer gives 0.
    return playing < m_maxVoicesEffective ? m_maxVoicesEffective - playing : 0u;
}

// The type carries no software bit, as the voice's constructor masks it off: kind 10 (8 with 2) is
// matched here as 2. A voice of type 0 fits no tone.
bool VoiceManager::fits(const Voice& voice, ITone& tone) {
    switch (voice.m_type) {
    case Voice3d:
        return tone.is3D();
    case Voice2dMono:
        return !tone.is3D() && !tone.hasStereo();
    case Voice2dStereo:
        return !tone.is3D() && tone.hasStereo();
    default:
        return false;
    }
}

void VoiceManager::sortByIndex(std::list<Voice*>& voices) {
    voices.sort([](const Voice* a, const Voice* b) { return a->m_index < b->m_index; });
}

bool VoiceManager::takeQueuedVoice(ITone& tone) {
    // Only the first fitting voice is considered; if its tone may not be stopped, later ones are
    // not tried.
    const auto queued =
        std::find_if(m_voiceQueue.begin(), m_voiceQueue.end(), [&](Voice* voice) { return fits(*voice, tone); });
    if (queued == m_voiceQueue.end())
        return false;
    Voice* voice = *queued;
    // A 3D voice goes to a higher priority, or to an equal one that is strictly nearer; a 2D one to anyone.
    if (voice->m_type == Voice3d) {
        const int priority = tone.getPriority(), held = voice->m_tone->getPriority();
        if (priority < held)
            return false;
        // Equal distances leave the voice with its holder, so two tones of the same priority and
        // distance don't keep taking it from each other.
        if (priority == held && !(tone.getListenerDistance() < voice->m_tone->getListenerDistance()))
            return false;
    }
    cutOff(*voice->m_tone);
    m_voiceQueue.erase(queued);
    // The voice goes through the free list so that chooseFreeVoice, which add calls next, finds it
    // there.
    m_availableVoices.push_back(voice);
    sortByIndex(m_availableVoices);
    return true;
}

Voice* VoiceManager::chooseFreeVoice(ITone& tone) {
    const bool hardware = VoiceOptions::read().hardware;
    Voice* remembered = nullptr;
    for (Voice* voice : m_availableVoices) {
        if (!fits(*voice, tone))
            continue;
        if (!hardware || tone.is3D() || voice->m_hardware)
            return voice;
        // With the hardware switch on, a 2D tone passes over software voices while a hardware one
        // may follow. If none does, the last fitting software voice is used.
        remembered = voice;
    }
    return remembered;
}

void VoiceManager::add(ITone* tone, bool loop) {
    if (m_maxVoices == 0 || !tone)
        return;
    const bool freeFits = std::any_of(m_availableVoices.begin(), m_availableVoices.end(),
        [&](Voice* voice) { return fits(*voice, *tone); });
    if (!freeFits && !takeQueuedVoice(*tone))
        return;
    Voice* voice = chooseFreeVoice(*tone);
    if (!voice)
        return;
    m_availableVoices.remove(voice);
    voice->m_tone = tone;
    voice->m_loop = loop;
    // Makes update start the tone once; voices requeued by initFrame keep true and play on without
    // a restart.
    voice->m_started = false;
    m_voiceQueue.push_back(voice);
}

void VoiceManager::initFrame() {
    for (Voice* voice : m_playingVoices) {
        if (!voice->m_tone->isPlaying()) {
            m_availableVoices.push_back(voice);
        } else if (m_voiceQueue.size() >= m_maxVoicesEffective) {
            cutOff(*voice->m_tone);
            m_availableVoices.push_back(voice);
        } else {
            m_voiceQueue.push_back(voice);
        }
    }
    m_playingVoices.clear();
    for (Voice* voice : m_availableVoices)
        voice->silence();
    sortByIndex(m_voiceQueue);
}

void VoiceManager::update(float seconds) {
    while (!m_voiceQueue.empty()) {
        Voice* voice = m_voiceQueue.back();
        // The tone is updated before it is started, so play comes after its first update.
        voice->m_tone->update(seconds);
        if (!voice->m_started) {
            voice->m_tone->play(voice);
            voice->m_started = true;
        }
        m_playingVoices.push_back(voice);
        m_voiceQueue.pop_back();
    }
    // The snapshot is built before locking and swapped in under the lock, so the streaming task
    // waits only for the swap. The old list is freed after the lock is released, being declared
    // before it.
    std::vector<StreamingVoice> streaming;
    streaming.reserve(m_playingVoices.size());
    for (Voice* voice : m_playingVoices) {
        auto* tone = dynamic_cast<ToneStream*>(voice->m_tone);
        streaming.push_back({voice, tone ? tone->buffer() : nullptr});
    }
    if (!m_voiceQueueMutex)
        return;
    std::lock_guard<std::mutex> lock(*m_voiceQueueMutex);
    m_playingVoicesAsync.swap(streaming);
}

void VoiceManager::updateStreaming() {
    std::mutex* mutex = m_voiceQueueMutex;
    if (!mutex)
        return;
    // Held for the whole pass, so flush can't go on to stop tones while their buffers are being
    // refilled.
    std::lock_guard<std::mutex> lock(*mutex);
    for (const StreamingVoice& playing : m_playingVoicesAsync) {
        if (!playing.buffer)
            continue;
        RegionLock region(*playing.buffer);
        playing.buffer->update(0.0f);
    }
}

void VoiceManager::flush() {
    if (!m_voiceQueueMutex)
        return;
    {
        // The snapshot is emptied before any tone is stopped; from then on the streaming task
        // reaches none of these buffers.
        std::lock_guard<std::mutex> lock(*m_voiceQueueMutex);
        m_playingVoicesAsync.clear();
    }
    // Outside a frame the queue is empty; within one its voices are freed too, so none is lost.
    const auto freeAll = [](auto& voices) {
        for (Voice* voice : voices) {
            cutOff(*voice->m_tone);
            m_availableVoices.push_back(voice);
        }
        voices.clear();
    };
    freeAll(m_playingVoices);
    freeAll(m_voiceQueue);
}

}  // namespace quor::gw
