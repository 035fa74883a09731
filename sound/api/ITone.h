#pragma once
// A tone: one sound loaded by name and played on its own (a soldier's spoken line). The class-wide pitch
// change rate is stored as its reciprocal, the time one pitch step takes.
#include "sound/api/ISoundEngine.h"

#include <cfloat>
#include <string>

namespace quor::gw {

class ITone {
public:
    // The owner deletes it.
    virtual ~ITone() = default;

    // Loads the named sound; the speech passes false for both switches. False when it does not load.
    virtual bool load(const std::string& soundName, bool first, bool second) = 0;

    // A new tone from the sound engine; null when none can be made or no sound engine runs (the server).
    static ITone* create();

    // 0 stores the largest float.
    static void setPitchChangeRate(unsigned int rate) {
        m_pitchChangeTime = rate == 0 ? FLT_MAX : 1.0f / static_cast<float>(rate);
    }
    // 0 while nothing is stored.
    static unsigned int getPitchChangeRate() {
        return m_pitchChangeTime == 0.0f ? 0u : static_cast<unsigned int>(1.0f / m_pitchChangeTime);
    }

    static float m_pitchChangeTime;
};

inline ITone* ITone::create() { return soundEngine ? soundEngine->createTone() : nullptr; }

}  // namespace quor::gw
