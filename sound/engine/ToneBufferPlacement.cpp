// Where a tone buffer's pending sound goes (a free slot, a new one, or one stolen from the farthest looping
// tone or the oldest one-shot), the hand-over to the voice pool and the orders stealing reads.
#include "sound/api/IListener3d.h"
#include "sound/api/ITone.h"
#include "sound/engine/ToneBuffer.h"
#include "sound/engine/ToneStream.h"
#include "sound/engine/VoiceManager.h"

#include <cmath>
#include <queue>

namespace quor::gw {

float ToneBuffer::distanceToListener(ITone& tone) {
    tarn::IListener3d* listener = tarn::IListener3d::m_listener;
    if (!listener)
        return 0.0f;
    const quor::tal2::Vec3 offset = tone.getPosition() - listener->getPosition();
    return std::sqrt(offset.dot(offset));
}

void ToneBuffer::addToneDistance(ITone& tone, unsigned int id, float distance) {
    tone.setListenerDistance(distance);
    m_priorityList.add(id, distance);
}

void ToneBuffer::processCachedTone() {
    const bool place = m_pendingTone && m_playRequested;
    m_pendingTone = false;
    m_playRequested = false;
    // A pending sound never asked to play is dropped; its id leads nowhere.
    if (!place)
        return;
    const float distance = distanceToListener(*m_spareTone);
    if (!allocateFreeTone(distance) && !allocateNewTone(distance))
        allocateStealTone(distance);
}

bool ToneBuffer::allocateFreeTone(float distance) {
    if (m_freeSlots.empty())
        return false;
    const unsigned int slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    playCachedTone(slot, distance);
    return true;
}

bool ToneBuffer::allocateNewTone(float distance) {
    if (m_tones.size() >= m_maxTones)
        return false;
    std::unique_ptr<ITone> spare = newTone();
    if (!spare)
        return false;
    const auto slot = static_cast<unsigned int>(m_tones.size());
    m_toneSlots[m_toneCounter] = slot;
    m_tones.push_back(std::move(m_spareTone));
    m_spareTone = std::move(spare);
    addToneDistance(*m_tones[slot], m_toneCounter, distance);
    setWaiting(slot, true);
    m_tonesToStart.insert(m_toneCounter);
    return true;
}

bool ToneBuffer::allocateStealTone(float distance) {
    unsigned int victim = 0;
    if (m_desc.loop) {
        if (m_priorityList.empty() || !(distance < m_priorityList.getLowestPriority().distance))
            return false;
        victim = m_priorityList.getLowestPriority().tone;
        // Its slot changes hands: the next steal of this frame looks at the next farthest.
        m_priorityList.removeLowestPriority();
    } else if (!m_ageList.empty()) {
        victim = m_ageList.back();
        m_ageList.pop_back();
        m_ageIndex.erase(victim);
    } else if (!m_priorityList.empty()) {
        victim = m_priorityList.getLowestPriority().tone;
    } else {
        return false;
    }
    const auto slot = m_toneSlots.find(victim);
    if (slot == m_toneSlots.end())
        return false;
    playCachedTone(slot->second, distance);
    m_toneSlots.erase(victim);
    return true;
}

void ToneBuffer::playCachedTone(unsigned int slot, float distance) {
    // The tone goes back to being the spare, so it ends now.
    cutOff(*m_tones[slot]);
    m_tones[slot].swap(m_spareTone);
    m_toneSlots[m_toneCounter] = slot;
    addToneDistance(*m_tones[slot], m_toneCounter, distance);
    setWaiting(slot, true);
    m_tonesToStart.insert(m_toneCounter);
}

void ToneBuffer::updatePreVoiceManager(float) {
    processCachedTone();
    for (unsigned int id : m_tonesToStart) {
        const auto slot = m_toneSlots.find(id);
        if (slot == m_toneSlots.end())
            continue;
        VoiceManager::add(m_tones[slot->second].get(), m_desc.loop);
        setWaiting(slot->second, false);
    }
    m_tonesToStart.clear();
}

void ToneBuffer::updatePostVoiceManager() {
    for (auto held = m_toneSlots.begin(); held != m_toneSlots.end();) {
        if (m_tones[held->second]->isPlaying()) {
            ++held;
            continue;
        }
        m_freeSlots.push_back(held->second);
        held = m_toneSlots.erase(held);
    }
    updatePriorities();
}

void ToneBuffer::updatePriorities() {
    m_priorityList.clear();
    if (m_desc.loop) {
        for (const auto& [id, slot] : m_toneSlots)
            addToneDistance(*m_tones[slot], id, distanceToListener(*m_tones[slot]));
        return;
    }
    for (auto aged = m_ageList.begin(); aged != m_ageList.end();) {
        if (m_toneSlots.count(*aged)) {
            ++aged;
            continue;
        }
        m_ageIndex.erase(*aged);
        aged = m_ageList.erase(aged);
    }
    // The newest at the front, the nearest of them first: the back (stolen next) is the oldest, among
    // those placed together the farthest.
    std::priority_queue<ToneDistance> placed;
    for (const auto& [id, slot] : m_toneSlots)
        if (!m_ageIndex.count(id))
            placed.push({id, m_tones[slot]->getListenerDistance()});
    for (; !placed.empty(); placed.pop()) {
        m_ageList.push_front(placed.top().tone);
        m_ageIndex[placed.top().tone] = m_ageList.begin();
    }
}

}  // namespace quor::gw
