/*
 * Hands out sound ids and maps them to slots of tones, with one spare tone kept outside the slots.
 * getFreeTone makes a new id pending, getToneControl returns the spare for it so the caller can
 * set it up, and play marks it as wanted. The next getFreeTone or updatePreVoiceManager then
 * places it, and only from there on does m_toneSlots know the id. Nothing can be started before
 * create has succeeded.
 */
#include "sound/engine/ToneBuffer.h"

#include "sound/engine/ToneStream.h"

#include <algorithm>
#include <new>

namespace quor::gw {

IToneBuffer* IToneBuffer::create() { return new (std::nothrow) ToneBuffer(); }

ToneBuffer::ToneBuffer() : m_waitingSlots(m_defaultMaxTones, false) {}

ToneBuffer::~ToneBuffer() = default;

std::unique_ptr<ITone> ToneBuffer::newTone() {
    std::unique_ptr<ITone> tone(new (std::nothrow) ToneStream());
    if (!tone || !tone->load(m_desc.fileName, m_desc.is3D, m_desc.stream))
        return nullptr;
    // The flags come after the load because a ToneStream drops the 3D-only bit while it does not
    // yet know that it is 3D.
    tone->setVoiceAllocation(m_voiceAllocation);
    tone->setVoiceManagement(m_voiceManagement);
    return tone;
}

bool ToneBuffer::create(const ToneBufferDesc& description) {
    if (!m_tones.empty())
        return false;
    // newTone reads m_desc, so the description is stored before the tones are made.
    m_desc = description;
    m_priorityList.setSize(m_maxTones);
    std::unique_ptr<ITone> first = newTone();
    std::unique_ptr<ITone> spare = first ? newTone() : nullptr;
    // Both tones must load before either is kept. On failure m_tones stays empty, so create can be
    // called again.
    if (!spare)
        return false;
    m_tones.push_back(std::move(first));
    m_freeSlots.push_back(0);
    m_spareTone = std::move(spare);
    m_pendingTone = false;
    return true;
}

void ToneBuffer::play(unsigned int tone) {
    // A pending sound has no slot yet. The request is only noted here, and processCachedTone drops
    // the sound if it was never made.
    if (tone == m_toneCounter && m_pendingTone) {
        m_playRequested = true;
        return;
    }
    const auto slot = m_toneSlots.find(tone);
    if (slot == m_toneSlots.end() || m_tones[slot->second]->isPlaying())
        return;
    // The tone starts again at the next update.
    setWaiting(slot->second, true);
    m_tonesToStart.insert(tone);
}

ITone* ToneBuffer::getToneControl(unsigned int tone) {
    if (tone == m_toneCounter && m_pendingTone)
        return m_spareTone.get();
    const auto slot = m_toneSlots.find(tone);
    return slot == m_toneSlots.end() ? nullptr : m_tones[slot->second].get();
}

void ToneBuffer::removeTone(unsigned int tone) {
    const auto slot = m_toneSlots.find(tone);
    if (slot != m_toneSlots.end()) {
        // With the FinishSample flag the tone may sound on after its slot is free; playCachedTone
        // cuts it off when the slot is reused.
        m_tones[slot->second]->stop();
        m_freeSlots.push_back(slot->second);
        // An id left in m_tonesToStart does no harm, as updatePreVoiceManager skips ids without a
        // slot.
        m_toneSlots.erase(slot);
        updatePriorities();
    } else if (m_tonesToStart.erase(tone)) {
        updatePriorities();
    } else if (tone == m_toneCounter) {
        // A pending sound is cancelled.
        m_pendingTone = false;
        m_playRequested = false;
    }
}

// A pending sound survives this, since it holds no slot.
void ToneBuffer::removeAll() {
    for (const auto& [id, slot] : m_toneSlots) {
        m_tones[slot]->stop();
        m_freeSlots.push_back(slot);
    }
    m_toneSlots.clear();
    m_tonesToStart.clear();
    std::fill(m_waitingSlots.begin(), m_waitingSlots.end(), false);
    updatePriorities();
}

unsigned int ToneBuffer::getFreeTone() {
    if (m_tones.empty())
        return 0;
    // The previous pending sound must be placed first: it still uses the spare tone and the
    // current counter value, and both now pass to the new sound.
    processCachedTone();
    m_pendingTone = true;
    m_playRequested = false;
    // Counting before returning makes the first id 1, which keeps it apart from the 0 of a buffer
    // without tones.
    return ++m_toneCounter;
}

void ToneBuffer::setMaximumTones(unsigned int tones) {
    if (tones == m_maxTones)
        return;
    removeAll();
    m_maxTones = tones == 0 ? m_defaultMaxTones : tones;
    // Slots made under a larger maximum stay usable, so the bits cover them too.
    m_waitingSlots.assign(std::max<std::size_t>(m_maxTones, m_tones.size()), false);
    m_priorityList.setSize(m_maxTones);
}

// Counts slot tones that really sound, including one finishing its pass after its id was removed,
// whereas isPlaying only asks whether an id holds a slot.
unsigned int ToneBuffer::getNumTonesPlaying() {
    return static_cast<unsigned int>(
        std::count_if(m_tones.begin(), m_tones.end(), [](const auto& tone) { return tone->isPlaying(); }));
}

ITone* ToneBuffer::getToneInfo(unsigned int slot) { return slot < m_tones.size() ? m_tones[slot].get() : nullptr; }

void ToneBuffer::setVoiceManagement(unsigned int flags) {
    // Changes the tones that exist, the spare included; the stored copy below serves those newTone
    // makes later.
    forEachTone([flags](ITone& tone) { tone.setVoiceManagement(flags); });
    m_voiceManagement = flags;
}

void ToneBuffer::setVoiceAllocation(unsigned int flags) {
    forEachTone([flags](ITone& tone) { tone.setVoiceAllocation(flags); });
    m_voiceAllocation = flags;
}

}  // namespace quor::gw
