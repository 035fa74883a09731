#pragma once
// The tone buffer: its slots of tones, the spare tone that takes the settings of a sound about to start,
// the ids handed out, and the age and distance orders that pick the tone a new sound steals. Main thread only.
#include "sound/engine/IToneBuffer.h"
#include "sound/engine/TonePriorityList.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace quor::gw {

class ToneBuffer final : public IToneBuffer {
public:
    static constexpr unsigned int m_defaultMaxTones = 8;

    ToneBuffer();
    ~ToneBuffer() override;

    bool create(const ToneBufferDesc& description) override;
    void updatePreVoiceManager(float seconds) override;
    void updatePostVoiceManager() override;
    void play(unsigned int tone) override;
    ITone* getToneControl(unsigned int tone) override;
    void removeTone(unsigned int tone) override;
    void removeAll() override;
    unsigned int getFreeTone() override;
    void setMaximumTones(unsigned int tones) override;
    const ToneBufferDesc& getDescription() override { return m_desc; }
    unsigned int getNumTonesPlaying() override;
    bool isPlaying() override { return !m_toneSlots.empty(); }
    ITone* getToneInfo(unsigned int slot) override;
    void setVoiceManagement(unsigned int flags) override;
    void setVoiceAllocation(unsigned int flags) override;

    unsigned int getMaximumTones() const { return m_maxTones; }
    unsigned int slotCount() const { return static_cast<unsigned int>(m_tones.size()); }
    bool isWaiting(unsigned int slot) const { return slot < m_waitingSlots.size() && m_waitingSlots[slot]; }

private:
    // A loaded tone with the buffer's flags; null when the sample does not load.
    std::unique_ptr<ITone> newTone();
    void processCachedTone();
    bool allocateFreeTone(float distance);
    bool allocateNewTone(float distance);
    bool allocateStealTone(float distance);
    void playCachedTone(unsigned int slot, float distance);
    void updatePriorities();
    static float distanceToListener(ITone& tone);
    void addToneDistance(ITone& tone, unsigned int id, float distance);
    // Bits past the end are a fault of the slot bookkeeping: at() reports it rather than writing past them.
    void setWaiting(unsigned int slot, bool waiting) { m_waitingSlots.at(slot) = waiting; }
    // The slot tones and the spare.
    template <class Call>
    void forEachTone(Call call) {
        for (const auto& tone : m_tones)
            call(*tone);
        if (m_spareTone)
            call(*m_spareTone);
    }

    std::unique_ptr<ITone> m_spareTone;
    bool m_pendingTone = false;
    bool m_playRequested = false;
    ToneBufferDesc m_desc;
    std::vector<std::unique_ptr<ITone>> m_tones;
    unsigned int m_maxTones = m_defaultMaxTones;
    unsigned int m_toneCounter = 0;
    std::deque<unsigned int> m_freeSlots;
    std::map<unsigned int, unsigned int> m_toneSlots;
    std::set<unsigned int> m_tonesToStart;
    std::vector<bool> m_waitingSlots;
    TonePriorityList m_priorityList;
    std::list<unsigned int> m_ageList;
    std::map<unsigned int, std::list<unsigned int>::iterator> m_ageIndex;
    unsigned int m_voiceManagement = 0;
    unsigned int m_voiceAllocation = 0;
};

}  // namespace quor::gw
