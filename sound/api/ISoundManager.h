#pragma once
// The sound engine's manager as the world's sound commands and the application's sound setup reach it: the
// playback mode of the tone buffers and the engine's periodic update; the voice pool with the streaming of its
// voices; the sound patches. The program that plays sound fills the slots.
#include <mutex>

namespace quor::gw {

class ISoundManager {
public:
    // Every tone buffer to hardware (software) playback, that mode set and the other cleared, the voices
    // flushed; nothing when the mode is set already.
    virtual void playInHardware() = 0;
    virtual void playInSoftware() = 0;
    // Every tone buffer back to automatic playback, both modes cleared, the voices flushed; nothing when
    // neither mode is set.
    virtual void playInAvailable() = 0;
    // The engine's periodic work over the seconds gathered: the voices' frame, the playing buffers.
    virtual void update(float seconds) = 0;
    // Stops and deletes every tone buffer and playing buffer.
    virtual void deleteAllSounds() = 0;
    // The volume every tone plays at, clamped to 0 to 1 (not a number is silence).
    virtual void setGlobalVolume(float volume) = 0;

protected:
    ~ISoundManager() = default;
};

// The voice pool.
class IVoiceManager {
public:
    // Sets the most voices, flushes them and rebuilds the pool.
    virtual void setMaxVoices(unsigned int voices) = 0;
    // The number of voices the pool really has, and those of them not playing.
    virtual unsigned int getMaxVoices() = 0;
    virtual unsigned int getFreeVoices() = 0;
    // Stops every playing voice, and rebuilds the pool from the most voices, the sound options' detail and
    // the sound setup's reservations; both do nothing while the pool has no voice queue lock.
    virtual void flush() = 0;
    virtual void reInit() = 0;
    // The lock of the voices that stream asynchronously, which the sound setup makes before its streaming
    // task starts and takes away (null) after the task ended.
    virtual void setVoiceQueueMutex(std::mutex* mutex) = 0;
    // Refills the buffers of the streaming voices under that lock; the streaming task calls it.
    virtual void updateStreaming() = 0;
    // The pool's own statistics over the frame (nothing to draw yet).
    virtual void drawVoiceStats() = 0;

protected:
    ~IVoiceManager() = default;
};

// The sound patches that play.
class ISoundPatchManager {
public:
    // Advances every patch by the seconds and removes the finished ones.
    virtual void update(float seconds) = 0;
    virtual unsigned int getObjectCount() = 0;

protected:
    ~ISoundPatchManager() = default;
};

// Null while no sound runs (always in the server program).
extern ISoundManager* soundManager;
extern IVoiceManager* voiceManager;
extern ISoundPatchManager* soundPatchManager;

}  // namespace quor::gw
