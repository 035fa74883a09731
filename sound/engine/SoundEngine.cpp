// The sound slots' forms of the static sound manager and voice pool.
#include "sound/engine/SoundEngine.h"

#include "sound/api/ISoundManager.h"
#include "sound/engine/SoundManager.h"
#include "sound/engine/VoiceManager.h"

namespace quor::gw {

namespace {

// Holds no state: each call goes on to the static classes, so one object can serve both slots. The
// voice pool's frame update is not offered here, because SoundManager::update runs it between its
// two passes over the buffers.
class EngineSlots final : public ISoundManager, public IVoiceManager {
public:
    void playInHardware() override { SoundManager::playInHardware(); }
    void playInSoftware() override { SoundManager::playInSoftware(); }
    void playInAvailable() override { SoundManager::playInAvailable(); }
    void update(float seconds) override { SoundManager::update(seconds); }
    void deleteAllSounds() override { SoundManager::deleteAllSounds(); }
    void setGlobalVolume(float volume) override { SoundManager::setGlobalVolume(volume); }

    void setMaxVoices(unsigned int voices) override { VoiceManager::setMaxVoices(voices); }
    unsigned int getMaxVoices() override { return VoiceManager::getMaxVoices(); }
    unsigned int getFreeVoices() override { return VoiceManager::getFreeVoices(); }
    void flush() override { VoiceManager::flush(); }
    void reInit() override { VoiceManager::reInit(); }
    void setVoiceQueueMutex(std::mutex* mutex) override { VoiceManager::setVoiceQueueMutex(mutex); }
    void updateStreaming() override { VoiceManager::updateStreaming(); }
    void drawVoiceStats() override { VoiceManager::drawVoiceStats(); }
};

}  // namespace

void installSoundEngine() {
    // Built at the first call and kept until the program exits, so the slots' pointers stay valid
    // while it runs. A repeated call stores the same pointers again; anything else a slot held is
    // replaced without a check.
    static EngineSlots slots;
    soundManager = &slots;
    voiceManager = &slots;
}

}  // namespace quor::gw
