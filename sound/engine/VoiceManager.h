#pragma once
// The voice pool: voices built from the configured count and the sound setup's 2D reservations, given to
// tones each frame (taking one from a queued tone when none is free), the tones started, and the playing
// ones handed to the streaming task, which refills their buffers under the voice queue lock (then each
// sample buffer's own region: that order only). Everything but updateStreaming runs on the main thread.
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace quor::tarn {
class IBufferData;
}

namespace quor::gw {

class ITone;
class Voice;

class VoiceManager {
public:
    // Rebuilds the pool; nothing while there is no voice queue lock (sound not started).
    static void reInit();
    // Stores the count, flushes and rebuilds (0 empties the pool).
    static void setMaxVoices(unsigned int voices);
    // The pool's real size, and those of its voices not playing.
    static unsigned int getMaxVoices() { return m_maxVoicesEffective; }
    static unsigned int getFreeVoices();
    // Gives the tone a voice of its kind, free or taken from a queued tone; none: it stays silent.
    static void add(ITone* tone, bool loop);
    // The playing voices whose tones still play are queued again, the others freed and silenced.
    static void initFrame();
    // Updates the queued tones, starts the new ones, and hands the playing list to the streaming task.
    static void update(float seconds);
    // The streaming task's step.
    static void updateStreaming();
    // Stops every playing and queued tone and frees its voice; nothing without a voice queue lock.
    static void flush();
    static void drawVoiceStats() {}
    // The lock the sound setup makes before its streaming task starts; null after the task ended.
    static void setVoiceQueueMutex(std::mutex* mutex) { m_voiceQueueMutex = mutex; }

    // The pool in creation order, and the free ones (tests read them).
    static const std::vector<std::unique_ptr<Voice>>& voices() { return m_voiceContainer; }
    static const std::list<Voice*>& availableVoices() { return m_availableVoices; }

private:
    // A playing voice as the streaming task sees it: the sample buffer taken on the main thread.
    struct StreamingVoice {
        Voice* voice;
        tarn::IBufferData* buffer;
    };

    static bool fits(const Voice& voice, ITone& tone);
    // Frees the first queued voice that fits when its tone may be stopped for this one; false when none.
    static bool takeQueuedVoice(ITone& tone);
    static Voice* chooseFreeVoice(ITone& tone);
    static void sortByIndex(std::list<Voice*>& voices);
    static void emptyPool();

    static std::vector<std::unique_ptr<Voice>> m_voiceContainer;
    static std::list<Voice*> m_availableVoices;
    static std::list<Voice*> m_voiceQueue;
    static std::vector<Voice*> m_playingVoices;
    static std::vector<StreamingVoice> m_playingVoicesAsync;
    static std::mutex* m_voiceQueueMutex;
    static unsigned int m_maxVoices;
    static unsigned int m_maxVoicesEffective;
};

}  // namespace quor::gw
