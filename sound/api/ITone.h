#pragma once
// A tone: one playing instance of a sample (a soldier's spoken line, a sound of a tone buffer), streamed into
// the voice the voice pool gives it. The class-wide pitch change rate is stored as its reciprocal, the time
// one pitch step takes.
#include "sound/api/ISoundEngine.h"
#include "sound/api/IToneControl.h"

#include <cfloat>
#include <string>

namespace quor::gw {

class Voice;

class ITone : public IToneControl {
public:
    // The owner deletes it.
    virtual ~ITone() = default;

    // Starts the sample on the voice; false without a loaded sample.
    virtual bool play(Voice* voice) = 0;
    // By the stop flag; false without a loaded sample.
    virtual bool stop() = 0;
    // Sends the stored parameters to the sample buffer.
    virtual void update(float seconds) = 0;
    // Loads the named sound as a 3D (first) or 2D sample; the second switch (streaming) changes nothing here.
    // True again for the same name and switches, false for others once loaded.
    virtual bool load(const std::string& soundName, bool first, bool second) = 0;
    virtual bool is3D() = 0;
    // A 2D sample with two channels: it needs a stereo voice.
    virtual bool hasStereo() = 0;
    // Set by the tone's tone buffer, which ranks its tones by it.
    virtual void setListenerDistance(float distance) = 0;
    virtual float getListenerDistance() = 0;

    // A new tone from the sound engine; null when none can be made or no sound engine runs (the server).
    static ITone* create();

    // The sound manager clamps it to 0..1 first.
    static void setGlobalVolume(float volume) { m_globalVolume = volume; }
    // 0 stores the largest float.
    static void setPitchChangeRate(unsigned int rate) {
        m_pitchChangeTime = rate == 0 ? FLT_MAX : 1.0f / static_cast<float>(rate);
    }
    // 0 while nothing is stored.
    static unsigned int getPitchChangeRate() {
        return m_pitchChangeTime == 0.0f ? 0u : static_cast<unsigned int>(1.0f / m_pitchChangeTime);
    }

    static float m_globalVolume;
    static float m_pitchChangeTime;
};

inline ITone* ITone::create() { return soundEngine ? soundEngine->createTone() : nullptr; }

}  // namespace quor::gw
