#pragma once
// A tone buffer: up to a fixed number of tones of one sample description, and the choice of the slot a new
// sound takes (free, new, or stolen by distance or age).
#include "sound/engine/ToneBufferDesc.h"

namespace quor::gw {

class ITone;

class IToneBuffer {
public:
    virtual ~IToneBuffer() = default;
    // Loads the first tone and the spare; false when the sample does not load or slots exist already.
    virtual bool create(const ToneBufferDesc& description) = 0;
    // Places the pending sound and hands the tones to start to the voice pool.
    virtual void updatePreVoiceManager(float seconds) = 0;
    // Frees the slots of the tones that ended.
    virtual void updatePostVoiceManager() = 0;
    virtual void play(unsigned int tone) = 0;
    // The pending sound's spare tone, or the tone in the id's slot; null for neither.
    virtual ITone* getToneControl(unsigned int tone) = 0;
    virtual void removeTone(unsigned int tone) = 0;
    virtual void removeAll() = 0;
    // A new pending tone id; 0 for a buffer without slots.
    virtual unsigned int getFreeTone() = 0;
    // 0 is the default of 8.
    virtual void setMaximumTones(unsigned int tones) = 0;
    virtual const ToneBufferDesc& getDescription() = 0;
    virtual unsigned int getNumTonesPlaying() = 0;
    // Some tone id holds a slot.
    virtual bool isPlaying() = 0;
    virtual ITone* getToneInfo(unsigned int slot) = 0;
    virtual void setVoiceManagement(unsigned int flags) = 0;
    virtual void setVoiceAllocation(unsigned int flags) = 0;

    static IToneBuffer* create();
};

}  // namespace quor::gw
