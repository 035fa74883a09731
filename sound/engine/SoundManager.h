#pragma once
// The sound manager: one tone buffer per sample description, the sound ids that name one tone of a buffer,
// the current sound (a one-entry cache), the buffers with work to do, and the frame that runs buffers and
// voice pool in order. Main thread only.
#include "sound/engine/SoundId.h"
#include "sound/engine/ToneBufferDesc.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace quor::gw {

class IToneBuffer;
class IToneControl;

class SoundManager {
public:
    // The id stored for the description, else a new buffer's; 0 when its sample does not load.
    static BufferId getBufferId(const ToneBufferDesc& description);
    static BufferId createToneBuffer(const ToneBufferDesc& description);
    // A new, not yet started sound of the buffer.
    static void add(const BufferId& buffer, SoundId& sound);
    // Makes the sound current, giving it a tone id when it has none or (looping) lost its slot; false for
    // no buffer or a one-shot that ended (its id is cleared).
    static bool activate(SoundId& sound);
    static bool isValidId(const SoundId& sound);
    // The current sound's tone; null (and no current sound) for any other id.
    static IToneControl* getToneControl(const SoundId& sound);
    static void play(const SoundId& sound);
    static void removeSound(SoundId& sound);
    // Clears the id given and the current sound; false.
    static bool clearActiveSound(SoundId* sound);
    static void update(float seconds);
    static void deleteAllSounds();
    static void setGlobalVolume(float volume);
    static float getGlobalVolume() { return m_globalVolume; }
    static void playInHardware();
    static void playInSoftware();
    static void playInAvailable();

    // The buffer of an id; null for 0 or past the table.
    static IToneBuffer* getToneBuffer(BufferId buffer);
    static bool isBufferPlaying(BufferId buffer) { return m_playingBuffers.count(buffer) != 0; }

private:
    // Every buffer gets the allocation, the modes are set, the voices flushed.
    static void setAllocation(unsigned int allocation, bool hardware, bool software);

    static std::vector<std::unique_ptr<IToneBuffer>> m_toneBuffers;
    static std::map<ToneBufferDesc, BufferId> m_fileToBufferId;
    // By id: a stable order.
    static std::set<BufferId> m_playingBuffers;
    static SoundId m_activeSound;
    static IToneControl* m_activeTone;
    static float m_globalVolume;
    static bool m_forceHardwareOnly;
    static bool m_forceSoftwareOnly;
};

}  // namespace quor::gw
