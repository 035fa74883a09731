#pragma once
// The class-wide pitch change rate of the tones: stored as its reciprocal, the time one pitch step takes.
#include <cfloat>

namespace quor::gw {

class ITone {
public:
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

}  // namespace quor::gw
